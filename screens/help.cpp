// The help box: a framed panel of instructions over the picture area. It keeps what it covers
// in a buffer of its own, because F1 can open it over another box that uses AreaSave.
#include "platform/services.h"
#include "screens/screens.h"
#include "state/program_state.h"

namespace {

std::string Framed(int leadingBlanks, const std::string& text) {
  std::string inner = std::string(leadingBlanks, ' ') + text;
  inner.resize(47, ' ');
  return "\xBA" + inner + "\xBA";
}

}  // namespace

const std::vector<std::string>& HelpText() {
  static const std::vector<std::string> lines = {
      "\xC9" + std::string(47, '\xCD') + "\xBB",
      Framed(11, "Zinnaby - Version 3.0"),
      Framed(47, ""),
      Framed(4, "F1 =Help   F2 =Sound Off/On  Esc = Exit"),
      Framed(1, "Change Letter =Left Mouse Click on Red Arrow"),
      Framed(16, "or Select from Keyboard"),
      Framed(1, "Change ABC/123 =Left Mouse Click on ABC/123"),
      Framed(16, "Reselect Letter"),
      Framed(1, "Change Paint Color =Left Mouse Click on"),
      Framed(21, "Color Crayon"),
      Framed(1, "Draw =Left Mouse Click on Pencil - First"),
      Framed(7, "Left Mouse Click on picture starts the"),
      Framed(7, "line, second Left Mouse Click stops"),
      Framed(7, "the line. De-select Left Mouse Click"),
      Framed(7, "on Pencil"),
      Framed(1, "Print =Left Mouse Click on Print"),
      Framed(1, "About =Left Mouse Click on Uncle Ivo's"),
      Framed(28, "Zinnaby"),
      "\xC8" + std::string(47, '\xCD') + "\xBC",
  };
  return lines;
}

// Changed: the help box puts back what it covered even when it opened over another box.
void ShowHelp() {
  mouseHide();
  saveBlock(AreaLeft, AreaTop, AreaRight, AreaBottom, State.HelpSave);
  fillBox(AreaLeft, AreaTop, AreaRight, AreaBottom, 15);
  const auto& lines = HelpText();
  for (size_t k = 1; k <= lines.size(); ++k) printAt(double(k + 2), 5, lines[k - 1]);
  mouseShow();
  WaitClickOrKey();
  mouseHide();
  restoreBlock(AreaLeft, AreaTop, State.HelpSave, BlockCopy);
  mouseShow();
}
