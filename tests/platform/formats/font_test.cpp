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

// Every language of po/, by the catalogue the build compiled from it.
TEST(ScreenFont, DrawsEveryCharacterOfEveryTranslation) {
  int languages = 0;
  for (const auto& po : std::filesystem::directory_iterator(std::string(ZINNABY_SOURCE_DIR) + "/po")) {
    if (po.path().extension() != ".po") continue;
    ++languages;
    const std::filesystem::path mo = std::filesystem::path(ZINNABY_LANGUAGE_DIR) / po.path().stem() += ".mo";
    std::string problem;
    const auto catalogue = MessageCatalogue::read(Slurp(mo), problem);
    ASSERT_TRUE(catalogue) << mo << ": " << problem;
    for (const auto& [english, translation] : catalogue->messages())
      for (char32_t c : utf8::decode(translation))
        EXPECT_TRUE(c == U'\n' || c == 0 || font::hasGlyph(c))  // a NUL between two plural forms
            << po.path().stem() << " has no glyph for U+" << std::hex << uint32_t(c) << " in: " << translation;
  }
  EXPECT_GT(languages, 0);
}

// The letters beyond ASCII of each language's alphabet, whether a text uses them today or not.
TEST(ScreenFont, DrawsEveryLetterOfEachLanguage) {
  const struct {
    const char *language, *letters;
  } alphabets[] = {
      {"ca", "ÀÇÈÉÍÏÒÓÚÜàçèéíïòóúü·"},
      {"cs", "ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽáčďéěíňóřšťúůýž"},
      {"da", "ÅÆÉØåæéø"},
      {"de", "ÄÖÜäöüß"},
      {"es", "ÁÉÍÑÓÚÜáéíñóúü¡¿"},
      {"fi", "ÄÅÖŠŽäåöšž"},
      {"fr", "ÀÂÆÇÈÉÊËÎÏÔŒÙÛÜŸàâæçèéêëîïôœùûüÿ"},
      {"hr", "ČĆĐŠŽčćđšž"},
      {"hu", "ÁÉÍÓÖŐÚÜŰáéíóöőúüű"},
      {"it", "ÀÈÉÌÍÎÒÓÙÚàèéìíîòóùú"},
      {"nb", "ÅÆÉÈÊÓÒÔØÜåæéèêóòôøü"},
      {"nl", "ÁÉÍÓÚÀÈËÏÖÜáéíóúàèëïöü"},
      {"pl", "ĄĆĘŁŃÓŚŹŻąćęłńóśźż"},
      {"pt_BR", "ÀÁÂÃÇÉÊÍÓÔÕÚàáâãçéêíóôõú"},
      {"ro", "ĂÂÎȘȚăâîșț"},
      {"sk", "ÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽáäčďéíĺľňóôŕšťúýž"},
      {"sl", "ČĆĐŠŽčćđšž"},
      {"sv", "ÅÄÉÖåäéö"},
      {"tr", "ÇĞİÖŞÜçğıöşü"},
      {"uk", "АБВГҐДЕЄЖЗИІЇЙКЛМНОПРСТУФХЦЧШЩЬЮЯабвгґдеєжзиіїйклмнопрстуфхцчшщьюяʼ’"},
  };
  for (const auto& alphabet : alphabets)
    for (char32_t c : utf8::decode(alphabet.letters))
      EXPECT_TRUE(font::hasGlyph(c)) << alphabet.language << " lacks U+" << std::hex << uint32_t(c);
}

TEST(ScreenFont, EveryLetterBeyondAsciiKeepsTheGapBetweenCellsAndLines) {
  for (char32_t c : font::characters()) {
    if (c < 0xC0 || c >= 0x2000) continue;  // the letters beyond ASCII, Latin and Cyrillic
    const font::Glyph& g = font::glyph(c);
    EXPECT_EQ(g[13], 0) << "U+" << std::hex << uint32_t(c) << " reaches the line below";
    for (int row = 0; row < font::GlyphHeight; ++row)
      EXPECT_EQ(g[row] & 1, 0) << "U+" << std::hex << uint32_t(c) << " fills the gap to the next letter";
  }
}

}  // namespace
