// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's puzzles and a class through the replay tool, with a pack the test makes: the dots
// where the dots file puts them, the finished puzzle showing the picture, a fill stopped by its
// lines, a letter the pack does not hold unchanged, every kind of damage named once, the zip
// form; the names screen by keys and clicks, each child's pictures in their own folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/desktop/png_file.h"
#include "platform/formats/colouring_page.h"
#include "puzzle/dot_lists.h"
#include "tests/support/png_reader.h"
#include "tests/support/scene_pictures.h"
#include "tests/tools/replay_runner.h"

using namespace platform;

namespace fs = std::filesystem;

namespace {

void WritePicture(const std::string& path, const RgbPicture& p) {
  std::vector<uint32_t> rgb(size_t(p.width) * p.height);
  for (size_t i = 0; i < rgb.size(); ++i)
    rgb[i] = uint32_t(p.rgb[3 * i]) << 16 | p.rgb[3 * i + 1] << 8 | p.rgb[3 * i + 2];
  ASSERT_TRUE(writePng(path, p.width, p.height, rgb));
}

// A pack of a grey scan for C (the cat's head, its dots round it) and damaged files for others.
std::string MakePack() {
  const std::string pack = fs::absolute(TestFileName() + "-pack").string();
  fs::remove_all(pack);
  fs::create_directories(pack);
  WritePicture(pack + "/C.png", scene::GreyScan(600, 750));
  std::ofstream(pack + "/C.dots") << "# round the head\n300 250\n450 412\n300 575\n150 412\n";
  fs::copy_file(pack + "/C.png", pack + "/D.png");
  std::ofstream(pack + "/D.dots") << "10 10\n";  // too few
  fs::copy_file(pack + "/C.png", pack + "/E.png");
  std::ofstream(pack + "/E.dots") << "10 10\n600 20\n";  // out of the picture
  std::ofstream(pack + "/F.png") << "not a picture";
  std::ofstream(pack + "/F.dots") << "10 10\n20 20\n";
  std::ofstream(pack + "/G.dots") << "10 10\n20 20\n";  // no picture
  return pack;
}

std::vector<int> DotTable(const std::string& state) {
  std::vector<int> table;
  std::istringstream in(Field(state, "DotTable"));
  for (int v; in >> v;) table.push_back(v);
  return table;
}

const std::string Start = "wait 10.5\nkey space\nwait 0.3\n";

TEST(TeacherPuzzles, PlayedAsTheFilesSayAndDamageNamedOnce) {
  const std::string pack = MakePack();
  ASSERT_EQ(Replay(Start + "key c\nstate c.txt\nkey b\nstate b.txt\nkey d\nkey e\nkey f\nkey g\nkey d\nkey f\n",
                   "--puzzles " + pack),
            3);
  // The picture is 600 x 750: shown 313 x 285 at the 4:3 look, 44 pixels into the area; a dot
  // where it shows its pixel, less the hit square's corner.
  const std::vector<int> c = DotTable(Slurp("c.txt"));
  const PictureFit fit = fitPicture(600, 750, 402, 285, (3.0 / 350) / (4.0 / 640));
  ASSERT_EQ(fit.left, 44);
  const std::vector<int> expected = {28 + fit.screenX(300) - 4, 23 + fit.screenY(250) - 4};
  EXPECT_EQ(std::vector<int>(c.begin() + 1, c.begin() + 3), expected);
  EXPECT_EQ(c[9], 0) << "four dots";
  // B is not in the pack: its own dots.
  const std::vector<int> b = DotTable(Slurp("b.txt"));
  const auto& own = DotList(2);
  EXPECT_TRUE(std::equal(own.begin(), own.end(), b.begin() + 1));
  const std::string said = Messages();
  for (const char* line : {"D.dots has fewer than 2 dots; D keeps its own puzzle",
                           "E.dots: dot 2 (600 20) is outside the picture, which is 600 x 750 pixels; E keeps",
                           "F.png is not a PNG picture; F keeps its own puzzle",
                           "G.dots has no G.png beside it; G keeps its own puzzle"}) {
    const size_t at = said.find(line);
    EXPECT_NE(at, std::string::npos) << line << "\n" << said;
    EXPECT_EQ(said.find(line, at + 1), std::string::npos) << "told twice: " << line;
  }
}

// The four dots of C joined in turn, then a fill inside the head: the picture is shown, and the
// fill stays inside the head's outline.
TEST(TeacherPuzzles, AFinishedPuzzleShowsThePictureAndItsLinesStopAFill) {
  const std::string pack = MakePack();
  ASSERT_EQ(Replay(Start + "key c\nstate c.txt\n", "--puzzles " + pack, "-dots"), 3);
  const std::vector<int> t = DotTable(Slurp("c.txt"));
  std::string script = Start + "key c\nclick 505 145\n";  // the green crayon
  for (int k = 0; k < 4; ++k)
    script += "click " + std::to_string(t[2 * k + 1] + 4) + " " + std::to_string(t[2 * k + 2] + 4) + "\nwait 2.5\n";
  script += "shot done.png\nclick 229 140\nwait 0.5\nshot filled.png\n";
  ASSERT_EQ(Replay(script, "--puzzles " + pack), 3);
  int w = 0, h = 0;
  const std::vector<uint32_t> done = ReadPng("done.png", w, h), filled = ReadPng("filled.png", w, h);
  EXPECT_EQ(done[140 * 640 + 229], 0xFFFFFFu) << "the head is white paper";
  EXPECT_NE(filled[140 * 640 + 229], 0xFFFFFFu) << "the fill coloured the head";
  EXPECT_EQ(filled[30 * 640 + 40], 0xFFFFFFu) << "the fill stayed inside the head's outline";
}

TEST(TeacherPuzzles, AZipOfTheFolderIsReadAsTheFolder) {
  const std::string pack = MakePack();
  const std::string zip = fs::absolute(TestFileName() + ".zip").string();
  fs::remove(zip);
  ASSERT_EQ(std::system(("cd " + fs::path(pack).parent_path().string() + " && zip -q -r " + zip + " " +
                         fs::path(pack).filename().string())
                            .c_str()),
            0);
  ASSERT_EQ(Replay(Start + "key c\nstate zip.txt\nkey d\n", "--puzzles " + zip, "-zip"), 3);
  ASSERT_EQ(Replay(Start + "key c\nstate folder.txt\n", "--puzzles " + pack, "-folder"), 3);
  EXPECT_EQ(Field(Slurp("zip.txt"), "DotTable"), Field(Slurp("folder.txt"), "DotTable"));
  EXPECT_NE(Messages("-zip").find("D.dots has fewer than 2 dots"), std::string::npos);
}

TEST(Class, NamesChosenByKeyAndClickEachChildKeepsTheirOwnPictures) {
  // A's puzzle of two dots from a pack, so that a child finishes and colours it in a moment.
  const std::string pack = MakePack();
  fs::copy_file(pack + "/C.png", pack + "/A.png");
  std::ofstream(pack + "/A.dots") << "300 250\n450 412\n";
  ASSERT_EQ(Replay(Start + "state a.txt\n", "--puzzles " + pack, "-dots"), 3);
  const std::vector<int> t = DotTable(Slurp("a.txt"));
  const std::string gallery = fs::absolute(TestFileName() + "-gallery").string();
  fs::remove_all(gallery);
  // Ben by his number key joins A's dots, the last click colouring; Exit leads back to the
  // names; Ana by a click on her button does the same; the names screen's Exit ends.
  std::string colour = "key space\nwait 0.3\n";
  for (int k = 0; k < 2; ++k)
    colour += "click " + std::to_string(t[2 * k + 1] + 4) + " " + std::to_string(t[2 * k + 2] + 4) + "\nwait 2.5\n";
  colour += "click 505 145\nclick 229 140\nwait 0.3\n";  // the green crayon, then a fill of the shown picture
  const std::string script = "wait 10.5\nshot names.png\nkey 2\nwait 0.3\n" + colour +
                             "key esc\nwait 0.5\nshot back.png\nclick 110 70\nwait 0.3\n" + colour +
                             "key esc\nwait 0.5\nkey esc\nwait 0.5\nkey space\n";
  ASSERT_EQ(Replay(script, "--puzzles " + pack + " --gallery " + gallery + " --children \"Ana, Ben, ../up, Ben\""), 0);
  int w = 0, h = 0;
  EXPECT_EQ(ReadPng("names.png", w, h), ReadPng("back.png", w, h)) << "Exit led back to the names";
  for (const std::string child : {"Ana", "Ben"}) {
    int kept = 0;
    std::error_code error;
    for (const auto& file : fs::directory_iterator(gallery + "/" + child, error))
      kept += file.path().extension() == ".png";
    EXPECT_EQ(kept, 1) << child;
  }
  const std::string said = Messages();
  EXPECT_NE(said.find("\"../up\" cannot name a folder of pictures; it is left out"), std::string::npos) << said;
  EXPECT_NE(said.find("\"Ben\" is there twice; the second is left out"), std::string::npos) << said;
}

}  // namespace
