// SPDX-License-Identifier: GPL-3.0-or-later
// The title screen with the control panel. The program knows each control only by its click
// rectangle and the seed points it floods, so every control is drawn inside its rectangle and
// every flooded region is closed by black.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/art.h"
#include "state/panel_layout.h"

namespace {

constexpr int PanelLeft = PanelBoard.left, PanelTop = PanelBoard.top, PanelRight = PanelBoard.right,
              PanelBottom = PanelBoard.bottom;

// ---- drawing helpers ----

// A box with a black outline, filled.
void Button(int x1, int y1, int x2, int y2, int colour) {
  fillBox(x1, y1, x2, y2, colour);
  drawBox(x1, y1, x2, y2, Black);
}

// Text in the screen font centred on centreX; y is the top of its 8 x 14 cells.
void DrawCentredText(int centreX, int y, const std::string& text, int colour) {
  drawText(centreX - 4 * textCells(text), y, text, colour);
}

// Centred text with a one-pixel shadow, to stand out on a busy or dark background.
void DrawShadowedText(int centreX, int y, const std::string& text, int colour, int shadow) {
  DrawCentredText(centreX + 1, y + 1, text, shadow);
  DrawCentredText(centreX, y, text, colour);
}

// The words' English line by line.
std::vector<std::string> EnglishLines(const TitleWords& words) {
  std::vector<std::string> lines(1);
  for (const char* c = words.english; *c != 0; ++c)
    if (*c == '\n')
      lines.emplace_back();
    else
      lines.back() += *c;
  return lines;
}

// A round brush of radius r dragged along the path: the title's bubble letters.
void Stroke(const std::vector<Point>& path, int r, int colour) {
  const int ry = int(r * Squash);
  for (size_t i = 0; i < path.size(); ++i) {
    const Point a = path[i], b = path[std::min(i + 1, path.size() - 1)];
    const int steps = std::max({std::abs(b.x - a.x), std::abs(b.y - a.y), 1});
    for (int s = 0; s <= steps; ++s)
      FillEllipse(a.x + (b.x - a.x) * s / steps, a.y + (b.y - a.y) * s / steps, r, ry, colour);
  }
}

// ---- the scene around the frame ----

void DrawBalloon(int x, int y, int colour) {
  DrawPolyline({{x, y + 10}, {x - 2, y + 16}, {x + 2, y + 22}, {x, y + 28}}, DarkGrey);
  FillEllipse(x, y, 8, 9, colour);
  setPixel(x - 1, y + 10, colour), setPixel(x, y + 10, colour), setPixel(x + 1, y + 10, colour);
  FillEllipse(x - 3, y - 4, 1, 2, White);
}

void DrawCloud(int x, int y) {
  FillEllipse(x, y, 16, 6, White);
  FillEllipse(x - 12, y + 2, 10, 5, White);
  FillEllipse(x + 13, y + 2, 11, 5, White);
}

void DrawBackground() {
  fillBox(0, 0, 639, 349, LightCyan);
  // Rolling hills of grass along the bottom.
  for (int x = 0; x < 640; ++x) {
    const int top = 296 + int(std::lround(6 * std::sin(x / 40.0)));
    fillBox(x, top, x, 349, LightGreen);
  }
  fillBox(0, 340, 639, 349, Green);
  // The sun peeps out from behind the frame's corner.
  for (int a = 200; a <= 340; a += 28) {
    const double r = Radians(a);
    drawLine(12, 8, 12 - int(48 * std::cos(r)), 8 - int(36 * std::sin(r)), Yellow);
  }
  FillEllipse(12, 8, 26, 19, Yellow);
  for (int x : {120, 230, 350}) DrawCloud(x, 7);
  DrawCloud(610, 6);
  const int colours[] = {LightRed, LightMagenta, White, Yellow, LightBlue, Red};
  int k = 0;
  const FlowerShape daisy{9, 5, 4, 3, 2, 2, 1};
  for (int x = 8; x < 180; x += 22) DrawFlower(x, 325 + (k % 2) * 8, colours[k % 6], daisy), ++k;
  for (int x = 326; x < 440; x += 22) DrawFlower(x, 325 + (k % 2) * 8, colours[k % 6], daisy), ++k;
  for (int y = 70; y < 270; y += 50) DrawBalloon(13, y, colours[k % 6]), ++k;
}

// A golden picture frame around the puzzle area, whose own outline the program draws in black.
void DrawFrame() {
  fillBox(Frame.left - 6, Frame.top - 6, Frame.right + 6, Frame.bottom + 6, Brown);
  fillBox(Frame.left - 4, Frame.top - 4, Frame.right + 4, Frame.bottom + 4, Yellow);
  drawBox(Frame.left - 1, Frame.top - 1, Frame.right + 1, Frame.bottom + 1, Brown);
  fillBox(Frame.left, Frame.top, Frame.right, Frame.bottom, Black);
}

// ---- inside the frame ----

constexpr int Baseline = 116, XHeight = 46, Ascender = 70, Descender = 24;

// Adds the brush strokes of one title letter starting at x; returns the letter's width.
int TitleLetter(char letter, int x, std::vector<std::vector<Point>>& strokes) {
  const int b = Baseline, top = Baseline - XHeight;
  switch (letter) {
    case 'Z': strokes.push_back({{x, b - Ascender}, {x + 46, b - Ascender}, {x, b}, {x + 46, b}}); return 46;
    case 'i':
      strokes.push_back({{x, top}, {x, b}});
      strokes.push_back({{x, top - 20}});
      return 0;
    case 'n': {
      std::vector<Point> arch = ArcPoints({x + 17, top + 16}, 17, 16, 180, 0, 32);
      arch.push_back({x + 34, b});
      strokes.push_back({{x, top}, {x, b}});
      strokes.push_back(arch);
      return 34;
    }
    case 'a':
      strokes.push_back(ArcPoints({x + 17, b - XHeight / 2}, 17, XHeight / 2, 0, 360, 32));
      strokes.push_back({{x + 34, top}, {x + 34, b}});
      return 34;
    case 'b':
      strokes.push_back({{x, b - Ascender}, {x, b}});
      strokes.push_back(ArcPoints({x + 17, b - XHeight / 2}, 17, XHeight / 2, 0, 360, 32));
      return 34;
    case 'y':
      strokes.push_back({{x, top}, {x + 18, b}});
      strokes.push_back({{x + 36, top}, {x + 8, b + Descender}, {x - 2, b + Descender}});
      return 36;
  }
  return 0;
}

void DrawTitle() {
  const std::string title = "Zinnaby";
  const int colours[] = {LightRed, Yellow, LightGreen, LightCyan, LightBlue, LightMagenta, Yellow};
  const int brush = 8, gap = 2 * brush + 8;
  std::vector<std::vector<std::vector<Point>>> letters(title.size());
  int x = 0;
  for (size_t i = 0; i < title.size(); ++i) x += TitleLetter(title[i], x, letters[i]) + gap;
  const int width = x - gap, left = (Frame.left + Frame.right - width) / 2;
  for (auto& letter : letters)
    for (auto& stroke : letter)
      for (Point& p : stroke) p.x += left;
  // A blue shadow, then a white rim, then the colour: bubble letters.
  for (const auto& letter : letters)
    for (const auto& stroke : letter) {
      std::vector<Point> shadow = stroke;
      for (Point& p : shadow) p.x += 4, p.y += 3;
      Stroke(shadow, brush + 3, Blue);
    }
  for (const auto& letter : letters)
    for (const auto& stroke : letter) Stroke(stroke, brush + 3, White);
  for (size_t i = 0; i < letters.size(); ++i)
    for (const auto& stroke : letters[i]) Stroke(stroke, brush, colours[i]);
}

// A pencil lying along the angle (degrees) from its point at tip, length px long.
void DrawBigPencil(Point tip, double angle, int length) {
  const double c = std::cos(Radians(angle)), s = std::sin(Radians(angle)), half = 6;
  // u runs from the point back along the pencil, v across it.
  auto at = [&](double u, double v) {
    return Point{int(std::lround(tip.x + u * c + v * s)), int(std::lround(tip.y - (u * s - v * c) * Squash))};
  };
  auto band = [&](double from, double to, int colour) {
    OutlinedPolygon({at(from, -half), at(to, -half), at(to, half), at(from, half)}, colour, 1);
  };
  band(16, length - 12, Yellow);
  DrawPolyline({at(16, 0), at(length - 12, 0)}, Brown);
  band(length - 12, length - 7, LightGrey);
  band(length - 7, length, LightMagenta);
  OutlinedPolygon({at(0, 0), at(16, -half), at(16, half)}, LightRed, 1);
  OutlinedPolygon({at(0, 0), at(6, -half * 6 / 16), at(6, half * 6 / 16)}, Black, 1);
}

// A half-finished connect-the-dots star, with the pencil still drawing: the game in a picture.
void DrawDotStar() {
  const int cx = 222, cy = 206, outer = 82, inner = 34, drawnTo = 7;
  std::vector<Point> dots;
  for (int k = 0; k < 10; ++k) {
    const double a = Radians(90 + 36 * k);
    const int r = k % 2 ? inner : outer;
    dots.push_back({cx + int(std::lround(r * std::cos(a))), cy - int(std::lround(r * std::sin(a) * Squash))});
  }
  // The lines drawn so far, and a faint dotted promise of the rest.
  for (int k = 0; k < 10; ++k) {
    const Point a = dots[k], b = dots[(k + 1) % 10];
    if (k + 1 < drawnTo) {
      drawLine(a.x, a.y, b.x, b.y, Yellow);
      drawLine(a.x + 1, a.y, b.x + 1, b.y, Yellow);
    } else {
      const int steps = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)) / 5;
      for (int s = 1; s < steps; ++s) setPixel(a.x + (b.x - a.x) * s / steps, a.y + (b.y - a.y) * s / steps, DarkGrey);
    }
  }
  for (int k = 0; k < 10; ++k) {
    FillEllipse(dots[k].x, dots[k].y, 3, 2, White);
    const double a = Radians(90 + 36 * k);
    const std::string number = std::to_string(k + 1);
    drawText(dots[k].x + int(14 * std::cos(a)) - 4 * int(number.size()), dots[k].y - int(12 * std::sin(a)) - 7, number,
             LightGrey);
  }
  DrawBigPencil(dots[drawnTo - 1], 25, 90);
}

