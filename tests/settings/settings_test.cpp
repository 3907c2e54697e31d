// SPDX-License-Identifier: GPL-3.0-or-later
// The table of settings: each kind of value and what it refuses, the preset for the youngest,
// the limits a later layer may only make stricter, settings files line by line and where they
// are, and command lines with every spelling.
#include "settings/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "settings/command_line.h"
#include "settings/language.h"
#include "settings/settings_files.h"
#include "tests/support/environment_map.h"

namespace {

TEST(Settings, EachKindOfValueAndWhatItRefuses) {
  const struct {
    const char* name;
    const char* value;
    bool taken;
  } cases[] = {
      {"voice", "on", true},
      {"voice", "off", true},
      {"voice", "yes", true},
      {"voice", "No", true},
      {"voice", "TRUE", true},
      {"voice", "false", true},
      {"voice", "1", true},
      {"voice", "0", true},
      {"voice", "yess", false},
      {"voice", "2", false},
      {"voice", "", false},
      {"Voice", "on", true},
      {"BIG-TARGETS", "Off", true},
      {"hint", "10", true},
      {"hint", "0", true},
      {"hint", "2.5", true},
      {"hint", "0.5", false},
      {"hint", "601", false},
      {"hint", "-1", false},
      {"hint", "ten", false},
      {"hint", "10s", false},
      {"scan", "0.5", true},
      {"scan", "0.4", false},
      {"pointer-size", "3", true},
      {"pointer-size", "4", false},
      {"pointer-size", "1.5", false},
      {"print-page", "picture", true},
      {"print-page", "Picture", true},
      {"print-page", "poster", false},
      {"prints-per-hour", "1000", true},
      {"prints-per-hour", "1001", false},
      {"prints-per-hour", "-3", false},
      {"lang", "de", true},
      {"lang", "pt_BR", true},
      {"lang", "pt-BR", true},
      {"lang", "DE", true},
      {"lang", "pt_br", true},
      {"lang", "fil", true},
      {"lang", "German", false},
      {"lang", "de_", false},
      {"lang", "../x", false},
      {"gallery", "off", true},
      {"gallery", "/srv/kids", true},
      {"gallery", "", false},
      {"colour", "red", false},
  };
  for (const auto& c : cases) {
    Settings settings;
    const std::string problem = settings.set(c.name, c.value);
    EXPECT_EQ(problem.empty(), c.taken) << c.name << " = " << c.value << ": " << problem;
    if (!c.taken && Settings::known(c.name)) {
      EXPECT_NE(problem.find("allowed"), std::string::npos) << "a refusal says what is allowed: " << problem;
    }
  }
}

TEST(Settings, ValuesLandInTheirOptionsAndARefusalChangesNothing) {
  Settings settings;
  EXPECT_EQ(settings.set("hint", "7"), "");
  EXPECT_EQ(settings.set("lang", "pt-BR"), "");
  EXPECT_EQ(settings.set("print-page", "picture"), "");
  EXPECT_EQ(settings.set("gallery", "~/Kids"), "");
  EXPECT_NE(settings.set("hint", "forever"), "");
  const Options o = settings.resolved();
  EXPECT_EQ(o.hint, 7);
  EXPECT_EQ(o.lang, "pt_BR");
  EXPECT_EQ(o.printPage, Options::PrintPage::Picture);
  EXPECT_EQ(o.gallery, std::string(std::getenv("HOME")) + "/Kids");
  EXPECT_FALSE(o.galleryOff);
  const Options nobody = Settings().resolved();  // nobody set anything: the program as it always was
  EXPECT_TRUE(nobody.fullscreen && nobody.print && !nobody.voice && !nobody.keepClicks && !nobody.kiosk);
  EXPECT_EQ(nobody.hint, 0);
  EXPECT_EQ(nobody.pointerSize, 1);
}

// On and off as people write them, and names and words in any case, land where they mean.
TEST(Settings, WhatPeopleWriteMeansWhatTheyMeant) {
  Settings settings;
  for (const auto& [name, value] : {std::pair{"Voice", "YES"},
                                    {"keep-clicks", "true"},
                                    {"big-targets", "1"},
                                    {"Print", "No"},
                                    {"print-page", "PICTURE"},
                                    {"lang", "pt_br"}})
    ASSERT_EQ(settings.set(name, value), "") << name;
  const Options o = settings.resolved();
  EXPECT_TRUE(o.voice && o.keepClicks && o.bigTargets);
  EXPECT_FALSE(o.print);
  EXPECT_EQ(o.printPage, Options::PrintPage::Picture);
  EXPECT_EQ(o.lang, "pt_BR");
  EXPECT_EQ(settings.text("voice"), "YES") << "the text as written, for a window that shows it";
}

// A name one slip or two from a setting's, or the start of one, is told what was meant; one far
// from every name is not.
TEST(Settings, ANearMissIsToldWhatWasMeant) {
  const struct {
    const char* written;
    const char* meant;
  } cases[] = {
      {"big targets", "big-targets"},
      {"big_targets", "big-targets"},
      {"voise", "voice"},
      {"full-screen", "fullscreen"},
      {"prints-an-hour", "prints-per-hour"},
      {"print-per-hour", "prints-per-hour"},
      {"language", "lang"},
      {"pointer", "pointer-size"},
      {"colour", ""},
      {"hints", "hint"},
      {"kiosc", "kiosk"},
      {"xyz", ""},
      {"printer", "print"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(nearestSettingName(c.written), c.meant) << c.written;
    Settings settings;
    const std::string problem = settings.set(c.written, "on");
    if (*c.meant)
      EXPECT_NE(problem.find(std::string("did you mean ") + c.meant + "?"), std::string::npos) << problem;
    else
      EXPECT_EQ(problem.find("did you mean"), std::string::npos) << problem;
  }
}

// A setting that restricts takes its stricter side when its value cannot be read, and its line
// says so; any other keeps its default.
TEST(Settings, ARestrictingSettingThatCannotBeReadTakesItsStricterSide) {
  const struct {
    const char* name;
    const char* value;
    const char* said;
  } cases[] = {
      {"print", "OF", "print is off, the stricter side"},
      {"kiosk", "yess", "kiosk is on, the stricter side"},
      {"prints-per-hour", "lots", "prints-per-hour is 1, the stricter side"},
      {"prints-per-hour", "-5", "prints-per-hour is 1, the stricter side"},
      {"voice", "yess", "allowed is on or off"},
  };
  for (const auto& c : cases) {
    Settings settings;
    const std::string problem = settings.set(c.name, c.value);
    EXPECT_NE(problem.find(std::string(c.name) + " = " + c.value + ": "), std::string::npos) << problem;
    EXPECT_NE(problem.find(c.said), std::string::npos) << problem;
  }
  Settings settings;
  settings.set("print", "OF");
  settings.set("kiosk", "yess");
  settings.set("prints-per-hour", "lots");
  settings.set("voice", "yess");
  const Options o = settings.resolved();
  EXPECT_FALSE(o.print);
  EXPECT_TRUE(o.kiosk);
  EXPECT_EQ(o.printsPerHour, 1);
  EXPECT_FALSE(o.voice) << "a setting that restricts nothing keeps its default";
  Settings mended = settings;
  EXPECT_EQ(mended.set("print", "on"), "") << "a later line that can be read wins as before";
  EXPECT_TRUE(mended.resolved().print);
}

TEST(Settings, TheYoungPresetFillsInWhatWasNotSetOnItsOwn) {
  const struct {
    std::vector<std::pair<const char*, const char*>> lines;
    bool keepClicks, bigTargets, smoothPencil;
    double hint;
  } cases[] = {
      {{{"young", "on"}}, true, true, true, 10},
      {{{"young", "on"}, {"hint", "0"}}, true, true, true, 0},
      {{{"hint", "0"}, {"young", "on"}}, true, true, true, 0},  // either order
      {{{"young", "on"}, {"big-targets", "off"}}, true, false, true, 10},
      {{{"young", "off"}, {"keep-clicks", "on"}}, true, false, false, 0},
  };
  for (const auto& c : cases) {
    Settings settings;
    for (const auto& [name, value] : c.lines) ASSERT_EQ(settings.set(name, value), "");
    const Options o = settings.resolved();
    EXPECT_EQ(o.keepClicks, c.keepClicks);
    EXPECT_EQ(o.bigTargets, c.bigTargets);
    EXPECT_EQ(o.smoothPencil, c.smoothPencil);
    EXPECT_EQ(o.hint, c.hint);
  }
}

// A layer that holds the limits given below it (the browser's address over a grown-up's) may make
// them stricter, never looser; a setting that limits nothing, or one nobody gave, it may change.
TEST(Settings, ALimitGivenBelowIsMadeStricterNeverLooser) {
  const struct {
    std::vector<std::pair<const char*, const char*>> below;
    const char *name, *value;
    bool loosens;
  } cases[] = {
      {{{"print", "off"}}, "print", "on", true},
      {{{"print", "on"}}, "print", "off", false},
      {{}, "print", "on", false},
      {{{"prints-per-hour", "5"}}, "prints-per-hour", "0", true},
      {{{"prints-per-hour", "5"}}, "prints-per-hour", "6", true},
      {{{"prints-per-hour", "5"}}, "prints-per-hour", "3", false},
      {{{"prints-per-hour", "5"}}, "prints-per-hour", "5", false},
      {{{"prints-per-hour", "0"}}, "prints-per-hour", "9", false},
      {{{"print-page", "picture"}}, "print-page", "screen", true},
      {{{"print-page", "screen"}}, "print-page", "picture", true},
      {{}, "print-page", "picture", false},
      {{{"kiosk", "on"}}, "kiosk", "off", true},
      {{{"hint", "5"}}, "hint", "0", false},
      {{{"print", "off"}}, "print", "maybe", false},  // not a value: refused as such
  };
  for (const auto& c : cases) {
    Settings settings;
    for (const auto& [name, value] : c.below) ASSERT_EQ(settings.set(name, value), "");
    const Options before = settings.resolved();
    EXPECT_EQ(settings.loosens(c.name, c.value), c.loosens) << c.name << " = " << c.value;
    Settings free = settings;  // a grown-up's later layer may loosen
    EXPECT_EQ(free.set(c.name, c.value).empty(), Settings().set(c.name, c.value).empty()) << c.name;
    settings.holdLimits();
    const std::string problem = settings.set(c.name, c.value);
    if (c.loosens) {
      EXPECT_NE(problem.find("would loosen the limit a grown-up set"), std::string::npos) << problem;
      EXPECT_EQ(settings.resolved(), before) << c.name << " = " << c.value << " changed the options";
    }
  }
  for (const SettingInfo& s : settingTable()) {
    const bool limits = s.name == "kiosk" || s.name == "print" || s.name == "print-page" || s.name == "prints-per-hour";
    EXPECT_EQ(s.restricts, limits) << s.name;
  }
}

TEST(SettingsFiles, GoodLinesCountAndEachBadLineIsToldWithItsNumber) {
  Settings settings;
  std::vector<std::string> problems;
  readSettingsText(
      "# for Mia\n\nvoice = on   # she likes it\n  hint=5\nbig targets = on\ncolour = red\nhint = "
      "lots\nkiosk\n",
      "mia.conf", settings, problems);
  ASSERT_EQ(problems.size(), 4u);
  EXPECT_EQ(problems[0].rfind("mia.conf:5: ", 0), 0u) << problems[0];
  EXPECT_EQ(problems[1].rfind("mia.conf:6: ", 0), 0u) << problems[1];
  EXPECT_NE(problems[2].find("mia.conf:7: hint = lots: allowed is seconds"), std::string::npos) << problems[2];
  EXPECT_NE(problems[3].find("mia.conf:8: "), std::string::npos) << problems[3];
  const Options o = settings.resolved();
  EXPECT_TRUE(o.voice);
  EXPECT_EQ(o.hint, 5);  // the bad line after it changed nothing
}

// What Notepad writes (a byte-order mark, CRLF line ends) reads as any other file.
TEST(SettingsFiles, ForgiveAByteOrderMarkAndCrlfLineEnds) {
  Settings settings;
  std::vector<std::string> problems;
  readSettingsText("\xEF\xBB\xBFvoice = yes\r\n# a comment\r\nhint = 5 \r\n\r\nGallery = C:/kids\r\n", "notepad.conf",
                   settings, problems);
  EXPECT_TRUE(problems.empty()) << problems.front();
  const Options o = settings.resolved();
  EXPECT_TRUE(o.voice);
  EXPECT_EQ(o.hint, 5);
  EXPECT_EQ(o.gallery, "C:/kids");
}

// A code the program has no texts in is the file's line to mend, said there and not again on choosing.
TEST(SettingsFiles, ALanguageWithoutTextsIsToldAsTheLinesProblem) {
  Settings settings;
  std::vector<std::string> problems;
  readSettingsText("lang = de_AT\nlang = QQ\n", "mia.conf", settings, problems);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].rfind("mia.conf:2: there are no texts in the language \"qq\"", 0), 0u) << problems[0];
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(chooseLanguage(settings.resolved().lang), "en");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "said once, as the file's line";
}

