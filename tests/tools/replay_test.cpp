// SPDX-License-Identifier: GPL-3.0-or-later
// The replay tool's fixed interface: the script language, exit statuses, and its outputs.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/translation.h"
#include "puzzle/dot_lists.h"
#include "state/panel_layout.h"
#include "telling/telling.h"
#include "tests/tools/replay_runner.h"
#include "tools/replay_script.h"

namespace {

std::string ClickLine(int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y) + "\n"; }
std::string ClickLine(Seed at) { return ClickLine(at.x, at.y); }

// Every dot of letter n clicked in order, each once the tune before has sounded.
std::string JoinDots(int n) {
  std::string lines;
  const auto& dots = DotList(n);
  for (size_t i = 0; i < dots.size(); i += 2) lines += ClickLine(dots[i] + 4, dots[i + 1] + 4) + "wait 2.5\n";
  return lines;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

TEST(ReplayScript, MomentsFollowGapsAndWaits) {
  std::string error;
  const auto script = ParseReplayScript(
      "clock 100\nkey a\nwait 2.5\nwait 1\nclick 5 6 # comment\ntype ab\nshot x.png\nwait 2\n", error);
  ASSERT_TRUE(script) << error;
  EXPECT_EQ(script->clock, 100);
  ASSERT_EQ(script->commands.size(), 5u);
  EXPECT_DOUBLE_EQ(script->commands[0].moment, 0.05);
  EXPECT_DOUBLE_EQ(script->commands[1].moment, 3.55);
  EXPECT_EQ(script->commands[1].x, 5);
  EXPECT_DOUBLE_EQ(script->commands[2].moment, 3.60);
  EXPECT_DOUBLE_EQ(script->commands[3].moment, 3.65);
  EXPECT_DOUBLE_EQ(script->commands[4].moment, 3.70);
  EXPECT_DOUBLE_EQ(script->end, 5.70);  // a wait at the end counts
}

TEST(ReplayScript, FaultsNameTheirLine) {
  struct Case {
    const char* script;
    const char* line;
  } cases[] = {{"key a\nfly 1\n", "line 2"},       {"key nosuchkey\n", "line 1"},  {"wait -1\n", "line 1"},
               {"wait 1e400\n", "line 1"},         {"click 1\n", "line 1"},        {"click 1 2 3\n", "line 1"},
               {"key a\nclock 5\n", "line 2"},     {"lock num maybe\n", "line 1"}, {"shot\n", "line 1"},
               {"# fine\n\nmove x 2\n", "line 3"}, {"clock 86400\n", "line 1"},    {"type \xff\n", "line 1"}};
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseReplayScript(c.script, error)) << c.script;
    EXPECT_EQ(error.rfind(c.line, 0), 0u) << c.script << " gave " << error;
  }
  std::string error;
  ParseReplayScript("key f11\n", error);
  for (const char* known : {"'f11'", "a single character", "esc", "backspace", "f1..f10", "down", "kp2"})
    EXPECT_NE(error.find(known), std::string::npos) << known << " is not named in: " << error;
}

TEST(ReplayScript, KeyNamesGiveScanCodesAndCharacters) {
  struct Case {
    const char* name;
    bool num;
    uint8_t scan;
    bool extended;
    uint8_t flags, character;
  } cases[] = {
      {"a", false, 0x1E, false, 0, 'a'},  {"Q", false, 0x10, false, 3, 'Q'},  {"1", false, 0x02, false, 0, '1'},
      {";", false, 0x27, false, 0, ';'},  {"esc", false, 0x01, false, 0, 27}, {"enter", false, 0x1C, false, 0, 13},
      {"f1", false, 0x3B, false, 0, 0},   {"f10", false, 0x44, false, 0, 0},  {"left", false, 0x4B, true, 0, 0},
      {"right", true, 0x4D, true, 32, 0}, {"kp4", false, 0x4B, false, 0, 0},  {"kp6", true, 0x4D, false, 32, '6'},
      {"F1", false, 0x3B, false, 0, 0},   {"Esc", false, 0x01, false, 0, 27}, {"KP6", true, 0x4D, false, 32, '6'},
      {"LEFT", false, 0x4B, true, 0, 0},  {"q", false, 0x10, false, 0, 'q'}};
  for (const Case& c : cases) {
    const auto key = KeyForName(c.name, c.num, false);
    ASSERT_TRUE(key) << c.name;
    EXPECT_EQ(key->scanCode, c.scan) << c.name;
    EXPECT_EQ(key->extended, c.extended) << c.name;
    EXPECT_EQ(key->shiftFlags, c.flags) << c.name;
    EXPECT_EQ(key->character, c.character) << c.name;
  }
  EXPECT_FALSE(KeyForName("f11", false, false));
}