void DrawFrameInside() {
  DrawTitle();
  DrawDotStar();
  const Point twinkles[] = {{200, 36}, {410, 34}, {70, 200}, {390, 190}, {110, 270}, {350, 262}, {40, 150}};
  const int colours[] = {Yellow, White, LightCyan, LightMagenta, Yellow, LightGreen, White};
  for (int i = 0; i < 7; ++i) DrawTwinkle(twinkles[i].x, twinkles[i].y, colours[i], 4, true);
  DrawShadowedText((Frame.left + Frame.right) / 2, 278, StartWords.english, StartWords.colours[0], StartWords.shadow);
}

// ---- the control panel ----

void DrawPanelBoard() {
  fillBox(PanelLeft, PanelTop, PanelRight, PanelBottom, LightGrey);
  drawLine(PanelLeft + 1, PanelTop + 1, PanelRight - 1, PanelTop + 1, White);
  drawLine(PanelLeft + 1, PanelTop + 1, PanelLeft + 1, PanelBottom - 1, White);
  drawLine(PanelLeft + 1, PanelBottom - 1, PanelRight - 1, PanelBottom - 1, DarkGrey);
  drawLine(PanelRight - 1, PanelTop + 1, PanelRight - 1, PanelBottom - 1, DarkGrey);
  drawBox(PanelLeft, PanelTop, PanelRight, PanelBottom, Black);
}