TEST(SettingsFiles, AMissingFileIsNothingAndOneThatIsNoFileIsTold) {
  Settings settings;
  std::vector<std::string> problems;
  readSettingsFile("no-such-settings.conf", settings, problems);
  EXPECT_TRUE(problems.empty());
  std::filesystem::create_directory("a-folder.conf");
  readSettingsFile("a-folder.conf", settings, problems);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("a-folder.conf"), std::string::npos);
}

EnvironmentMap environment;

TEST(SettingsFiles, TheSystemsFilesFirstThenTheUsers) {
  environment = {{"HOME", "/home/mia"}};
  EXPECT_EQ(settingsFiles(environment),
            (std::vector<std::string>{"/etc/xdg/zinnaby/zinnaby.conf", "/home/mia/.config/zinnaby/zinnaby.conf"}));
  environment = {{"HOME", "/home/mia"}, {"XDG_CONFIG_HOME", "/cfg"}, {"XDG_CONFIG_DIRS", "/first:/second"}};
  EXPECT_EQ(settingsFiles(environment),
            (std::vector<std::string>{"/second/zinnaby/zinnaby.conf", "/first/zinnaby/zinnaby.conf",
                                      "/cfg/zinnaby/zinnaby.conf"}));
}

// The computer's file locks settings: its values of them hold over the user's file, whatever
// that says, and over --settings FILE; a lock line anywhere else, or of a setting that does not
// exist, is a problem of its own.
TEST(SettingsFiles, TheComputersLocksHoldOverTheUsersFile) {
  const std::filesystem::path here = std::filesystem::absolute("locks");
  std::filesystem::create_directories(here / "computer/zinnaby");
  std::filesystem::create_directories(here / "user/zinnaby");
  std::ofstream(here / "computer/zinnaby/zinnaby.conf") << "kiosk = on\nprint = off\nhint = 20\nLocked = kiosk, Print, "
                                                           "prints-per-hour, prnt\n";
  std::ofstream(here / "user/zinnaby/zinnaby.conf") << "kiosk = off\nprint = off\nprints-per-hour = 9\nhint = 30\n"
                                                       "locked = hint\n";
  std::ofstream(here / "given.conf") << "kiosk = off\nvoice = on\n";
  environment = {{"XDG_CONFIG_DIRS", (here / "computer").string()}, {"XDG_CONFIG_HOME", (here / "user").string()}};
  const std::string computer = (here / "computer/zinnaby/zinnaby.conf").string(),
                    user = (here / "user/zinnaby/zinnaby.conf").string();
  SettingsInForce read = readSettingsInForce(environment);
  EXPECT_EQ(read.files, (std::vector<std::string>{computer, user}));
  Options o = read.settings.resolved();
  EXPECT_TRUE(o.kiosk);
  EXPECT_FALSE(o.print);
  EXPECT_EQ(o.printsPerHour, 0) << "locked at its default";
  EXPECT_EQ(o.hint, 30) << "what is not locked, the user's file sets";
  EXPECT_EQ(read.settings.locked(), (std::map<std::string, std::string>{
                                        {"kiosk", computer}, {"print", computer}, {"prints-per-hour", computer}}));
  ASSERT_EQ(read.problems.size(), 4u);
  EXPECT_NE(read.problems[0].find(computer + ":4: there is no setting called \"prnt\": did you mean print?"),
            std::string::npos)
      << read.problems[0];
  EXPECT_EQ(read.problems[1], user + ":1: kiosk = off is left out: " + computer + " locks kiosk at on");
  EXPECT_EQ(read.problems[2],
            user + ":3: prints-per-hour = 9 is left out: " + computer + " locks prints-per-hour at 0");
  EXPECT_NE(read.problems[3].find(user + ":5: locked = hint counts only in the computer's"), std::string::npos)
      << read.problems[3];

  read = readSettingsInForce(environment, (here / "given.conf").string());
  o = read.settings.resolved();
  EXPECT_TRUE(o.kiosk) << "--settings FILE does not undo the computer's lock";
  EXPECT_TRUE(o.voice);
  EXPECT_EQ(o.hint, 0) << "nothing else of the computer's file counts then";
  EXPECT_EQ(read.files, (std::vector<std::string>{computer, (here / "given.conf").string()}));

  std::ofstream(here / "computer/zinnaby/zinnaby.conf") << "hint = 20\n";  // no lock
  read = readSettingsInForce(environment, (here / "given.conf").string());
  EXPECT_EQ(read.files, std::vector<std::string>{(here / "given.conf").string()});
  EXPECT_EQ(read.settings.resolved().hint, 0);
}

