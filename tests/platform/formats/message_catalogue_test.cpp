// SPDX-License-Identifier: GPL-3.0-or-later
// Message catalogues as msgfmt writes them, in either byte order, and files that are none; the
// browser's, which keep each English text as its digest.
#include "platform/formats/message_catalogue.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

namespace {

// A .mo file of these messages (the header entry first), in little or big byte order.
std::string Catalogue(const std::vector<std::pair<std::string, std::string>>& messages, bool bigEndian) {
  std::string out;
  auto word = [&](uint32_t w) {
    for (int i = 0; i < 4; ++i) out += char((w >> (bigEndian ? 24 - 8 * i : 8 * i)) & 0xFF);
  };
  const uint32_t count = uint32_t(messages.size()), originals = 28, translations = originals + 8 * count;
  uint32_t text = translations + 8 * count;
  word(0x950412de), word(0), word(count), word(originals), word(translations), word(0), word(0);
  std::string strings;
  for (int table = 0; table < 2; ++table)
    for (const auto& [english, translated] : messages) {
      const std::string& s = table == 0 ? english : translated;
      word(uint32_t(s.size())), word(text);
      text += uint32_t(s.size()) + 1;
      strings += s + '\0';
    }
  return out + strings;
}

const std::vector<std::pair<std::string, std::string>> Messages = {
    {"", "Content-Type: text/plain; charset=UTF-8\n"},
    {"Close", "Schließen"},
    {"The printer \"%s\"", "Der Drucker „%s“"},
    {"Not yet", ""},
};

TEST(MessageCatalogue, ReadsEitherByteOrderAndSkipsTheHeaderAndEmptyTranslations) {
  for (bool bigEndian : {false, true}) {
    std::string problem;
    const auto catalogue = MessageCatalogue::read(Catalogue(Messages, bigEndian), problem);
    ASSERT_TRUE(catalogue) << problem;
    ASSERT_NE(catalogue->find("Close"), nullptr);
    EXPECT_EQ(*catalogue->find("Close"), "Schließen");
    EXPECT_EQ(*catalogue->find("The printer \"%s\""), "Der Drucker „%s“");
    EXPECT_EQ(catalogue->find(""), nullptr);
    EXPECT_EQ(catalogue->find("Not yet"), nullptr);
    EXPECT_EQ(catalogue->find("Open"), nullptr);
    EXPECT_EQ(catalogue->messages().size(), 2u);
  }
}

TEST(MessageCatalogue, FilesThatAreNoCatalogueAreRefusedWithTheirReason) {
  const std::string good = Catalogue(Messages, false);
  std::string unknownRevision = good;
  unknownRevision[6] = 2;  // major revision 2
  std::string pointsOutside = good;
  pointsOutside[28 + 8 + 7] = char(0x7F);  // the second English text's offset far past the end
  const struct {
    const char* name;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"empty", "", "not a message catalogue"},
      {"a PO file", "msgid \"\"\nmsgstr \"\"\n", "not a message catalogue"},
      {"another revision", unknownRevision, "unknown revision"},
      {"cut short", good.substr(0, good.size() - 20), "cut short"},
      {"an offset outside the file", pointsOutside, "cut short"},
  };
  for (const auto& c : cases) {
    std::string problem;
    EXPECT_FALSE(MessageCatalogue::read(c.bytes, problem)) << c.name;
    EXPECT_NE(problem.find(c.reason), std::string::npos) << c.name << ": " << problem;
  }
}

std::optional<MessageCatalogue> ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  std::string problem;
  auto catalogue = MessageCatalogue::read(bytes.str(), problem);
  if (!catalogue) ADD_FAILURE() << path << ": " << problem;
  return catalogue;
}

TEST(MessageCatalogue, ReadsWhatMsgfmtCompiled) {
  const auto catalogue = ReadFile(std::string(ZINNABY_LANGUAGE_DIR) + "/de.mo");
  ASSERT_TRUE(catalogue);
  ASSERT_NE(catalogue->find("Close"), nullptr);
  EXPECT_EQ(*catalogue->find("Close"), "Schließen");
}

