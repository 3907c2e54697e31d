// SPDX-License-Identifier: GPL-3.0-or-later
// The title picture's words in the program's language: the picture writes them in English, and
// in another language they are written over their boxes as the language has them, each line
// centred on the pixels its letters light, in its band of the box.
#include "platform/services.h"
#include "screens/screens.h"
#include "state/panel_layout.h"

namespace {

void WriteLine(const std::string& line, const Zone& band, int colour, int shadow) {
  const TextInk ink = textInk(line);
  const int shade = shadow < 0 ? 0 : 1;  // the shadow makes the lit pixels one wider and taller
  const int x = band.left + (band.right - band.left + 1 - (ink.right - ink.left + 1 + shade)) / 2 - ink.left;
  const int y = band.top + (band.bottom - band.top + 1 - (ink.bottom - ink.top + 1 + shade)) / 2 - ink.top;
  if (shadow >= 0) drawText(x + 1, y + 1, line, shadow);
  drawText(x, y, line, colour);
}

void Write(const TitleWords& words) {
  const std::string text = translated(words.english);
  if (text == words.english) return;
  const std::vector<std::string> lines = textLines(text, 80);
  fillBox(words.box.left, words.box.top, words.box.right, words.box.bottom, words.background);
  const int bands = int(lines.size()), height = words.box.bottom - words.box.top + 1;
  for (int k = 0; k < bands && k < 2; ++k) {
    const Zone band{words.box.left, words.box.top + height * k / bands, words.box.right,
                    words.box.top + height * (k + 1) / bands - 1};
    WriteLine(lines[size_t(k)], band, words.colours[k], words.shadow);
  }
}

}  // namespace

// Added: the title picture's words in the program's language; in English the picture is left as
// it is.
void WriteTitleWords() {
  for (const TitleWords* words : AllTitleWords) Write(*words);
}