// Uncle Ivo in an oval frame, with his sign "Uncle Ivo's Zinnaby".
void DrawAbout() {
  const Point face{AboutZone.left + 29, AboutZone.top + 30};
  OutlinedEllipse(face.x, face.y, 26, 28, Brown, 1);
  FillEllipse(face.x, face.y, 23, 25, Yellow);
  FillEllipse(face.x, face.y, 21, 23, LightBlue);
  // Shoulders in a green jacket, a red bow tie.
  FillEllipse(face.x, face.y + 19, 12, 5, Green);
  for (int side : {-1, 1})
    OutlinedPolygon({{face.x + 6 * side, face.y + 10}, {face.x, face.y + 13}, {face.x + 6 * side, face.y + 16}},
                    LightRed, 1);
  // A round head, bald on top, with white tufts at the sides.
  OutlinedEllipse(face.x - 12, face.y - 7, 4, 6, White, 1);
  OutlinedEllipse(face.x + 12, face.y - 7, 4, 6, White, 1);
  OutlinedEllipse(face.x, face.y - 5, 12, 13, Yellow, 1);
  FillEllipse(face.x - 8, face.y, 2, 1, LightRed), FillEllipse(face.x + 8, face.y, 2, 1, LightRed);
  // Round glasses, a big white moustache and a smile.
  for (int ex : {face.x - 5, face.x + 5}) {
    drawCircle(ex, face.y - 8, 4, Black);
    setPixel(ex, face.y - 8, Black);
  }
  drawLine(face.x - 1, face.y - 8, face.x + 1, face.y - 8, Black);
  OutlinedEllipse(face.x, face.y, 6, 2, White, 1);
  DrawPolyline({{face.x - 4, face.y + 4}, {face.x - 2, face.y + 6}, {face.x + 2, face.y + 6}, {face.x + 4, face.y + 4}},
               Black);
  // The sign.
  const Zone sign{AboutZone.left + 60, AboutZone.top + 4, AboutZone.right - 5, AboutZone.top + 41};
  Button(sign.left, sign.top, sign.right, sign.bottom, SignWords.background);
  const std::vector<std::string> lines = EnglishLines(SignWords);
  for (int k = 0; k < 2; ++k)
    DrawShadowedText((sign.left + sign.right) / 2, sign.top + 3 + 16 * k, lines[size_t(k)], SignWords.colours[k],
                     SignWords.shadow);
}

