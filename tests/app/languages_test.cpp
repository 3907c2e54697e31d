// SPDX-License-Identifier: GPL-3.0-or-later
// Every box in every language: the help box, the about box, the printer menu and every printer
// box each show their whole text, nothing cut off, all of it inside the picture area; the start's
// lines fit the top of the screen, and the title picture's words their boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "platform/desktop/delivery.h"
#include "platform/formats/message_catalogue.h"
#include "printing/printing.h"
#include "screens/screens.h"
#include "settings/language.h"
#include "tests/support/program_fixture.h"
#include "tests/support/scenario_fixture.h"
#include "tests/support/screen_text.h"

namespace {

std::vector<std::string> Languages() { return programLanguages(); }

// The language's catalogue as msgfmt compiled it (German's for English, for its English texts).
MessageCatalogue CatalogueOf(const std::string& language) {
  const std::string file = std::string(ZINNABY_LANGUAGE_DIR) + "/" + (language == "en" ? "de" : language) + ".mo";
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  std::string problem;
  auto catalogue = MessageCatalogue::read(bytes.str(), problem);
  if (!catalogue) ADD_FAILURE() << file << ": " << problem;
  return catalogue ? *catalogue : MessageCatalogue();
}

// The text in the language of the English text that holds these words.
std::string TextWith(const MessageCatalogue& catalogue, const std::string& language, const std::string& words) {
  for (const auto& [english, translation] : catalogue.messages())
    if (english.find(words) != std::string::npos) return language == "en" ? english : translation;
  ADD_FAILURE() << "no text holds \"" << words << "\"";
  return "";
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The words on the screen: cells no glyph matches (the about box's band) do not stick to the
// words beside them, and a path broken after a slash is one word again.
std::vector<std::string> ShownWords(const std::string& shown) {
  std::vector<std::string> words;
  for (std::string word : Words(shown)) {
    while (word.rfind(NoGlyph, 0) == 0) word.erase(0, NoGlyph.size());
    while (word.size() >= NoGlyph.size() && word.compare(word.size() - NoGlyph.size(), NoGlyph.size(), NoGlyph) == 0)
      word.erase(word.size() - NoGlyph.size());
    if (!words.empty() && !words.back().empty() && words.back().back() == '/')
      words.back() += word;
    else if (!word.empty())
      words.push_back(word);
  }
  return words;
}

// Whether every word of the text shows, in order, among the words shown (a letter read back as
// another the font draws alike).
::testing::AssertionResult ShowsWhole(const std::string& shown, const std::string& text) {
  const std::vector<std::string> want = Words(AsShown(text)), have = ShownWords(shown);
  size_t at = 0;
  for (const std::string& word : want) {
    while (at < have.size() && have[at] != word) ++at;
    if (at == have.size())
      return ::testing::AssertionFailure() << "\"" << word << "\" of\n" << text << "\nis not in\n" << shown;
    ++at;
  }
  return ::testing::AssertionSuccess();
}

// A printer whose print handed over earlier was refused with this message, or, with no
// message, reached it with this line.
class RefusedPrinter : public PrinterSink {
 public:
  explicit RefusedPrinter(std::vector<std::string> message, std::string delivered = "")
      : message_(std::move(message)), delivered_(std::move(delivered)) {}
  bool send(const uint8_t*, size_t) override { return true; }
  std::optional<PrinterFault> laterRefusal() override {
    if (message_.empty()) return std::nullopt;
    return PrinterFault{"refused", std::exchange(message_, {})};
  }
  std::string delivered() override { return std::exchange(delivered_, ""); }

 private:
  std::vector<std::string> message_;
  std::string delivered_;
};

class EveryLanguage : public ProgramTest, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    useLanguage(GetParam(), ZINNABY_LANGUAGE_DIR);
    catalogue = CatalogueOf(GetParam());
    PaintPattern();
  }

  std::string Text(const std::string& words) const { return TextWith(catalogue, GetParam(), words); }

  // Runs a box and closes it with a key after a second; the picture area's whole cells as
  // they showed then, white cells and the frame pieces as blanks; counts the pixels that
  // changed outside the area meanwhile.
  std::string Shown(const std::function<void()>& box) {
    const Display::Page before = display.pages[0];
    std::string shown;
    headless().at(headless().now() + 1, [&] {
      for (int row = 3; row <= 22; ++row) {
        for (int column = 5; column <= 53; ++column)
          shown += countColour(15, 8 * (column - 1), 14 * (row - 1), 8 * column - 1, 14 * row - 1) == 8 * 14
                       ? " "
                       : CellCharacter(row, column);
        shown += "\n";
      }
      for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x)
          if ((x < AreaLeft || x > AreaRight || y < AreaTop || y > AreaBottom) &&
              display.pages[0][y * ScreenWidth + x] != before[y * ScreenWidth + x])
            ++outside;
      keyPressed(PcKey{0x39, false, 0, ' '});
    });
    box();
    for (const char* frame : {"║", "═", "╔", "╗", "╚", "╝"})
      for (size_t at; (at = shown.find(frame)) != std::string::npos;) shown.replace(at, std::string(frame).size(), " ");
    return shown;
  }

