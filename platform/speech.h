// SPDX-License-Identifier: GPL-3.0-or-later
// Words the program hands down for a child who cannot read the screen: a voice says them, a
// screen reader hears them. Neither is a step: they change nothing the program does and never
// hold it. A backend without a voice or a screen reader lets them pass.
#pragma once

#include <string>

struct SpokenWord {
  std::string language;  // the program's language: the voice that says it
  std::string text;      // as the voice is given it: "3", "c", "A", "light blue", "çift ve"
  // Said once the word before has ended instead of ending it.
  bool afterWordBefore = false;
  // The text is a letter, said by its name in the voice's language ("W": "double-u").
  bool letterName = false;
};

void say(const SpokenWord& word);                    // the voice says it
void tellScreenReader(const std::string& sentence);  // a screen reader hears it