TEST(ReplayTool, ExitStatuses) {
  EXPECT_EQ(Replay("key a\n"), 3);                                     // the script ran out
  EXPECT_EQ(Replay("wait 10\nkey a\nkey esc\nwait 0.5\nkey a\n"), 0);  // ended through the about box
  EXPECT_EQ(Replay("bogus\n"), 2);
  EXPECT_NE(Messages().find("line 1"), std::string::npos);
  // An output that cannot be written ends the run with 4, after the commands behind it ran.
  for (const char* output : {"shot", "state", "sounds"}) {
    std::filesystem::remove("after.txt");
    EXPECT_EQ(Replay(std::string(output) + " no/such/folder/out\nstate after.txt\n"), 4) << output;
    EXPECT_NE(Messages().find("cannot write"), std::string::npos) << output;
    EXPECT_NE(Slurp("after.txt").find("CurrentLetter="), std::string::npos) << output;
  }
}

// A script is read only from a regular file, and only up to a line longer than the limit: a
// folder, a device, a FIFO nobody writes to and an endless line each end the run with 2.
TEST(ReplayTool, AScriptThatIsNoRegularFileOrHasAnEndlessLineIsRefused) {
  namespace fs = std::filesystem;
  fs::remove_all("script-folder");
  fs::create_directory("script-folder");
  fs::remove("script-fifo");
  ASSERT_EQ(mkfifo("script-fifo", 0600), 0);
  const std::string longest(LongestScriptLine, 'x'), endless = "endless.txt";
  std::ofstream(endless) << "wait 1\nkey a\n" << longest << "x\nkey b\n";
  std::ofstream("sparse.txt").close();
  fs::resize_file("sparse.txt", 1 << 30);  // a gigabyte of one line, which the disk does not hold
  const struct {
    std::string path, message;
  } refused[] = {{"script-folder", "not a regular file"},
                 {"/dev/zero", "not a regular file"},
                 {"script-fifo", "not a regular file"},
                 {"no-such-script.txt", "cannot be read: No such file or directory"},
                 {endless, "line 3: longer than 1000 characters"},
                 {"sparse.txt", "line 1: longer than 1000 characters"}};
  for (const auto& r : refused) {
    EXPECT_EQ(ReplayFile(r.path), 2) << r.path;
    EXPECT_EQ(Messages(), "zinnaby-replay: " + r.path + ": " + r.message + "\n");
  }
  EXPECT_EQ(Replay("# " + longest.substr(2) + "\nkey a\n"), 3) << "a line of the longest length is read";
  fs::remove("sparse.txt");
}

// The last dot's tune carries virtual time past the script's end: the commands after the click
// still run, with the state and the screen as the tune left them.
TEST(ReplayTool, EveryCommandRunsEvenAfterATuneAtTheEnd) {
  for (const char* file : {"last.png", "last.txt"}) std::filesystem::remove(file);
  EXPECT_EQ(Replay("wait 10\nkey a\nwait 0.5\nclick 200 152\nshot last.png\nstate last.txt\n"), 3);
  EXPECT_EQ(Slurp("last.png").substr(1, 3), "PNG");
  EXPECT_EQ(Field(Slurp("last.txt"), "DotsReached"), "1");
}