// A file written by the settings window keeps what it does not change: comments, blank lines,
// other lines, a bad line, the line ends and the byte-order mark; the last line of a name gets
// its value with its comment, a new name a line at the end, an empty value comments it out.
TEST(SettingsFiles, AChangedFileKeepsEverythingItDoesNotChange) {
  using Values = std::vector<std::pair<std::string, std::string>>;
  const struct {
    const char* before;
    Values values;
    const char* after;
  } cases[] = {
      {"# for Mia\nvoice = on   # she likes it\n\ncolour = red\n",
       {{"voice", "off"}},
       "# for Mia\nvoice = off   # she likes it\n\ncolour = red\n"},
      {"Voice=on\nhint = 5\nvoice = yes\n",
       {{"voice", "off"}, {"kiosk", "on"}},
       "Voice=on\nhint = 5\nvoice = off\nkiosk = on\n"},
      {"\xEF\xBB\xBFhint = 5\r\n# a comment\r\n",
       {{"hint", "10"}, {"young", "on"}},
       "\xEF\xBB\xBFhint = 10\r\n# a comment\r\nyoung = on\r\n"},
      {"gallery = ~/Kids\nprint = off", {{"gallery", ""}, {"print", "on"}}, "#gallery = ~/Kids\nprint = on\n"},
      {"hint =\n", {{"hint", "20"}}, "hint = 20\n"},
      {"",
       {{"voice", "on"}},
       "# Zinnaby's settings for this account; zinnaby --settings-help lists them all.\nvoice = on\n"},
  };
  for (const auto& c : cases) {
    const std::string after = settingsTextWith(c.before, c.values);
    EXPECT_EQ(after, c.after) << c.before;
    Settings written;
    std::vector<std::string> problems;
    readSettingsText(after, "written.conf", written, problems);
    for (const auto& [name, value] : c.values)
      if (!value.empty()) {
        EXPECT_EQ(written.text(name), value) << after;
      }
  }
}