// A printer with a page coming out, and the word.
void DrawPrintButton() {
  const int x = PrintZone.left, y = PrintZone.top;
  Button(PrintZone.left, PrintZone.top, PrintZone.right, PrintZone.bottom, PrintWords.background);
  Button(x + 17, y + 2, x + 27, y + 7, White);
  Button(x + 10, y + 6, x + 34, y + 13, DarkGrey);
  fillBox(x + 12, y + 8, x + 32, y + 9, LightGrey);
  setPixel(x + 30, y + 11, LightGreen);
  DrawCentredText(x + 82, y + 1, PrintWords.english, PrintWords.colours[0]);
}

// The two buttons leave a gap of two pixels between them, one of each zone.
void DrawUndoClear() {
  Button(UndoZone.left, UndoZone.top, UndoZone.right - 1, UndoZone.bottom, UndoWords.background);
  DrawCentredText((UndoZone.left + UndoZone.right - 1) / 2, UndoZone.top, UndoWords.english, UndoWords.colours[0]);
  Button(ClearZone.left + 1, ClearZone.top, ClearZone.right, ClearZone.bottom, ClearWords.background);
  DrawCentredText((ClearZone.left + 1 + ClearZone.right) / 2, ClearZone.top, ClearWords.english, ClearWords.colours[0]);
}

// The swatch the program floods with the chosen colour.
void DrawColourIndicator() {
  drawBox(ColourIndicator.x - 38, ColourIndicator.y - 3, ColourIndicator.x + 38, ColourIndicator.y + 3, Black);
  floodFill(ColourIndicator.x, ColourIndicator.y, White, Black);
}

// One crayon lying across its band: a round end, a wrapper, a sharpened tip at the right.
void DrawCrayon(int left, int right, int top, int bottom, int colour) {
  const int mid = (top + bottom) / 2, tip = right - 9;
  OutlinedPolygon({{left + 1, top},
                   {tip, top},
                   {right - 2, mid - 1},
                   {right, mid},
                   {right - 2, mid + 1 + (bottom - top) % 2},
                   {tip, bottom},
                   {left + 1, bottom},
                   {left, bottom - 1},
                   {left, top + 1}},
                  colour, 1);
  drawLine(tip, top, tip, bottom, Black);
  for (int x : {left + 5, tip - 6}) drawLine(x, top, x, bottom, Black);
}

void DrawCrayons() {
  fillBox(CrayonColumns[0].zone.left - 4, CrayonBands[0].top - 1, CrayonColumns[1].zone.right + 4,
          CrayonBands[6].bottom + 2, Blue);
  for (int k = 0; k < 7; ++k)
    for (const CrayonColumn& column : CrayonColumns)
      DrawCrayon(column.zone.left, column.zone.right, CrayonBands[k].top, CrayonBands[k].bottom,
                 column.firstColour + k);
}

// A yellow pencil lying to the right, switched off: black stripes, a brown wooden tip.
void DrawPencil() {
  const Zone& z = PencilZone;
  Button(z.left, z.top + 1, z.left + 5, z.bottom - 1, LightMagenta);
  Button(z.left + 5, z.top, z.right - 11, z.bottom, Yellow);
  for (int y : PencilLineRows) drawLine(PencilLineLeft, y, PencilLineRight, y, PencilOffLines);
  DrawPolyline({{z.right - 11, z.top},
                {z.right - 3, z.top},
                {z.right, z.top + 3},
                {z.right - 3, z.bottom},
                {z.right - 11, z.bottom}},
               Black, true);
  floodFill(PencilTip.x, PencilTip.y, PencilOffTip, Black);
}