TEST(ReplayTool, StateSoundsShotsAndPrinterOutput) {
  const std::string printer = TestFileName() + ".bin";
  std::filesystem::remove(printer);
  const std::string script =
      "wait 10\nkey a\nwait 0.5\nclick 200 152\nwait 2.5\nkey b\nstate state.txt\nsounds sounds.txt\n"
      "shot shot.png\nclick 500 105\nkey 2\nwait 40\n";
  EXPECT_EQ(Replay(script, "--printer " + printer), 3);
  const std::string state = Slurp("state.txt");
  EXPECT_EQ(Field(state, "CurrentLetter"), "66");
  EXPECT_EQ(Field(state, "DotsReached"), "1");
  EXPECT_EQ(Field(state, "LastClickLetter"), "0");
  EXPECT_EQ(Field(state, "Page"), "0 0");
  EXPECT_EQ(Field(state, "MouseLevel"), "0");
  EXPECT_EQ(Field(state, "DotTable").substr(0, 10), "0 243 105 ");
  EXPECT_EQ(Field(state, "KeyText"), "");  // the main loop read no key on its last pass
  EXPECT_EQ(Slurp("sounds.txt"), "28810.500 tune T180 o2 P2 P8 L8 GGG L2 E-\n");
  EXPECT_EQ(Slurp("shot.png").substr(1, 3), "PNG");
  const std::string printed = Slurp(printer);
  EXPECT_EQ(printed.substr(0, 5), "\x1b@\r\n\r");  // the Epson stream
  EXPECT_EQ(printed.size(), 4 + 12 + 5 + 80 * (11 + 4 + 350 + 2) + 3);
}

// A coloured picture left by a letter key goes to --gallery DIR; without it nothing is kept; a
// folder that cannot be made is one line on standard error and changes nothing else.
TEST(ReplayTool, TheGalleryOnlyWithItsFolder) {
  std::string script = "wait 10\nkey a\nwait 0.5\n";
  const auto& a = DotList(1);
  for (int k = 1; k <= 20; ++k)
    script += "click " + std::to_string(a[2 * k - 2] + 4) + " " + std::to_string(a[2 * k - 1] + 4) + "\nwait 2.5\n";
  script += "click 60 290\nkey b\nkey c\nstate gallery-state.txt\nshot gallery-shot.png\nsounds gallery-sounds.txt\n";
  namespace fs = std::filesystem;
  fs::remove_all("gallery-kept");
  fs::remove_all("gallery-home");
  fs::create_directory("gallery-home");
  const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  setenv("HOME", fs::absolute("gallery-home").c_str(), 1);
  EXPECT_EQ(Replay(script), 3);
  setenv("HOME", home.c_str(), 1);
  EXPECT_TRUE(fs::is_empty("gallery-home")) << "a gallery was kept without --gallery";
  const std::string state = Slurp("gallery-state.txt"), shot = Slurp("gallery-shot.png"),
                    sounds = Slurp("gallery-sounds.txt");
  std::ofstream("gallery-file").close();
  EXPECT_EQ(Replay(script, "--gallery gallery-file/kept"), 3);
  const std::string said = Messages();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("gallery-file"), std::string::npos) << said;
  EXPECT_EQ(Slurp("gallery-state.txt"), state) << "an unwritable gallery changed the program";
  EXPECT_TRUE(Slurp("gallery-shot.png") == shot) << "an unwritable gallery changed the screen";
  EXPECT_EQ(Slurp("gallery-sounds.txt"), sounds);
  EXPECT_EQ(Replay(script, "--gallery gallery-kept"), 3);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator("gallery-kept")) names.push_back(entry.path().filename().string());
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0].rfind("A-", 0), 0u);
  EXPECT_EQ(Slurp("gallery-kept/" + names[0]).substr(1, 3), "PNG");
}

