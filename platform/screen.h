// SPDX-License-Identifier: GPL-3.0-or-later
// The screen services: two 640 x 350 pages of colour numbers 0-15, a 16-entry palette,
// drawing, saved pixel blocks and text in 8 x 14 cells. All drawing goes to the active page.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/formats/shown_screen.h"  // ScreenWidth, ScreenHeight

// A saved rectangle of pixels with a storage capacity fixed when it is created.
class PixelBlock {
 public:
  PixelBlock() = default;
  explicit PixelBlock(size_t capacityBytes);
  int width() const { return width_; }
  int height() const { return height_; }
  // Bytes a block of this size needs: two counts and four bit-planes per row.
  static size_t bytesNeeded(int width, int height);

 private:
  friend void saveBlock(double, double, double, double, PixelBlock&);
  friend void restoreBlock(double, double, const PixelBlock&, int);
  size_t capacity_ = 0;
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> pixels_;
};

enum BlockMode { BlockCopy = 0, BlockInverse = 1 };

void initScreen();                                                            // mode set: pages black, palette initial
void setPages(double active, double visible);                                 // selects the active and visible page
void clearScreen();                                                           // active page black, cursor to 1,1
void drawLine(double x1, double y1, double x2, double y2, double colour);     // both ends included
void drawBox(double x1, double y1, double x2, double y2, double colour);      // rectangle outline
void fillBox(double x1, double y1, double x2, double y2, double colour);      // whole rectangle
void drawCircle(double cx, double cy, double radius, double colour);          // vertical radius x 187/256
void floodFill(double x, double y, double paintColour, double borderColour);  // border -1 = paint
void setPixel(double x, double y, double colour);                             // off screen: nothing
int readPixel(double x, double y);                                            // -1 off screen
void saveBlock(double x1, double y1, double x2, double y2, PixelBlock& block);
void restoreBlock(double x, double y, const PixelBlock& block, int mode);  // BlockCopy, BlockInverse
void printAt(double row, double column, const std::string& text);          // white on black, line end
void printNumber(double row, double column, double value);                 // " 5 ", "-5 "
// Added for a grown-up's window: text in colours of its own (0-15), ink on paper, as printAt.
void printInColours(int row, int column, const std::string& text, int ink, int paper);

// Texts are UTF-8: printAt gives each character one cell.
int textCells(const std::string& text);  // the cells the text takes
// Added for the title picture's words: the text's glyphs in a colour, their cells' top left at
// (x, y), only the pixels they light.
void drawText(int x, int y, const std::string& text, int colour);
// The pixels the text's glyphs light, from the top left of its first cell; right < left for none.
struct TextInk {
  int left, top, right, bottom;
};
TextInk textInk(const std::string& text);
// The text after so many blanks, filled up with blanks or cut to `cells` cells.
std::string paddedText(int leadingBlanks, const std::string& text, int cells);
// The text's lines (it may have line ends) broken to at most `cells` cells each: after a blank
// or a slash where there is one, a broken line going on at the leading blanks it began with.
std::vector<std::string> textLines(const std::string& text, int cells);
// Added for keyboard play: one point inside each region of the rectangle (edges included) that a
// fill bounded by `border` would colour, for regions of at least `smallest` pixels: the pixel
// deepest inside it.
struct ScreenPoint {
  int x, y;
};
std::vector<ScreenPoint> fillRegions(int left, int top, int right, int bottom, int border, int smallest);
