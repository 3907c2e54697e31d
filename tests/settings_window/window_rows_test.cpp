// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window's rows: what stepping a row goes through (on and off, a few words, a
// number's steps also from between them, the languages, a folder and off), what typing takes,
// that a locked row stays, and the changes saving writes.
#include "settings_window/window_rows.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "settings/language.h"

namespace {

size_t RowOf(const WindowRows& rows, const std::string& name) {
  for (size_t i = 0; i < rows.rows().size(); ++i)
    if (rows.rows()[i].setting.name == name) return i;
  ADD_FAILURE() << "no row " << name;
  return 0;
}

Settings Given(const std::vector<std::pair<const char*, const char*>>& lines) {
  Settings settings;
  for (const auto& [name, value] : lines) EXPECT_EQ(settings.set(name, value), "") << name;
  return settings;
}

TEST(WindowRows, EachRowStepsThroughWhatItMayBe) {
  const std::string last = programLanguages().back();
  const struct {
    const char* name;
    const char* given;  // "" for nothing given
    int direction;
    const char* after;
  } cases[] = {
      {"voice", "", +1, "on"},
      {"voice", "yes", +1, "off"},
      {"print", "", -1, "off"},
      {"print-page", "", +1, "picture"},
      {"print-page", "picture", +1, "screen"},
      {"hint", "", +1, "1"},
      {"hint", "7", +1, "8"},
      {"hint", "7", -1, "6"},
      {"hint", "600", +1, "0"},
      {"pointer-size", "3", +1, "1"},
      {"prints-per-hour", "", -1, "1000"},
      {"scan", "0", +1, "0.5"},
      {"lang", "", +1, "en"},
      {"gallery", "~/Kids", +1, "off"},
  };
  for (const auto& c : cases) {
    WindowRows rows(*c.given ? Given({{c.name, c.given}}) : Settings());
    const size_t row = RowOf(rows, c.name);
    ASSERT_TRUE(rows.step(row, c.direction)) << c.name;
    EXPECT_EQ(rows.rows()[row].value, c.after) << c.name << " = " << c.given << " stepped " << c.direction;
  }
  // pt-BR is the language pt_BR: the step goes on to the language after it.
  const auto& all = programLanguages();
  const auto ptBR = std::find(all.begin(), all.end(), "pt_BR");
  ASSERT_NE(ptBR, all.end());
  WindowRows brazil(Given({{"lang", "pt-BR"}}));
  ASSERT_TRUE(brazil.step(RowOf(brazil, "lang"), +1));
  EXPECT_EQ(brazil.rows()[RowOf(brazil, "lang")].value, ptBR + 1 == all.end() ? "" : *(ptBR + 1));
  WindowRows rows{Settings()};
  const size_t lang = RowOf(rows, "lang"), gallery = RowOf(rows, "gallery");
  ASSERT_TRUE(rows.step(lang, -1));
  EXPECT_EQ(rows.rows()[lang].value, last) << "back from the system's language: the last one";
  ASSERT_TRUE(rows.step(gallery, +1));
  ASSERT_TRUE(rows.step(gallery, +1));
  EXPECT_EQ(rows.rows()[gallery].value, "") << "off and back: the folder it had";
  EXPECT_FALSE(rows.step(RowOf(rows, "pictures"), +1)) << "a folder without off is typed";
}

TEST(WindowRows, TypingTakesWhatAFileCouldKeep) {
  WindowRows rows{Settings()};
  const size_t pictures = RowOf(rows, "pictures");
  EXPECT_TRUE(rows.typed(pictures));
  EXPECT_FALSE(rows.typed(RowOf(rows, "hint")));
  EXPECT_EQ(rows.type(pictures, "~/Kids pictures"), "");
  EXPECT_EQ(rows.rows()[pictures].value, "~/Kids pictures");
  EXPECT_NE(rows.type(pictures, "~/a#b"), "") << "a # would start a comment in the file";
  EXPECT_EQ(rows.rows()[pictures].value, "~/Kids pictures") << "a refused text changes nothing";
  EXPECT_EQ(rows.type(pictures, ""), "");
  EXPECT_EQ(rows.rows()[pictures].value, "") << "an empty text is the default";
}

// A locked row keeps its value; saving writes only what changed, in the table's order, and a row
// set back to what the files gave is no change.
TEST(WindowRows, ALockedRowStaysAndSavingWritesOnlyTheChanges) {
  Settings computer = Given({{"print", "off"}});
  ASSERT_EQ(computer.lock("print", "/etc/xdg/zinnaby/zinnaby.conf"), "");
  computer.holdLocks();
  ASSERT_EQ(computer.set("hint", "5"), "");
  WindowRows rows(computer);
  const size_t print = RowOf(rows, "print"), hint = RowOf(rows, "hint"), voice = RowOf(rows, "voice");
  EXPECT_EQ(rows.rows()[print].lockedBy, "/etc/xdg/zinnaby/zinnaby.conf");
  EXPECT_FALSE(rows.step(print, +1));
  EXPECT_EQ(rows.rows()[print].value, "off");
  rows.step(hint, +1);
  rows.step(hint, -1);  // back to 5
  rows.step(voice, +1);
  rows.step(RowOf(rows, "fullscreen"), +1);
  EXPECT_EQ(rows.changes(), (std::vector<std::pair<std::string, std::string>>{{"fullscreen", "off"}, {"voice", "on"}}));
}

}  // namespace
