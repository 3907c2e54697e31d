// The program with damaged picture files plays every puzzle to the end; a picture that cannot
// be shown leaves page 1 as it was, and that is what the frame then shows.
#include <filesystem>
#include <fstream>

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
    for (const char* name : {"bix.pcc", "startup.pcx"}) Damages[i++ % 10].second(folder / name, Read(good / name));
    for (char c = 'A'; c <= 'Z'; ++c) {
      const std::string name = std::string(1, c) + ".pcc";
      Damages[(c - 'A') % 10].second(folder / name, Read(good / name));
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
  for (int c = 0; c < 26; ++c) EXPECT_EQ(mismatches[c], 0) << char('A' + c) << " (" << Damages[c % 10].first << ")";
}
