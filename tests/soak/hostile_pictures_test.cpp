// SPDX-License-Identifier: GPL-3.0-or-later
// The program with damaged picture files plays every puzzle to the end; a picture that cannot
// be shown leaves page 1 as it was, and that is what the frame then shows.
#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/support/scenario_fixture.h"

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), {});
}

void Write(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

using Damage = void (*)(const fs::path&, std::vector<uint8_t>);

const std::pair<const char*, Damage> Damages[] = {
    {"missing", [](const fs::path&, std::vector<uint8_t>) {}},
    {"truncated", [](const fs::path& p, std::vector<uint8_t> b) { b.resize(b.size() / 3), Write(p, b); }},
    {"garbage",
     [](const fs::path& p, std::vector<uint8_t> b) {
       for (size_t i = 0; i < b.size(); ++i) b[i] = uint8_t(i * 131 + 7);
       Write(p, b);
     }},
    {"huge size", [](const fs::path& p, std::vector<uint8_t> b) { b[8] = b[9] = b[10] = b[11] = 0xFF, Write(p, b); }},
    {"zero size", [](const fs::path& p, std::vector<uint8_t> b) { b[4] = 0x10, b[8] = 0, b[9] = 0, Write(p, b); }},
    {"bytes per line 0", [](const fs::path& p, std::vector<uint8_t> b) { b[66] = b[67] = 0, Write(p, b); }},
    {"wrong first byte", [](const fs::path& p, std::vector<uint8_t> b) { b[0] = 0x0B, Write(p, b); }},
    {"empty", [](const fs::path& p, std::vector<uint8_t>) { Write(p, {}); }},
    {"directory", [](const fs::path& p, std::vector<uint8_t>) { fs::create_directory(p); }},
    {"fifo", [](const fs::path& p, std::vector<uint8_t>) { mkfifo(p.c_str(), 0600); }},  // nobody writes to it
    {"intact", [](const fs::path& p, std::vector<uint8_t> b) { Write(p, b); }},
};

}  // namespace

class HostilePictures : public ScenarioTest {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("zinnaby-hostile-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path good = ZINNABY_PICTURES_DIR;
    int i = 0;
    for (const char* name : {"bix.pcc", "startup.pcx"})
      Damages[i++ % std::size(Damages)].second(folder / name, Read(good / name));
    for (char c = 'A'; c <= 'Z'; ++c) {
      const std::string name = std::string(1, c) + ".pcc";
      Damages[(c - 'A') % std::size(Damages)].second(folder / name, Read(good / name));
    }
    installBackend(headless);
    resetMachine();
    ASSERT_EQ(chdir(folder.c_str()), 0);
  }
  void TearDown() override { fs::remove_all(folder); }
  fs::path folder;
};

TEST_F(HostilePictures, EveryPuzzlePlaysToTheEndAndTheFrameShowsPageOne) {
  Key(TitleKey, "x");
  double t = 12;
  int mismatches[26] = {}, finished = 0;
  for (char c = 'A'; c <= 'Z'; ++c) {
    Key(t, std::string(1, char(c + 32)));
    ClickDots(t + 0.5, c, 1, int(DotList(c - 'A' + 1).size() / 2));
    t += 0.5 + 2.5 * double(DotList(c - 'A' + 1).size() / 2) + 1;
    At(t - 0.3, [c, &mismatches, &finished] {
      finished += State.PuzzleFinished == 1 && State.CurrentLetter == c;
      for (int y = 23; y <= 307; ++y)
        for (int x = 28; x <= 429; ++x) mismatches[c - 'A'] += pixel(x, y, 0) != pixel(x - 27, y - 22, 1);
      mismatches[c - 'A'] += countColour(0, 27, 22, 430, 22) != 404;
    });
  }
  EXPECT_EQ(Run(t), 3);
  EXPECT_EQ(finished, 26);
  for (int c = 0; c < 26; ++c)
    EXPECT_EQ(mismatches[c], 0) << char('A' + c) << " (" << Damages[c % std::size(Damages)].first << ")";
}