TEST(CommandLine, EverySpellingOfASetting) {
  const std::vector<ProgramOption> own = {{"--printer", "FILE", ""}, {"--help", "", ""}};
  const struct {
    std::vector<std::string> arguments;
    std::vector<std::pair<std::string, std::string>> settings;
    std::vector<std::string> operands;
    bool fault;
  } cases[] = {
      {{"--voice", "--no-print"}, {{"voice", "on"}, {"print", "off"}}, {}, false},
      {{"--hint", "5", "--lang=fr"}, {{"hint", "5"}, {"lang", "fr"}}, {}, false},
      {{"--windowed", "--no-gallery"}, {{"fullscreen", "off"}, {"gallery", "off"}}, {}, false},
      {{"--gallery", "out", "script.txt"}, {{"gallery", "out"}}, {"script.txt"}, false},
      {{"--printer", "p.bin", "s"}, {}, {"s"}, false},
      {{"--voice=on"}, {}, {}, true},  // on and off are --voice and --no-voice
      {{"--no-hint"}, {}, {}, true},
      {{"--hint"}, {}, {}, true},
      {{"--hint="}, {}, {}, true},
      {{"--help=me"}, {}, {}, true},
      {{"--colour", "red"}, {}, {}, true},
      {{"-v"}, {}, {}, true},
  };
  for (const auto& c : cases) {
    const CommandLine line = readCommandLine(c.arguments, own);
    EXPECT_EQ(!line.problem.empty(), c.fault) << c.arguments[0] << ": " << line.problem;
    if (c.fault) continue;
    EXPECT_EQ(line.settings, c.settings) << c.arguments[0];
    EXPECT_EQ(line.operands, c.operands) << c.arguments[0];
  }
  EXPECT_EQ(readCommandLine({"--printer", "p.bin"}, own).own.at("--printer"), "p.bin");
}

