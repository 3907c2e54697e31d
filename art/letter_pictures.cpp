// SPDX-License-Identifier: GPL-3.0-or-later
// Dispatches a letter to its picture.
#include "art/art.h"
#include "art/letters.h"

void DrawLetterPicture(char letter) {
  static void (*const pictures[26])() = {DrawA, DrawB, DrawC, DrawD, DrawE, DrawF, DrawG, DrawH, DrawI,
                                         DrawJ, DrawK, DrawL, DrawM, DrawN, DrawO, DrawP, DrawQ, DrawR,
                                         DrawS, DrawT, DrawU, DrawV, DrawW, DrawX, DrawY, DrawZ};
  pictures[letter - 'A']();
}
