// SPDX-License-Identifier: GPL-3.0-or-later
// The screen font draws every character the translations show, each letter inside its cell.
#include "platform/formats/font.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/formats/message_catalogue.h"
#include "platform/formats/utf8.h"

namespace {

std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(ScreenFont, DrawsEveryCharacterOfEveryTranslation) {
  int languages = 0;
  for (const auto& entry : std::filesystem::directory_iterator(ZINNABY_LANGUAGE_DIR)) {
    if (entry.path().extension() != ".mo") continue;
    ++languages;
    std::string problem;
    const auto catalogue = MessageCatalogue::read(Slurp(entry.path()), problem);
    ASSERT_TRUE(catalogue) << entry.path() << ": " << problem;
    for (const auto& [english, translation] : catalogue->messages())
      for (char32_t c : utf8::decode(translation))
        EXPECT_TRUE(c == U'\n' || font::hasGlyph(c))
            << entry.path().stem() << " has no glyph for U+" << std::hex << uint32_t(c) << " in: " << translation;
  }
  EXPECT_GE(languages, 10);
}

TEST(ScreenFont, LettersWithMarksKeepTheGapBetweenCellsAndLines) {
  for (char32_t c : font::characters()) {
    if (c < 0xC0 || c > 0x17F) continue;  // the letters with marks
    const font::Glyph& g = font::glyph(c);
    EXPECT_EQ(g[13], 0) << "U+" << std::hex << uint32_t(c) << " reaches the line below";
    for (int row = 0; row < font::GlyphHeight; ++row)
      EXPECT_EQ(g[row] & 1, 0) << "U+" << std::hex << uint32_t(c) << " fills the gap to the next letter";
  }
}

}  // namespace
