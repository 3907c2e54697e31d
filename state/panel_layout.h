// SPDX-License-Identifier: GPL-3.0-or-later
// The control panel and the frame as the program knows them: the click zones, the crayon bands,
// the indicators' seed points and lines, the frame around the picture area, and the title's
// words with their boxes. The dispatcher tests these and the title picture's generator draws each
// control inside them, from the same names, so a control cannot move without its artwork.
#pragma once

#include "platform/translation.h"

// A rectangle of screen pixels, its bounds included.
struct Zone {
  int left, top, right, bottom;
};

constexpr bool InZone(const Zone& zone, int x, int y) {
  return x >= zone.left && x <= zone.right && y >= zone.top && y <= zone.bottom;
}

// A screen pixel where an indicator's flood fill starts; it lies in a region outlined in black.
struct Seed {
  int x, y;
  constexpr bool operator==(const Seed&) const = default;
};

// The picture area and the black frame line around it, drawn by the program over the title.
constexpr int AreaLeft = 28, AreaRight = 429, AreaTop = 23, AreaBottom = 307;
constexpr Zone PictureArea{AreaLeft, AreaTop, AreaRight, AreaBottom};
constexpr Zone Frame{AreaLeft - 1, AreaTop - 1, AreaRight + 1, AreaBottom + 1};
// The 8 x 14 text cells wholly inside it, where a box's text may go: rows 3..22, columns 5..53.
constexpr int AreaTopRow = 3, AreaBottomRow = 22, AreaLeftColumn = 5, AreaColumns = 49;
// A letter picture's block (0,0)-(402,286) is copied with its corner on the frame's corner; the
// frame line drawn again afterwards covers its top row, left column and bottom row.
constexpr int LetterPictureWidth = 403, LetterPictureHeight = 287;

// The grey board the panel's controls are drawn on.
constexpr Zone PanelBoard{440, 15, 635, 340};

// The zones in the order DispatchClick tests them (the picture area lies between 123 and undo).
constexpr Zone ExitZone{479, 304, 617, 326};
constexpr Zone PreviousLetterZone{477, 274, 526, 296};
constexpr Zone NextLetterZone{570, 274, 616, 296};
constexpr Zone LetterDisplayZone{533, 274, 563, 296};
constexpr Zone PencilZone{517, 261, 571, 267};
constexpr Zone AboutZone{449, 21, 623, 81};
constexpr Zone AbcZone{183, 320, 244, 334};
constexpr Zone NumbersZone{247, 320, 308, 334};
constexpr Zone UndoZone{488, 120, 539, 132};
constexpr Zone ClearZone{540, 120, 591, 132};
constexpr Zone PrintZone{476, 97, 616, 113};

// The two crayon columns and the seven bands across them; the colour depends on the band alone,
// and a y between two bands chooses nothing.
struct CrayonColumn {
  Zone zone;
  int firstColour;  // the colour of the top band
};
constexpr CrayonColumn CrayonColumns[2] = {{{488, 142, 535, 256}, 2}, {{548, 142, 596, 256}, 9}};
struct Band {
  int top, bottom;
};
constexpr Band CrayonBands[7] = {{142, 148}, {160, 166}, {177, 184}, {195, 202}, {213, 220}, {231, 238}, {249, 256}};

// The text cell where the current letter is printed, between the two arrows.
constexpr int LetterDisplayRow = 21, LetterDisplayColumn = 69;

// The colour indicator: the region flooded with the crayon colour after every click.
constexpr Seed ColourIndicator{538, 137};

// The pencil indicator: two lines along the pencil and its tip, red when on, black and brown off.
constexpr int PencilLineLeft = 523, PencilLineRight = 559;
constexpr int PencilLineRows[2] = {263, 265};
constexpr Seed PencilTip{567, 262};
constexpr int PencilOnColour = 12, PencilOffLines = 0, PencilOffTip = 6;

// The label-style indicator: the chosen button's background in yellow, the other's in white.
// The ABC button's background and the holes of its A and B are separate regions.
constexpr Seed AbcSeeds[4] = {{196, 326}, {209, 324}, {208, 329}, {183, 320}};
constexpr Seed NumbersSeed{247, 320};
constexpr int ChosenColour = 14, NotChosenColour = 15;

// The words the title picture writes, in English: in another language the program writes them
// over their boxes as the language has them. Each box is a plain part of the picture, all of it
// the box's colour but for the English words, a pixel clear of any line; a translation is
// centred in it, and must fit it.
struct TitleWords {
  const char* english;  // the sign's two lines with a line end between them
  Zone box;
  int background;
  int colours[2];  // the first line's and the second's
  int shadow;      // the colour of a copy a pixel down and to the right, behind; -1 for none
};
// clang-format off
// TRANSLATORS: on the title screen until a key is pressed; at most 49 characters.
constexpr TitleWords StartWords{translatable("Press any key to start"), {29, 276, 428, 293}, 0, {14, 14}, 4};
// TRANSLATORS: on Uncle Ivo's picture, which opens the about box: two lines of at most 13
// characters, the second in yellow.
constexpr TitleWords SignWords{translatable("Uncle Ivo's\nZinnaby"), {511, 27, 616, 60}, 1, {15, 14}, 0};
// TRANSLATORS: the control that prints the picture; at most 13 characters.
constexpr TitleWords PrintWords{translatable("Print"), {512, 98, 614, 112}, 11, {0, 0}, -1};
// TRANSLATORS: the control that takes back the last colouring; at most 6 characters, and not a
// capital with a mark above together with a letter below the line (Å and g).
constexpr TitleWords UndoWords{translatable("Undo"), {490, 121, 536, 131}, 14, {0, 0}, -1};
// TRANSLATORS: the control that makes the picture white again; at most 6 characters, and not
// a capital with a mark above together with a letter below the line (Å and g).
constexpr TitleWords ClearWords{translatable("Clear"), {543, 121, 589, 131}, 12, {0, 0}, -1};
// TRANSLATORS: the control that ends Zinnaby; at most 13 characters.
constexpr TitleWords ExitWords{translatable("Exit"), {508, 306, 614, 324}, 10, {0, 0}, -1};
// clang-format on
constexpr const TitleWords* AllTitleWords[] = {&StartWords, &SignWords,  &PrintWords,
                                               &UndoWords,  &ClearWords, &ExitWords};

// The middle pixel of a zone, where keyboard play puts the pointer on a control.
constexpr Seed Middle(const Zone& zone) { return {(zone.left + zone.right) / 2, (zone.top + zone.bottom) / 2}; }

// The middle of crayon band b (0-6) of a column.
constexpr Seed CrayonPoint(int column, int band) {
  return {Middle(CrayonColumns[column].zone).x, (CrayonBands[band].top + CrayonBands[band].bottom) / 2};
}