// A text with plural forms is found by its singular; each number takes the form the header's
// rule gives it, the first where the rule names a form the text lacks, and English's rule holds
// without a header.
TEST(MessageCatalogue, ATextWithPluralFormsGivesEachNumberItsForm) {
  const std::string english = std::string("%s dot") + '\0' + "%s dots";
  const std::string polish = std::string("%s kropka") + '\0' + "%s kropki" + '\0' + "%s kropek";
  const std::string rule =
      "Plural-Forms: nplurals=4; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || "
      "n%100>=20) ? 1 : n==0 ? 3 : 2);\n";
  std::string problem;
  const auto catalogue = MessageCatalogue::read(Catalogue({{"", rule}, {english, polish}}, false), problem);
  ASSERT_TRUE(catalogue) << problem;
  EXPECT_EQ(catalogue->findPlural("%s dots", 2), std::nullopt);
  const struct {
    unsigned long n;
    const char* form;
  } cases[] = {{1, "%s kropka"},  {2, "%s kropki"},  {5, "%s kropek"},
               {12, "%s kropek"}, {22, "%s kropki"}, {0, "%s kropka"}};  // form 3, which the text lacks
  for (const auto& c : cases) EXPECT_EQ(catalogue->findPlural("%s dot", c.n), c.form) << c.n;
  const auto english_rule = MessageCatalogue::read(Catalogue({{"", ""}, {english, english}}, false), problem);
  ASSERT_TRUE(english_rule);
  EXPECT_EQ(english_rule->findPlural("%s dot", 1), "%s dot");
  EXPECT_EQ(english_rule->findPlural("%s dot", 0), "%s dots");
}

TEST(MessageCatalogue, ACatalogueOfDigestsFindsTheEnglishTextByItsDigest) {
  EXPECT_EQ(MessageCatalogue::digest(""), "811c9dc5");  // FNV-1a, as scripts/browser-catalogue.py makes it
  EXPECT_EQ(MessageCatalogue::digest("a"), "e40c292c");
  const std::string close = MessageCatalogue::digest("Close");
  for (const char* header :
       {"X-Zinnaby-Keys: digest\n", "Content-Type: text/plain; charset=UTF-8\nX-Zinnaby-Keys: digest\n",
        "Content-Type: text/plain; charset=UTF-8\n"}) {
    std::string problem;
    const auto catalogue = MessageCatalogue::read(Catalogue({{"", header}, {close, "Schließen"}}, false), problem);
    ASSERT_TRUE(catalogue) << problem;
    const bool digests = std::string(header).find("Keys") != std::string::npos;
    EXPECT_EQ(catalogue->find("Close") != nullptr, digests) << header;
    EXPECT_EQ(catalogue->find(close) != nullptr, !digests) << header;
  }
}

// Every language's catalogue as the browser gets it gives each English text of the desktop's
// catalogue the same translation.
TEST(MessageCatalogue, TheBrowsersCatalogueOfEachLanguageHasTheDesktopsTranslations) {
  const std::string script = std::string(ZINNABY_SOURCE_DIR) + "/scripts/browser-catalogue.py";
  int languages = 0;
  for (const auto& po : std::filesystem::directory_iterator(std::string(ZINNABY_SOURCE_DIR) + "/po")) {
    if (po.path().extension() != ".po") continue;
    ++languages;
    const std::string code = po.path().stem(), desktop = std::string(ZINNABY_LANGUAGE_DIR) + "/" + code + ".mo",
                      browser = code + ".browser.mo";
    ASSERT_EQ(std::system(("python3 " + script + " " + desktop + " " + browser).c_str()), 0) << code;
    const auto made = ReadFile(desktop), fetched = ReadFile(browser);
    ASSERT_TRUE(made && fetched);
    EXPECT_EQ(fetched->messages().size(), made->messages().size()) << code;
    for (const auto& [english, translation] : made->messages()) {
      const std::string* found = fetched->find(english);
      ASSERT_NE(found, nullptr) << code << ": " << english;
      EXPECT_EQ(*found, translation) << code;
    }
    for (unsigned long n : {0, 1, 2, 3, 5, 11, 21, 102})
      EXPECT_EQ(fetched->pluralForms().formFor(n), made->pluralForms().formFor(n)) << code << " " << n;
  }
  EXPECT_GT(languages, 0);
}

}  // namespace