// A red arrow filling its zone, pointing left (direction -1) or right (+1).
void DrawArrow(const Zone& z, int direction) {
  const int mid = (z.top + z.bottom) / 2, tip = direction < 0 ? z.left + 1 : z.right - 1;
  const int head = tip - 19 * direction, tail = direction < 0 ? z.right - 1 : z.left + 1;
  OutlinedPolygon({{tip, mid},
                   {head, z.top + 1},
                   {head, mid - 5},
                   {tail, mid - 5},
                   {tail, mid + 5},
                   {head, mid + 5},
                   {head, z.bottom - 1}},
                  Red, 1);
}

// A frame around the text cell where the program shows the letter.
void DrawLetterDisplay() {
  const int left = 8 * (LetterDisplayColumn - 1), top = 14 * (LetterDisplayRow - 1), right = left + 7,
            bottom = top + 13;
  Button(left - 9, top - 5, right + 9, bottom + 3, Yellow);
  Button(left - 5, top - 3, right + 5, bottom + 2, Black);
}

// A door on a green sign, and the word.
void DrawExitButton() {
  const int x = ExitZone.left, y = ExitZone.top;
  Button(ExitZone.left + 1, ExitZone.top + 1, ExitZone.right - 1, ExitZone.bottom - 1, ExitWords.background);
  Button(x + 11, y + 3, x + 27, ExitZone.bottom - 2, Brown);
  fillBox(x + 14, y + 6, x + 24, y + 12, Yellow);
  drawBox(x + 14, y + 6, x + 24, y + 12, Black);
  FillEllipse(x + 24, y + 15, 1, 1, Yellow);
  DrawCentredText(x + 81, y + 4, ExitWords.english, ExitWords.colours[0]);
}

// A black line two pixels thick each way, its points counted from the zone's corner: the mode
// buttons' letters and digits.
void BoldPolyline(const Zone& in, const std::vector<Point>& points) {
  for (int d = 0; d < 4; ++d) {
    std::vector<Point> shifted = points;
    for (Point& p : shifted) p.x += in.left + d % 2, p.y += in.top + d / 2;
    DrawPolyline(shifted, Black);
  }
}

// "A", "B", "C", whose closed holes hold the seed points the program floods.
void DrawAbcLetters() {
  const Zone& z = AbcZone;
  BoldPolyline(z, {{6, 12}, {13, 1}, {20, 12}});
  BoldPolyline(z, {{8, 8}, {18, 8}});
  BoldPolyline(z, {{22, 12}, {22, 1}, {28, 1}, {30, 3}, {30, 4}, {28, 6}, {22, 6}});
  BoldPolyline(z, {{28, 6}, {31, 8}, {31, 10}, {29, 12}, {22, 12}});
  BoldPolyline(z, {{47, 3}, {45, 1}, {40, 1}, {37, 4}, {37, 9}, {40, 12}, {45, 12}, {47, 10}});
}

void DrawDigits() {
  const Zone& z = NumbersZone;
  BoldPolyline(z, {{14, 4}, {17, 1}, {17, 12}});
  BoldPolyline(z, {{14, 12}, {20, 12}});
  BoldPolyline(z, {{24, 3}, {26, 1}, {31, 1}, {33, 3}, {33, 5}, {24, 12}, {34, 12}});
  BoldPolyline(z, {{38, 2}, {40, 1}, {45, 1}, {47, 3}, {47, 5}, {45, 6}, {42, 6}});
  BoldPolyline(z, {{45, 6}, {48, 8}, {48, 10}, {46, 12}, {40, 12}, {38, 11}});
}

// The two mode buttons below the frame, a pixel outside their zones, with "123" chosen as the
// program starts.
void DrawModeButtons() {
  Button(AbcZone.left - 1, AbcZone.top - 1, AbcZone.right + 1, AbcZone.bottom + 1, NotChosenColour);
  DrawAbcLetters();
  Button(NumbersZone.left - 1, NumbersZone.top - 1, NumbersZone.right + 1, NumbersZone.bottom + 1, ChosenColour);
  DrawDigits();
}

}  // namespace

void DrawTitleScreen() {
  DrawBackground();
  DrawFrame();
  DrawFrameInside();
  DrawPanelBoard();
  DrawAbout();
  DrawPrintButton();
  DrawUndoClear();
  DrawColourIndicator();
  DrawCrayons();
  DrawPencil();
  DrawArrow(PreviousLetterZone, -1);
  DrawArrow(NextLetterZone, +1);
  DrawLetterDisplay();
  DrawExitButton();
  DrawModeButtons();
}
