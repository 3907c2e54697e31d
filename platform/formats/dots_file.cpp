// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing a dots file. A line holds two whole numbers and nothing else; anything
// else is a fault named with its line, so a teacher finds the typing slip at once.
#include "platform/formats/dots_file.h"

#include <cctype>
#include <sstream>

namespace {

bool wholeNumber(const std::string& word, int& to) {
  if (word.empty() || word.size() > 6) return false;
  for (char c : word)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  to = std::stoi(word);
  return true;
}

}  // namespace

std::optional<std::vector<PicturePoint>> readDots(const std::string& text, std::string* fault) {
  std::vector<PicturePoint> dots;
  std::istringstream lines(text);
  int number = 0;
  auto failed = [&](const std::string& why) {
    if (fault) *fault = why;
    return std::nullopt;
  };
  for (std::string line; std::getline(lines, line);) {
    ++number;
    if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);  // a byte-order mark
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::string x, y, more;
    if (!(words >> x)) continue;
    PicturePoint dot{};
    if (!(words >> y) || (words >> more) || !wholeNumber(x, dot.x) || !wholeNumber(y, dot.y))
      return failed("line " + std::to_string(number) + " is not \"x y\", two whole numbers");
    if (dots.size() == MostDots) return failed("has more than " + std::to_string(MostDots) + " dots");
    dots.push_back(dot);
  }
  if (dots.size() < FewestDots) return failed("has fewer than " + std::to_string(FewestDots) + " dots");
  if (fault) fault->clear();
  return dots;
}

std::string writeDots(const std::vector<PicturePoint>& dots, const std::string& heading) {
  std::string text = heading.empty() ? "" : "# " + heading + "\n";
  for (const PicturePoint& dot : dots) text += std::to_string(dot.x) + " " + std::to_string(dot.y) + "\n";
  return text;
}
