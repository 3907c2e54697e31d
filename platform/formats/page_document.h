// SPDX-License-Identifier: GPL-3.0-or-later
// The page a printer with a driver gets, laid out apart from any PDF or browser library. Either
// the whole screen in its colours, turned a quarter turn as the raster streams turn it (the
// screen's left edge along the top of the paper), with the page header's lines above it when the
// print had them; or a colouring sheet: the picture area alone, upright, in a thin frame, with
// its letter above it. Both at the 4:3 look, as large as the printable page allows.
#pragma once

#include <string>
#include <vector>

#include "platform/formats/shown_screen.h"

// A sheet of paper and the part of it a printer can print on, in points (1/72 inch).
struct Paper {
  double width, height;
  double left, top, right, bottom;  // margins
};

constexpr double PointsPerMillimetre = 72 / 25.4;
// A4 and US Letter with half-inch margins, for a page saved rather than printed.
constexpr Paper PaperA4{210 * PointsPerMillimetre, 297 * PointsPerMillimetre, 36, 36, 36, 36};
constexpr Paper PaperLetter{612, 792, 36, 36, 36, 36};

// One line of text, centred on x, its baseline at y, in points.
struct PageLine {
  std::string text;
  double x, baseline, size;
};

// A rectangle of screen pixels, its bounds included.
struct ScreenArea {
  int left, top, right, bottom;
};

struct PageDocument {
  double width = 0, height = 0;            // the paper, in points
  int columns = 0, rows = 0;               // the image's pixels
  std::vector<uint32_t> image;             // columns x rows 0xRRGGBB, row by row
  double imageX = 0, imageY = 0;           // the image's top left corner on the paper
  double imageWidth = 0, imageHeight = 0;  // its size there, at the 4:3 look
  double frame = 0;                        // the width of a black line just around the image; 0: none
  std::vector<PageLine> lines;             // the header lines, or the letter, above the image
};

// The page of this screen on this paper; `header` are the page header's lines (none: no header).
PageDocument makePageDocument(const ShownScreen& screen, const std::vector<std::string>& header, const Paper& paper);

// The colouring sheet of the picture in `area` of this screen, showing `letter` (and in a class
// the child's name after it), on this paper.
PageDocument makeColouringSheet(const ShownScreen& screen, const ScreenArea& area, char letter,
                                const std::string& child, const Paper& paper);

// Where screen pixel (x, y) lies in the turned image of a page of the whole screen.
inline int turnedIndex(int x, int y) { return x * ScreenHeight + (ScreenHeight - 1 - y); }
