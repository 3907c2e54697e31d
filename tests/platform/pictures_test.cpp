// SPDX-License-Identifier: GPL-3.0-or-later
// The picture kit: its six steps with their statuses, damaged files and files rewritten while read.
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/formats/pcx.h"
#include "tests/support/machine_fixture.h"
#include "tests/support/picture_files.h"
#include "tests/support/wait.h"

using picture_files::pattern;
using picture_files::writeFile;

class PictureKitTest : public MachineTest {};

TEST_F(PictureKitTest, ShowsAtTheTopLeftOfThePageAndSetsThePalette) {
  const auto pixels = pattern(50, 30);
  PcxPalette palette = standardPcxPalette();
  palette[3 * 1 + 2] = 0x80;  // colour 1's blue: a level of 80h counts as none
  palette[3 * 2 + 0] = 0x55;  // colour 2 gains a third of red
  writeFile("small.pcx", encodePcx(50, 30, pixels.data(), palette));
  fillBox(0, 0, 639, 349, 9);
  showPicture("small.pcx", 1);
  EXPECT_EQ(Kit.HeaderStatus, KitOk);
  EXPECT_EQ(Kit.ShowStatus, KitOk);
  EXPECT_EQ(Kit.KitStatus, KitOk);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 50; ++x) ASSERT_EQ(pixel(x, y, 1), pixels[y * 50 + x]);
  EXPECT_EQ(pixel(50, 0, 1), 0);   // outside the picture: untouched
  EXPECT_EQ(pixel(10, 10, 0), 9);  // the other page too
  EXPECT_EQ(colourRgb(1), 0x000000u);
  EXPECT_EQ(colourRgb(2), 0x55AA00u);
  EXPECT_EQ(Kit.PictureHeader[16], 0);
}

TEST_F(PictureKitTest, TheStandardLevelsGiveTheStandardColours) {
  const auto pixels = pattern(8, 1);
  writeFile("std.pcx", encodePcx(8, 1, pixels.data(), standardPcxPalette()));
  display.paletteRegisters.fill(0);
  showPicture("std.pcx", 0);
  EXPECT_EQ(display.paletteRegisters, StandardPalette);
}

TEST_F(PictureKitTest, FailuresLeaveThePageAndPaletteAsTheyWere) {
  const auto pixels = pattern(20, 10);
  auto notPcx = encodePcx(20, 10, pixels.data(), standardPcxPalette());
  notPcx[0] = 0;
  notPcx[16] = 0xFF;  // colour 0 would become red
  writeFile("notpcx.pcc", notPcx);
  writeFile("empty.pcc", {});
  writeFile("tiny.pcc", std::vector<uint8_t>(63, 10));
  auto truncated = encodePcx(20, 10, pixels.data(), standardPcxPalette());
  truncated.resize(truncated.size() / 2);
  writeFile("cut.pcc", truncated);
  std::filesystem::create_directories("folder.pcc");
  std::filesystem::remove("fifo.pcc");
  ASSERT_EQ(mkfifo("fifo.pcc", 0600), 0);  // nobody writes to it: opening it must not wait
  struct Case {
    const char* file;
    int16_t header, show;
    bool paletteChanges;
  } cases[] = {
      {"missing.pcc", KitNoFile, KitNoFile, false}, {"empty.pcc", KitNoFile, KitBadFile, false},
      {"tiny.pcc", KitNoFile, KitBadFile, false},   {"folder.pcc", KitNoFile, KitNoFile, false},
      {"cut.pcc", KitOk, KitBadFile, false},        {"notpcx.pcc", KitOk, KitBadFile, true},
      {"fifo.pcc", KitNoFile, KitNoFile, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    resetDisplay();
    display.graphicsMode = true;
    fillBox(0, 0, 639, 349, 9);
    showPicture(c.file, 0);
    EXPECT_EQ(Kit.HeaderStatus, c.header);
    EXPECT_EQ(Kit.ShowStatus, c.show);
    EXPECT_EQ(Kit.KitStatus, c.show);
    EXPECT_EQ(countColour(9, 0, 0, 639, 349), 640 * 350);
    EXPECT_EQ(display.paletteRegisters[0] != 0, c.paletteChanges);
  }
}

// What `cp new.pcc A.pcc` does while the program reads A.pcc, over and over: the file is cut to
// nothing, then written again slowly. Each showing gives the whole picture or a failed one.
TEST_F(PictureKitTest, AFileRewrittenWhileItIsReadNeverBreaksTheProgram) {
  const auto pixels = pattern(403, 287);
  const auto file = encodePcx(403, 287, pixels.data(), standardPcxPalette());
  writeFile("moving.pcc", file);
  std::atomic<bool> done{false};
  std::thread copier([&] {
    while (!done) {
      std::ofstream out("moving.pcc", std::ios::binary | std::ios::trunc);
      for (size_t at = 0; at < file.size(); at += 4096) {
        std::this_thread::sleep_for(std::chrono::microseconds(50));
        out.write(reinterpret_cast<const char*>(file.data() + at),
                  std::streamsize(std::min<size_t>(4096, file.size() - at)));
        out.flush();
      }
    }
  });
  // At least 1500 showings, and on until one has met a file cut short (the copier may be slow
  // to start on a busy machine).
  int whole = 0, failed = 0, wrong = 0, shown = 0;
  const auto end = std::chrono::steady_clock::now() + HangLimit;
  for (; shown < 1500 || (failed == 0 && std::chrono::steady_clock::now() < end); ++shown) {
    display.pages[1].fill(9);
    showPicture("moving.pcc", 1);
    if (Kit.ShowStatus != KitOk) {
      failed += countColour(9, 0, 0, 639, 349, 1) == 640 * 350;
      continue;
    }
    ++whole;
    for (int y = 0; y < 287; y += 7)
      wrong +=
          !std::equal(pixels.begin() + y * 403, pixels.begin() + (y + 1) * 403, &display.pages[1][y * ScreenWidth]);
  }
  done = true;
  copier.join();
  EXPECT_EQ(whole + failed, shown) << "a failed picture leaves the page as it was";
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(failed, 0) << "the reads never met a file cut short: the test proves nothing";
}

TEST_F(PictureKitTest, InitKnowsOnlyTheSixteenColourDisplay) {
  initPictureKit(1, 5, 640, 350);
  EXPECT_EQ(Kit.KitAllocStatus, KitOk);
  EXPECT_EQ(Kit.KitStatus, KitOk);
  initPictureKit(1, 7, 640, 350);
  EXPECT_EQ(Kit.KitAllocStatus, KitBadDisplay);
  EXPECT_EQ(Kit.KitStatus, KitBadDisplay);
}
