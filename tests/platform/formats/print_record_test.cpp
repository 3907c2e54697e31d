// SPDX-License-Identifier: GPL-3.0-or-later
// The record of prints: local times with their offsets read back into the same moments, in any
// time zone, the lines it cannot read named by the first of them.
#include "platform/formats/print_record.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

TEST(PrintRecord, EachLineIsTheMomentItsOffsetSays) {
  const struct {
    const char* text;
    std::vector<double> started;
    int damagedLine;
  } cases[] = {
      {"2025-06-01 14:03:22 +0200\n", {1748779402}, 0},
      {"2025-06-01 07:33:22 -0430\n", {1748779402}, 0},
      {"# a comment\n\n2025-01-01 00:59:59 +0100\r\n2000-02-29 05:30:00 +0000  # leap day\n",
       {1735689599, 951802200},
       0},
      {"2025-06-01 14:03:22 +0200\nsoon\n2025-06-01 14:03:22 +0200\n", {1748779402, 1748779402}, 2},
      {"2025-13-01 10:00:00 +0000\n2025-06-01 10:00 +0000\n2025-06-01 10:00:00\n2025-06-01 10:00:00 +0000 x\n", {}, 1},
      {"", {}, 0},
  };
  for (const auto& c : cases) {
    const PrintRecord record = readPrintRecord(c.text);
    EXPECT_EQ(record.started, c.started) << c.text;
    EXPECT_EQ(record.damagedLine, c.damagedLine) << c.text;
  }
}

// Written in whatever zone the machine keeps, a record reads back to the same moments.
TEST(PrintRecord, WrittenInAnyTimeZoneItReadsBackTheSame) {
  const std::vector<double> started = {1748779402, 1748779402 + 3599, 1735689599};
  const char* zone = std::getenv("TZ");
  const std::string before = zone ? zone : "";
  for (const char* tz : {"UTC", "Europe/Warsaw", "America/St_Johns", "Asia/Kathmandu"}) {
    setenv("TZ", tz, 1);
    tzset();
    const std::string text = printRecordText(started);
    EXPECT_EQ(text.rfind("# ", 0), 0u) << "a person reading it is told what it is: " << text;
    EXPECT_EQ(readPrintRecord(text).started, started) << tz << ":\n" << text;
  }
  setenv("TZ", "Europe/Warsaw", 1);
  tzset();
  EXPECT_NE(printRecordText({1748779402}).find("\n2025-06-01 14:03:22 +0200\n"), std::string::npos);
  if (zone)
    setenv("TZ", before.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

}  // namespace
