// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 as the program's texts use it: every valid sequence gives its character, every broken
// byte one Invalid, and encoding gives the bytes back.
#include "platform/formats/utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8, EachSequenceGivesItsCharacterAndEachBrokenByteOneInvalid) {
  constexpr char32_t X = utf8::Invalid;
  const struct {
    const char* name;
    std::string bytes;
    std::u32string characters;
  } cases[] = {
      {"ASCII", "Ab 1", U"Ab 1"},
      {"two bytes", "\xC3\xA4\xC5\x82", U"äł"},
      {"three bytes", "\xE2\x80\xA6\xE2\x95\x94", U"…╔"},
      {"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
      {"a stray continuation byte",
       "a\x80"
       "b",
       {U'a', X, U'b'}},
      {"a sequence cut short",
       "\xC3"
       "a",
       {X, U'a'}},
      {"a sequence cut short at the end", "a\xE2\x80", {U'a', X, X}},
      {"an overlong form", "\xC0\xAF", {X, X}},
      {"an overlong three-byte form", "\xE0\x80\xAF", {X, X, X}},
      {"a surrogate", "\xED\xA0\x80", {X, X, X}},
      {"beyond the last character", "\xF4\x90\x80\x80", {X, X, X, X}},
      {"a code page 437 frame byte", "\xBA", {X}},
  };
  for (const auto& c : cases) EXPECT_EQ(utf8::decode(c.bytes), c.characters) << c.name;
}

TEST(Utf8, EncodingGivesTheBytesBack) {
  const std::string text = "Zinnaby ä ł ╔═╗ … \U0001F600";
  EXPECT_EQ(utf8::encode(utf8::decode(text)), text);
  EXPECT_EQ(utf8::encode(U"\u007F\u0080\u07FF\u0800\uFFFF\U00010000"),
            "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80");
}

}  // namespace
