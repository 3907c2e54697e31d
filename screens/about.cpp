// The about box: the credits over the picture area, the author's name in light red and a thick
// blue band around the text block.
#include "platform/services.h"
#include "screens/screens.h"
#include "state/program_state.h"

namespace {

std::string Padded(int leadingBlanks, const std::string& text, size_t width) {
  std::string line = std::string(leadingBlanks, ' ') + text;
  line.resize(width, ' ');
  return line;
}

// One seed on each connected stroke of the name as the screen font draws it (row 7, columns 25-34).
constexpr int NameSeeds[11][2] = {{270, 93}, {261, 93}, {233, 91}, {243, 90}, {254, 94}, {195, 91},
                                  {214, 92}, {201, 91}, {227, 89}, {211, 93}, {266, 93}};

}  // namespace

void ShowAbout() {
  mouseHide();
  saveBlock(AreaLeft, AreaTop, AreaRight, AreaBottom, State.AreaSave);
  fillBox(AreaLeft, AreaTop, AreaRight, AreaBottom, 15);
  printAt(5, 17, Padded(9, "Zinnaby", 27));
  printAt(6, 17, Padded(1, "Version 3.0 is written by", 27));
  printAt(7, 17, Padded(8, "Ivo Pardle", 27));
  for (int row = 8; row <= 14; ++row) printAt(row, 17, std::string(27, ' '));
  printAt(18, 10, Padded(2, "Join the dots, then colour them in!", 39));
  printAt(21, 10, Padded(2, "Press any Key or Click Mouse Button", 39));
  for (const auto& seed : NameSeeds) floodFill(seed[0], seed[1], 12, 0);
  drawBox(124, 52, 347, 199, 9);
  drawBox(128, 56, 343, 195, 9);
  floodFill(125, 53, 9, 9);
  mouseShow();
  WaitClickOrKey();
  mouseHide();
  restoreBlock(AreaLeft, AreaTop, State.AreaSave, BlockCopy);
  mouseShow();
}
