// SPDX-License-Identifier: GPL-3.0-or-later
// The help box: a framed panel of instructions over the picture area. It keeps what it covers
// in a buffer of its own, because F1 can open it over another box that uses AreaSave.
#include "platform/services.h"
#include "screens/screens.h"
#include "state/program_state.h"

namespace {

constexpr int Inner = AreaColumns - 2;                         // cells inside the frame
constexpr int MostLines = AreaBottomRow - AreaTopRow + 1 - 2;  // lines inside it

std::string Framed(const std::string& line) { return "║" + paddedText(0, line, Inner) + "║"; }

std::string Border(const char* left, const char* right) {
  std::string line = left;
  for (int i = 0; i < Inner; ++i) line += "═";
  return line + right;
}

}  // namespace

std::vector<std::string> HelpText() {
  // TRANSLATORS: the help box as it shows, frame left out: at most 47 characters a line and 18
  // lines; the blanks at the start of a line place it. Name Print and Exit with the panel's own
  // words for them.
  std::vector<std::string> inner = textLines(translated("           Zinnaby - Version 3.0\n"
                                                        "\n"
                                                        "    F1 =Help   F2 =Sound Off/On  Esc = Exit\n"
                                                        " Change Letter =Left Mouse Click on Red Arrow\n"
                                                        "                or Select from Keyboard\n"
                                                        " Change ABC/123 =Left Mouse Click on ABC/123\n"
                                                        "                Reselect Letter\n"
                                                        " Change Paint Color =Left Mouse Click on\n"
                                                        "                     Color Crayon\n"
                                                        " Draw =Left Mouse Click on Pencil - First\n"
                                                        "       Left Mouse Click on picture starts the\n"
                                                        "       line, second Left Mouse Click stops\n"
                                                        "       the line. De-select Left Mouse Click\n"
                                                        "       on Pencil\n"
                                                        " Print =Left Mouse Click on Print\n"
                                                        " About =Left Mouse Click on Uncle Ivo's\n"
                                                        "                            Zinnaby"),
                                             Inner);
  if (inner.size() > MostLines) inner.resize(MostLines);
  std::vector<std::string> lines = {Border("╔", "╗")};
  for (const std::string& line : inner) lines.push_back(Framed(line));
  lines.push_back(Border("╚", "╝"));
  return lines;
}

// Changed: the help box puts back what it covered even when it opened over another box.
void ShowHelp() {
  mouseHide();
  saveBlock(AreaLeft, AreaTop, AreaRight, AreaBottom, State.HelpSave);
  fillBox(AreaLeft, AreaTop, AreaRight, AreaBottom, 15);
  const auto& lines = HelpText();
  for (size_t k = 0; k < lines.size(); ++k) printAt(double(AreaTopRow + k), AreaLeftColumn, lines[k]);
  mouseShow();
  WaitClickOrKey();
  mouseHide();
  restoreBlock(AreaLeft, AreaTop, State.HelpSave, BlockCopy);
  mouseShow();
}