// The voice's words in the sounds file, in the language chosen: the puzzle of A with numbers, the
// letter when the picture appears, the puzzle again with letters for labels, every crayon, the
// pencil (switched on only), letter changes; none while F2 silences the sound.
class ReplayVoice : public ::testing::TestWithParam<const char*> {};

TEST_P(ReplayVoice, SaysEveryDotLetterAndColourInItsLanguage) {
  const std::string language = GetParam();
  std::string script = "wait 10\nkey a\nwait 0.5\n" + JoinDots(1);
  script += ClickLine(Middle(AbcZone)) + "key a\nwait 0.5\n" + JoinDots(1);
  for (int column = 0; column < 2; ++column)
    for (int band = 0; band < 7; ++band) script += ClickLine(CrayonPoint(column, band));
  script += ClickLine(Middle(PencilZone)) + ClickLine(Middle(PencilZone));
  script += "key b\nkey f2\n" + ClickLine(CrayonPoint(0, 0)) + "key right\nkey f2\nkey right\n";
  const std::string sounds = "voice-" + language + ".txt";
  script += "sounds " + sounds + "\n";
  std::filesystem::remove(sounds);
  ASSERT_EQ(Replay(script, "--voice --lang " + language), 3);

  useLanguage(language, ZINNABY_LANGUAGE_DIR);  // the colours' and the pencil's names in that language
  std::vector<std::string> expected;
  const int dots = int(DotList(1).size() / 2);
  for (int k = 1; k <= dots; ++k) expected.push_back(std::to_string(k));
  expected.push_back("A");  // the picture
  expected.push_back("A");  // chosen again by its key: labels a, b, c now
  for (int k = 1; k <= dots; ++k) expected.push_back(std::string(1, char('a' + k - 1)));
  expected.push_back("A");
  for (int column = 0; column < 2; ++column)
    for (int band = 0; band < 7; ++band) expected.push_back(ColourName(CrayonColumns[column].firstColour + band));
  expected.push_back(PencilName());
  expected.push_back("B");
  expected.push_back("D");  // C came while F2 had silenced the sound, and so did its crayon
  useLanguage("en", "");

  std::vector<std::string> said;
  const std::vector<std::string> lines = Lines(Slurp(sounds));
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const size_t say = line.find(" say ");
    if (say == std::string::npos) continue;
    ASSERT_EQ(line.substr(say, 6 + language.size()), " say " + language + " ") << line;
    said.push_back(line.substr(say + 6 + language.size()));
    // A dot's word is given when its tune has ended.
    const int word = int(said.size()) - 1;
    if (word >= 2 * dots + 2 || (word >= dots && word < dots + 2)) continue;
    ASSERT_GT(i, 0u);
    const double tuneAt = std::stod(lines[i - 1]), sayAt = std::stod(line);
    const std::string tune = lines[i - 1].substr(lines[i - 1].find(' ') + 1);
    const double length = tune.find("E-") != std::string::npos ? 2.0 : 25.0 / 18;  // the odd and the even tune
    EXPECT_NEAR(sayAt - tuneAt, length, 0.0011) << line << " after " << lines[i - 1];
  }
  EXPECT_EQ(said, expected);
}

INSTANTIATE_TEST_SUITE_P(Languages, ReplayVoice, ::testing::Values("en", "fr", "tr"));

// The puzzle of A, then a click on the print control, a key, and what the screen and the
// speaker did: the print menu, or with print = off a beep and nothing else. Its files are
// NAME-before.png, NAME-after.png and NAME-sounds.txt.
std::string PrintClickScript(const std::string& name) {
  return "wait 10\nkey a\nwait 0.5\nshot " + name + "-before.png\nclick 540 105\nwait 0.5\nshot " + name +
         "-after.png\nkey x\nsounds " + name + "-sounds.txt\n";
}