// Each picture that cannot be shown is named once on standard error with what is wrong with it,
// also when it is asked for again (Clear shows the letter's picture anew); an intact one is not.
TEST_F(HostilePictures, EachDamagedPictureIsNamedOnceWithWhatIsWrong) {
  Key(TitleKey, "x");
  double t = 12;
  for (char c = 'A'; c <= 'K'; ++c) {  // one of each damage
    Key(t, std::string(1, char(c + 32)));
    ClickDots(t + 0.5, c, 1, int(DotList(c - 'A' + 1).size() / 2));
    t += 0.5 + 2.5 * double(DotList(c - 'A' + 1).size() / 2) + 1;
    Click(t - 0.5, Middle(ClearZone));
  }
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(Run(t), 3);
  const std::string said = ::testing::internal::GetCapturedStderr();
  const char* const faults[][2] = {{"bix.pcc", "cannot be read: No such file or directory"},
                                   {"startup.pcx", "is cut short"},
                                   {"A.pcc", "cannot be read: No such file or directory"},
                                   {"B.pcc", "is cut short"},
                                   {"C.pcc", "is not a 16-colour PCX picture"},
                                   {"D.pcc", "has lines shorter than its width"},
                                   {"E.pcc", "has no width or height"},
                                   {"F.pcc", "has lines shorter than its width"},
                                   {"G.pcc", "is not a 16-colour PCX picture"},
                                   {"H.pcc", "is empty"},
                                   {"I.pcc", "is not a regular file"},
                                   {"J.pcc", "is not a regular file"}};
  std::string expected;
  for (const auto& [name, fault] : faults) expected += std::string("zinnaby: the picture ") + name + " " + fault + "\n";
  EXPECT_EQ(said, expected);  // in the order they were asked for, K's intact picture not at all
}

// Every picture is copied over again and again while the program plays (what `cp` onto a
// picture or a stick pulled mid-read does): each one shows whole or not at all, and every
// puzzle still plays to its end.
TEST_F(ScenarioTest, PicturesRewrittenWhileTheyAreReadLeaveEveryPuzzlePlayable) {
  const fs::path folder = fs::temp_directory_path() / ("zinnaby-rewritten-" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::copy(ZINNABY_PICTURES_DIR, folder);
  ASSERT_EQ(chdir(folder.c_str()), 0);
  std::atomic<bool> done{false};
  // All letters at once: cut to nothing, then half written, then whole, then again.
  std::vector<std::vector<uint8_t>> letters;
  for (char c = 'A'; c <= 'Z'; ++c)
    letters.push_back(Read(fs::path(ZINNABY_PICTURES_DIR) / (std::string(1, c) + ".pcc")));
  std::thread copier([&] {
    std::vector<std::ofstream> out(letters.size());
    auto pause = [] { std::this_thread::sleep_for(std::chrono::microseconds(200)); };
    while (!done) {
      for (size_t i = 0; i < letters.size(); ++i)
        out[i] = std::ofstream(folder / (std::string(1, char('A' + i)) + ".pcc"), std::ios::binary | std::ios::trunc);
      pause();
      for (size_t i = 0; i < letters.size(); ++i)
        out[i].write(reinterpret_cast<const char*>(letters[i].data()), std::streamsize(letters[i].size() / 2)).flush();
      pause();
      for (size_t i = 0; i < letters.size(); ++i) {
        const size_t half = letters[i].size() / 2;
        out[i].write(reinterpret_cast<const char*>(letters[i].data() + half),
                     std::streamsize(letters[i].size() - half));
        out[i].close();
      }
      pause();
    }
  });
  Key(TitleKey, "x");
  double t = 12;
  int finished = 0;
  for (char c = 'A'; c <= 'Z'; ++c) {
    Key(t, std::string(1, char(c + 32)));
    ClickDots(t + 0.5, c, 1, int(DotList(c - 'A' + 1).size() / 2));
    t += 0.5 + 2.5 * double(DotList(c - 'A' + 1).size() / 2) + 1;
    At(t - 0.3, [c, &finished] { finished += State.PuzzleFinished == 1 && State.CurrentLetter == c; });
  }
  const int status = Run(t);
  done = true;
  copier.join();
  fs::remove_all(folder);
  EXPECT_EQ(status, 3);
  EXPECT_EQ(finished, 26);
}