TEST(CommandLine, ABadValueIsAFaultThatNamesWhatIsAllowed) {
  Settings settings;
  const std::string problem = applyCommandLine(readCommandLine({"--pointer-size", "9"}, {}), settings);
  EXPECT_NE(problem.find("1, 2 or 3"), std::string::npos) << problem;
}

TEST(SettingsHelp, EverySettingWithItsDefaultAndWhatIsAllowed) {
  const std::string help = settingsHelp();
  for (const SettingInfo& s : settingTable()) {
    EXPECT_NE(help.find("  " + s.name + "\n"), std::string::npos) << s.name;
    EXPECT_NE(help.find("allowed: " + s.allowed + "; default: " + s.defaultText), std::string::npos) << s.name;
  }
  std::string languages;
  for (const std::string& code : programLanguages()) languages += (languages.empty() ? "" : " ") + code;
  EXPECT_NE(help.find("the languages: " + languages + "\n"), std::string::npos) << help;
  EXPECT_NE(languages.find(" de "), std::string::npos) << "the languages of po/: " << languages;
  for (const char* fixed :
       {"fullscreen", "kiosk", "pictures", "gallery", "lang", "voice", "keep-clicks", "big-targets", "hint",
        "keyboard-play", "scan", "pointer-size", "smooth-pencil", "print", "print-page", "prints-per-hour", "young"})
    EXPECT_TRUE(Settings::known(fixed)) << fixed;
}