  MessageCatalogue catalogue;
  int outside = 0;  // pixels changed outside the picture area while the box showed
};

TEST_P(EveryLanguage, TheHelpBoxShowsItsWholeText) {
  const std::string shown = Shown(ShowHelp);
  EXPECT_TRUE(ShowsWhole(shown, Text("F1 =Help")));
  EXPECT_EQ(outside, 0);
}

TEST_P(EveryLanguage, TheAboutBoxShowsItsWholeTextAndTheNameInLightRed) {
  int nameLit = 0, nameRed = 0;
  const std::string shown = Shown([&] {
    headless().at(headless().now() + 0.5, [&] {
      // The name's cells, found where they show, are light red wherever the font lights them.
      for (int row = 6; row <= 9; ++row)
        if (CellText(row, 25, 10) == "Ivo Pardle")
          for (int y = 14 * (row - 1); y < 14 * row; ++y)
            for (int x = 192; x < 272; ++x) {
              nameLit += pixel(x, y) != 0;
              nameRed += pixel(x, y) == 12;
            }
    });
    ShowAbout();
  });
  for (const char* words : {"Version 3.0 is written by", "Join the dots,", "Press any Key"})
    EXPECT_TRUE(ShowsWhole(shown, Text(words)));
  EXPECT_TRUE(ShowsWhole(shown, "Ivo Pardle"));
  EXPECT_GT(nameLit, 50);
  EXPECT_EQ(nameRed, nameLit);
  EXPECT_EQ(outside, 0);
}

TEST_P(EveryLanguage, ThePrinterMenuShowsItsWholeText) {
  const std::string shown = Shown([] {
    saveBlock(AreaLeft, AreaTop, AreaRight, AreaBottom, State.AreaSave);
    PrintPicture();  // the key that closes it prints nothing
  });
  EXPECT_TRUE(ShowsWhole(shown, Text("Print Screen")));
  EXPECT_EQ(outside, 0);
}

TEST_P(EveryLanguage, EveryPrinterBoxShowsItsWholeText) {
  std::string saved = Text("The page was saved in %s.");
  saved.replace(saved.find("%s"), 2, "Pictures/Zinnaby/Prints");
  std::string back = Text("It is back at %s.");
  back.replace(back.find("%s"), 2, "23:59");
  std::vector<std::vector<std::string>> messages = {RefusedPrinter({}).refusal().message};
  // Numbers that take each plural form in some language, up to the most prints an hour allows.
  for (unsigned long prints : {1, 2, 3, 5, 21, 101, 102, 1000})
    messages.push_back({translatedPlural("Printing is resting: %s print an hour.",
                                         "Printing is resting: %s prints an hour.", prints, {std::to_string(prints)}),
                        back});
  const std::string longName = "Laser_Printer_Second_Floor";
  for (Cause cause : {Cause::NoPrinter, Cause::NoDefault, Cause::NotFound, Cause::Stopped, Cause::NotAccepting,
                      Cause::Unreachable, Cause::SpoolerDown, Cause::NoAnswer, Cause::OutOfPaper, Cause::Refused})
    for (const std::string& printer : {std::string(), longName}) {
      const std::string why = causeLine(Verdict{cause, printer, ""});
      messages.push_back({why, saved});
      messages.push_back({why, Text("The page could not be saved.")});
    }
  for (const auto& message : messages) {
    RefusedPrinter refused(message);
    headless().usePrinter(refused);
    std::string all;
    for (const std::string& line : message) all += line + "\n";
    EXPECT_TRUE(ShowsWhole(Shown(ReportLaterPrint), all + Text("Press a key to go back")));
    EXPECT_EQ(outside, 0) << all;
    outside = 0;
  }
  for (const std::string& printer : {std::string(), longName}) {
    const std::string line = deliveredLine(Verdict{Cause::Printed, printer, ""});
    RefusedPrinter reached({}, line);
    headless().usePrinter(reached);
    EXPECT_TRUE(ShowsWhole(Shown(ReportLaterPrint), line));
    EXPECT_EQ(outside, 0) << line;
    outside = 0;
  }
}

INSTANTIATE_TEST_SUITE_P(Boxes, EveryLanguage, ::testing::ValuesIn(Languages()),
                         [](const auto& info) { return info.param; });

