// SPDX-License-Identifier: GPL-3.0-or-later
// The tune notation: the program's two tunes, pitches, accidentals and blanks, settings that
// carry from one tune to the next, and the faults refused.
#include "platform/formats/tune.h"

#include <gtest/gtest.h>

TEST(TuneNotation, TheProgramsTwoTunes) {
  TuneSettings settings;
  const auto odd = parseTune("T180 o2 P2 P8 L8 GGG L2 E-", settings);
  ASSERT_EQ(odd.size(), 6u);
  EXPECT_EQ(odd[0].hz, 0);
  EXPECT_NEAR(odd[0].totalSeconds, 2.0 / 3, 1e-12);
  EXPECT_NEAR(odd[1].totalSeconds, 1.0 / 6, 1e-12);
  for (int i = 2; i < 5; ++i) {
    EXPECT_EQ(odd[i].hz, 392);
    EXPECT_NEAR(odd[i].totalSeconds, 1.0 / 6, 1e-12);
    EXPECT_NEAR(odd[i].soundSeconds, 7.0 / 48, 1e-12);
  }
  EXPECT_EQ(odd[5].hz, 311);
  EXPECT_NEAR(odd[5].totalSeconds, 2.0 / 3, 1e-12);
  const auto even = parseTune("T180 o2 P24 P8 L8 FFF L2 D", settings);
  EXPECT_EQ(even[2].hz, 349);
  EXPECT_EQ(even[5].hz, 294);
  EXPECT_NEAR(even[0].totalSeconds, 1.0 / 18, 1e-12);
}

TEST(TuneNotation, PitchCaseBlanksAndAccidentals) {
  TuneSettings settings;
  struct Case {
    const char* tune;
    int hz;
  } cases[] = {{"o2 c", 262},  {"O2A", 440},   {"o2 e-", 311}, {"o2 d#", 311},
               {"o2 c+", 277}, {"o6 b", 7902}, {"o0 c", 65},   {"o4 a", 1760}};
  for (const Case& c : cases) {
    const auto notes = parseTune(c.tune, settings);
    ASSERT_EQ(notes.size(), 1u) << c.tune;
    EXPECT_EQ(notes[0].hz, c.hz) << c.tune;
  }
}

TEST(TuneNotation, SettingsPersistFromOneTuneToTheNext) {
  TuneSettings settings;
  EXPECT_NEAR(parseTune("C", settings)[0].totalSeconds, 0.5, 1e-12);  // tempo 120, quarter
  parseTune("T240 L8 O3", settings);
  const auto notes = parseTune("C", settings);
  EXPECT_NEAR(notes[0].totalSeconds, 240.0 / (240 * 8), 1e-12);
  EXPECT_EQ(notes[0].hz, 523);
}

TEST(TuneNotation, FaultsAreRefused) {
  for (const char* bad : {"T31", "T256", "O7", "L0", "L65", "P", "X", "C-", "F-", "B#", "E+", "MN C", "T"}) {
    TuneSettings settings;
    EXPECT_THROW(parseTune(bad, settings), std::invalid_argument) << bad;
  }
}
