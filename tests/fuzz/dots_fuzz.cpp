// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: any text as a teacher's dots file must give 2 to 50 dots or name what is wrong,
// and dots read, written as the maker writes them and read again are the same dots.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/formats/dots_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string fault;
  const auto dots = readDots(std::string(reinterpret_cast<const char*>(data), size), &fault);
  if (dots.has_value() == !fault.empty()) __builtin_trap();
  if (!dots) return 0;
  if (dots->size() < size_t(FewestDots) || dots->size() > size_t(MostDots)) __builtin_trap();
  const auto again = readDots(writeDots(*dots, "again"), &fault);
  if (!again || again->size() != dots->size()) __builtin_trap();
  for (size_t k = 0; k < dots->size(); ++k)
    if ((*again)[k].x != (*dots)[k].x || (*again)[k].y != (*dots)[k].y) __builtin_trap();
  return 0;
}