class TitleInEveryLanguage : public ProgramTest, public ::testing::WithParamInterface<std::string> {
 protected:
  // Where every lit pixel of the line's glyphs lies on the page in the colour, the line's top
  // left corner there, searched for inside the box; none when the line does not show whole in it.
  static std::optional<ScreenPoint> Found(const std::string& line, int colour, const Zone& box) {
    setPages(1, 0);
    fillBox(0, 0, 639, 13, 0);
    drawText(0, 0, line, 15);
    std::vector<ScreenPoint> lit;
    for (int y = 0; y < 14; ++y)
      for (int x = 0; x < 640; ++x)
        if (pixel(x, y, 1) != 0) lit.push_back({x, y});
    setPages(0, 0);
    for (int top = box.top - 13; top <= box.bottom; ++top)
      for (int left = box.left - 639; left <= box.right; ++left) {
        const auto shows = [&](const ScreenPoint& p) {
          return InZone(box, left + p.x, top + p.y) && pixel(left + p.x, top + p.y, 0) == colour;
        };
        if (!lit.empty() && std::all_of(lit.begin(), lit.end(), shows)) return ScreenPoint{left, top};
      }
    return std::nullopt;
  }
};

// Changed pixels lie inside the words' boxes only, each box holds its own colours only, and each
// line of the words shows whole inside its box; in English nothing changes.
TEST_P(TitleInEveryLanguage, TheTitlesWordsShowWholeInTheirBoxes) {
  useLanguage(GetParam(), ZINNABY_LANGUAGE_DIR);
  showPicture(std::string(ZINNABY_PICTURES_DIR) + "/startup.pcx", 0);
  const Display::Page english = display.pages[0];
  WriteTitleWords();
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) {
      const TitleWords* in = nullptr;
      for (const TitleWords* words : AllTitleWords)
        if (InZone(words->box, x, y)) in = words;
      const uint8_t now = display.pages[0][y * ScreenWidth + x];
      if (in == nullptr || GetParam() == "en")
        ASSERT_EQ(now, english[y * ScreenWidth + x]) << "at " << x << "," << y;
      else
        ASSERT_TRUE(now == in->background || now == in->colours[0] || now == in->colours[1] || now == in->shadow)
            << "colour " << int(now) << " at " << x << "," << y << " in the box of " << in->english;
    }
  for (const TitleWords* words : AllTitleWords) {
    const std::vector<std::string> lines = textLines(translated(words->english), 80);
    ASSERT_LE(lines.size(), 2u) << translated(words->english);
    for (size_t k = 0; k < lines.size(); ++k)
      EXPECT_TRUE(Found(lines[k], words->colours[k], words->box)) << "\"" << lines[k] << "\" does not fit its box";
  }
}

// The help box names Print and Exit with the words the panel shows, whatever line they fall on.
TEST_P(TitleInEveryLanguage, TheHelpNamesTheControlsAsThePanelShowsThem) {
  useLanguage(GetParam(), ZINNABY_LANGUAGE_DIR);
  const auto spaced = [](const std::string& text) {
    std::string joined;
    for (const std::string& word : Words(text)) joined += (joined.empty() ? "" : " ") + word;
    return joined;
  };
  std::string help;
  for (const std::string& line : HelpText()) help += line + "\n";
  help = spaced(help);
  for (const TitleWords* words : {&PrintWords, &ExitWords}) {
    const std::string shown = spaced(translated(words->english));
    EXPECT_NE(help.find(shown), std::string::npos) << "the help does not name \"" << shown << "\":\n" << help;
  }
}

INSTANTIATE_TEST_SUITE_P(Title, TitleInEveryLanguage, ::testing::ValuesIn(Languages()),
                         [](const auto& info) { return info.param; });

class StartInEveryLanguage : public ScenarioTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(StartInEveryLanguage, TheMoosesLinesFitTheTopOfTheScreen) {
  useLanguage(GetParam(), ZINNABY_LANGUAGE_DIR);
  const MessageCatalogue catalogue = CatalogueOf(GetParam());
  auto text = [&](const std::string& words) { return TextWith(catalogue, GetParam(), words); };
  std::string top, name, author;
  At(1, [&] {
    top = CellText(1, 1, 80);
    name = CellText(2, 55, 26);
    author = CellText(3, 57, 24);
  });
  EXPECT_EQ(Run(2), 3);
  EXPECT_TRUE(ShowsWhole(top, text("Bix the Moose says")));
  EXPECT_TRUE(ShowsWhole(name, text("ZINNABY Version 3.0")));
  EXPECT_TRUE(ShowsWhole(author, text("by Ivo Pardle")));
  EXPECT_LE(textCells(text("Bix the Moose says")), 77) << "the line runs on into the next";
}

INSTANTIATE_TEST_SUITE_P(Start, StartInEveryLanguage, ::testing::ValuesIn(Languages()),
                         [](const auto& info) { return info.param; });

}  // namespace
