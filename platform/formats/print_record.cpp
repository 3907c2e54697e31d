// SPDX-License-Identifier: GPL-3.0-or-later
// The record's lines: a local time and its offset, read back into seconds since 1970 without the
// time zone, so that a record written in summer reads the same in winter.
#include "platform/formats/print_record.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace {

// Days from 1970-01-01 to the date (the proleptic Gregorian calendar).
long daysFromCivil(long year, long month, long day) {
  year -= month <= 2;
  const long era = (year >= 0 ? year : year - 399) / 400;
  const long yearOfEra = year - era * 400;
  const long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

bool readTime(const std::string& line, double& seconds) {
  int year, month, day, hour, minute, second, offsetHours, offsetMinutes, used = 0;
  char sign;
  if (std::sscanf(line.c_str(), "%4d-%2d-%2d %2d:%2d:%2d %c%2d%2d%n", &year, &month, &day, &hour, &minute, &second,
                  &sign, &offsetHours, &offsetMinutes, &used) != 9 ||
      used != int(line.size()) || (sign != '+' && sign != '-'))
    return false;
  if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60 || offsetHours > 14 ||
      offsetMinutes > 59)
    return false;
  const long offset = (sign == '-' ? -1 : 1) * (offsetHours * 3600L + offsetMinutes * 60L);
  seconds = double(daysFromCivil(year, month, day) * 86400 + hour * 3600L + minute * 60L + second - offset);
  return true;
}

}  // namespace

PrintRecord readPrintRecord(const std::string& text) {
  PrintRecord record;
  int number = 0;
  for (size_t start = 0; start < text.size(); ++number) {
    const size_t end = std::min(text.find('\n', start), text.size());
    std::string line = text.substr(start, end - start);
    start = end + 1;
    line = line.substr(0, line.find('#'));
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    if (line.find_first_not_of(' ') == std::string::npos) continue;
    double seconds = 0;
    if (readTime(line.substr(line.find_first_not_of(' ')), seconds))
      record.started.push_back(seconds);
    else if (record.damagedLine == 0)
      record.damagedLine = number + 1;
  }
  return record;
}

std::string printRecordText(const std::vector<double>& started) {
  std::string text = "# When each print of the last hour started, for Zinnaby's prints-per-hour.\n";
  for (double seconds : started) {
    const std::time_t when = std::time_t(std::floor(seconds));
    std::tm local{};
    char line[40];
    if (localtime_r(&when, &local) == nullptr ||
        std::strftime(line, sizeof line, "%Y-%m-%d %H:%M:%S %z\n", &local) == 0)
      continue;
    text += line;
  }
  return text;
}