// Settings from --settings FILE only, the command line over them.
TEST(ReplaySettings, PrintOffOnlyBeepsAndTheCommandLineWins) {
  namespace fs = std::filesystem;
  fs::create_directories("home-config/zinnaby");
  std::ofstream("home-config/zinnaby/zinnaby.conf") << "print = off\n";
  std::ofstream("print-off.conf") << "# the kiosk in the hall\nprint = off\n";
  const struct {
    const char* options;
    bool prints;
  } cases[] = {
      {"--settings print-off.conf", false},
      {"--settings print-off.conf --print", true},  // the command line wins
      {"--no-print", false},
      {"", true},  // the user's settings file is never read by the tool
  };
  const std::string home = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
  setenv("XDG_CONFIG_HOME", fs::absolute("home-config").c_str(), 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options);
    EXPECT_EQ(Replay(PrintClickScript("off"), c.options), 3);
    EXPECT_EQ(Messages(), "");
    const bool menuShown = Slurp("off-before.png") != Slurp("off-after.png");
    EXPECT_EQ(menuShown, c.prints);
    const std::string sounds = Slurp("off-sounds.txt");
    EXPECT_EQ(sounds.find("beep 1000 1") != std::string::npos, !c.prints) << sounds;
  }
  if (home.empty())
    unsetenv("XDG_CONFIG_HOME");
  else
    setenv("XDG_CONFIG_HOME", home.c_str(), 1);
}

// A slip in a setting that restricts keeps it on its stricter side: print = OF is print = off,
// said in its line, where another setting's slip keeps the default.
TEST(ReplaySettings, PrintOfASlipOfThePenPrintsNothing) {
  std::ofstream("slip.conf") << "print = OF\nvoice = yess\n";
  EXPECT_EQ(Replay(PrintClickScript("slip"), "--settings slip.conf"), 3);
  EXPECT_EQ(Messages(),
            "zinnaby-replay: slip.conf:1: print = OF: allowed is on or off; until it is mended, print is off, the "
            "stricter side\nzinnaby-replay: slip.conf:2: voice = yess: allowed is on or off\n");
  EXPECT_TRUE(Slurp("slip-before.png") == Slurp("slip-after.png")) << "the printer menu came";
  const std::string sounds = Slurp("slip-sounds.txt");
  EXPECT_NE(sounds.find("beep 1000 1"), std::string::npos) << sounds;
  EXPECT_EQ(sounds.find("say "), std::string::npos) << "the voice's slip did not keep it off: " << sounds;
}

// A line that cannot be used is one line on standard error (file, line, what is allowed) and
// changes nothing; the lines around it count, the later one winning. A settings file named
// that does not exist is said once, and the program runs.
TEST(ReplaySettings, BadLinesAreToldAndIgnoredAndTheRunGoesOn) {
  std::ofstream("mixed.conf") << "# for the twins\nprint = off\ncolour = red\nprint = maybe\n"
                                 "  prints-per-hour = 3  # a comment\nprint\nprint = on\nprint = off\n";
  EXPECT_EQ(Replay(PrintClickScript("mixed"), "--settings mixed.conf"), 3);
  const std::string said = Messages();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 3) << said;
  for (const char* line :
       {"mixed.conf:3: there is no setting called \"colour\"", "mixed.conf:4: print = maybe: allowed is on or off",
        "mixed.conf:6: \"print\" is not a setting"})
    EXPECT_NE(said.find(line), std::string::npos) << line << " is not in:\n" << said;
  EXPECT_NE(Slurp("mixed-sounds.txt").find("beep 1000 1"), std::string::npos) << "the last good line did not count";
  EXPECT_TRUE(Slurp("mixed-before.png") == Slurp("mixed-after.png"));

  EXPECT_EQ(Replay(PrintClickScript("mixed"), "--settings no-such.conf"), 3);
  const std::string missing = Messages();
  EXPECT_EQ(missing, "zinnaby-replay: no-such.conf: there is no such settings file\n");
  EXPECT_TRUE(Slurp("mixed-before.png") != Slurp("mixed-after.png")) << "without its settings the print control prints";
}