// The package's example file: every setting of the table, in its order, commented out with what
// it does. Each line shows the true default, so that removing its # changes nothing; only where
// the default is no value to write (a folder found by itself) does it show the kind of value.
TEST(SettingsExample, EverySettingCommentedOutAtItsTrueDefault) {
  const std::string example = settingsExample();
  Settings shipped;
  std::vector<std::string> problems;
  readSettingsText(example, "zinnaby.conf", shipped, problems);
  EXPECT_TRUE(problems.empty()) << problems.front();
  std::vector<std::pair<std::string, std::string>> lines;  // name, the value shown
  std::istringstream text(example);
  for (std::string line; std::getline(text, line);)
    if (const size_t equals = line.find(" = ");
        line.rfind("#", 0) == 0 && equals != std::string::npos && Settings::known(line.substr(1, equals - 1)))
      lines.emplace_back(line.substr(1, equals - 1), line.substr(equals + 3));
  ASSERT_EQ(lines.size(), settingTable().size());
  const Options nobody = Settings().resolved();
  for (size_t i = 0; i < lines.size(); ++i) {
    const SettingInfo& s = settingTable()[i];
    const auto& [name, value] = lines[i];
    EXPECT_EQ(name, s.name) << "the example's setting " << i + 1;
    EXPECT_NE(example.find("# " + s.help + "\n"), std::string::npos) << name << " lacks what it does";
    if (value == s.valueName && !s.onOff) continue;
    Settings uncommented;
    EXPECT_EQ(uncommented.set(name, value), "") << name;
    EXPECT_TRUE(uncommented.resolved() == nobody) << name << " = " << value << " is not the default";
  }
}

std::string SourceFile(const std::string& name) {
  std::ifstream in(std::string(ZINNABY_SOURCE_DIR) + "/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// docs/settings.md is the table for a parent: a row for every setting with what it does, what is
// allowed and its default, as the program has them, and no row more; the README's option table
// names each as an option.
TEST(SettingsHelp, TheParentsPageAndTheReadmeNameEverySettingAsTheProgramDoes) {
  const std::string page = SourceFile("docs/settings.md"), readme = SourceFile("README.md");
  ASSERT_FALSE(page.empty()) << "docs/settings.md cannot be read";
  std::map<std::string, std::string> rows;  // name: the row
  std::istringstream lines(page);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("| `", 0) == 0) rows[line.substr(3, line.find('`', 3) - 3)] = line;
  EXPECT_EQ(rows.size(), settingTable().size());
  for (const SettingInfo& s : settingTable()) {
    const std::string row = "| `" + s.name + "` | " + s.help + " | " + s.allowed + " | " + s.defaultText + " |";
    EXPECT_EQ(rows[s.name], row) << "docs/settings.md does not say what the program says of " << s.name;
    EXPECT_NE(readme.find("`--" + s.name), std::string::npos) << "the README's option table lacks --" << s.name;
  }
}

}  // namespace
