// The title screen with the control panel. The program knows each control only by its click
// rectangle and the seed points it floods, so every control is drawn inside its rectangle and
// every flooded region is closed by black.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/art.h"
#include "platform/font.h"

namespace {

// The puzzle area's outline, drawn by the program too.
constexpr int FrameLeft = 27, FrameTop = 22, FrameRight = 430, FrameBottom = 308;
constexpr int PanelLeft = 440, PanelTop = 15, PanelRight = 635, PanelBottom = 340;

// ---- drawing helpers ----

// A box with a black outline, filled.
void Button(int x1, int y1, int x2, int y2, int colour) {
  fillBox(x1, y1, x2, y2, colour);
  drawBox(x1, y1, x2, y2, Black);
}

// Text in the screen font, in any colour; (x, y) is the top left of the first 8 x 14 cell.
void DrawText(int x, int y, const std::string& text, int colour) {
  for (size_t i = 0; i < text.size(); ++i) {
    const font::Glyph& glyph = font::glyph(uint8_t(text[i]));
    for (int row = 0; row < font::GlyphHeight; ++row)
      for (int col = 0; col < 8; ++col)
        if (glyph[row] & (0x80 >> col)) setPixel(x + 8 * int(i) + col, y + row, colour);
  }
}

void DrawCentredText(int centreX, int y, const std::string& text, int colour) {
  DrawText(centreX - 4 * int(text.size()), y, text, colour);
}

// Centred text with a one-pixel shadow, to stand out on a busy or dark background.
void DrawShadowedText(int centreX, int y, const std::string& text, int colour, int shadow) {
  DrawCentredText(centreX + 1, y + 1, text, shadow);
  DrawCentredText(centreX, y, text, colour);
}

// Points along an ellipse arc; angles in degrees, counter-clockwise from the right.
std::vector<Point> Arc(int cx, int cy, int rx, int ry, double from, double to) {
  std::vector<Point> points;
  const int steps = 32;
  for (int i = 0; i <= steps; ++i) {
    const double a = (from + (to - from) * i / steps) * Degree;
    points.push_back({int(std::lround(cx + rx * std::cos(a))), int(std::lround(cy - ry * std::sin(a)))});
  }
  return points;
}

// A round brush of radius r dragged along the path: the title's bubble letters.
void Stroke(const std::vector<Point>& path, int r, int colour) {
  const int ry = r * 187 / 256;
  for (size_t i = 0; i < path.size(); ++i) {
    const Point a = path[i], b = path[std::min(i + 1, path.size() - 1)];
    const int steps = std::max({std::abs(b.x - a.x), std::abs(b.y - a.y), 1});
    for (int s = 0; s <= steps; ++s)
      FillEllipse(a.x + (b.x - a.x) * s / steps, a.y + (b.y - a.y) * s / steps, r, ry, colour);
  }
}

// ---- the scene around the frame ----

void DrawFlower(int x, int y, int petals) {
  drawLine(x, y, x, y + 9, Green);
  for (int a = 0; a < 360; a += 72) {
    const double r = a * Degree;
    FillEllipse(x + int(std::lround(4 * std::cos(r))), y - int(std::lround(3 * std::sin(r))), 2, 2, petals);
  }
  FillEllipse(x, y, 1, 1, Yellow);
}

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
    const double r = a * Degree;
    drawLine(12, 8, 12 - int(48 * std::cos(r)), 8 - int(36 * std::sin(r)), Yellow);
  }
  FillEllipse(12, 8, 26, 19, Yellow);
  for (int x : {120, 230, 350}) DrawCloud(x, 7);
  DrawCloud(610, 6);
  const int colours[] = {LightRed, LightMagenta, White, Yellow, LightBlue, Red};
  int k = 0;
  for (int x = 8; x < 180; x += 22) DrawFlower(x, 325 + (k % 2) * 8, colours[k % 6]), ++k;
  for (int x = 326; x < 440; x += 22) DrawFlower(x, 325 + (k % 2) * 8, colours[k % 6]), ++k;
  for (int y = 70; y < 270; y += 50) DrawBalloon(13, y, colours[k % 6]), ++k;
}

// A golden picture frame around the puzzle area, whose own outline the program draws in black.
void DrawFrame() {
  fillBox(FrameLeft - 6, FrameTop - 6, FrameRight + 6, FrameBottom + 6, Brown);
  fillBox(FrameLeft - 4, FrameTop - 4, FrameRight + 4, FrameBottom + 4, Yellow);
  drawBox(FrameLeft - 1, FrameTop - 1, FrameRight + 1, FrameBottom + 1, Brown);
  fillBox(FrameLeft, FrameTop, FrameRight, FrameBottom, Black);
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
      std::vector<Point> arch = Arc(x + 17, top + 16, 17, 16, 180, 0);
      arch.push_back({x + 34, b});
      strokes.push_back({{x, top}, {x, b}});
      strokes.push_back(arch);
      return 34;
    }
    case 'a':
      strokes.push_back(Arc(x + 17, b - XHeight / 2, 17, XHeight / 2, 0, 360));
      strokes.push_back({{x + 34, top}, {x + 34, b}});
      return 34;
    case 'b':
      strokes.push_back({{x, b - Ascender}, {x, b}});
      strokes.push_back(Arc(x + 17, b - XHeight / 2, 17, XHeight / 2, 0, 360));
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
  const int width = x - gap, left = (FrameLeft + FrameRight - width) / 2;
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
  const double c = std::cos(angle * Degree), s = std::sin(angle * Degree), half = 6;
  // u runs from the point back along the pencil, v across it.
  auto at = [&](double u, double v) {
    return Point{int(std::lround(tip.x + u * c + v * s)), int(std::lround(tip.y - (u * s - v * c) * 187 / 256))};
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
    const double a = (90 + 36 * k) * Degree;
    const int r = k % 2 ? inner : outer;
    dots.push_back({cx + int(std::lround(r * std::cos(a))), cy - int(std::lround(r * std::sin(a) * 187 / 256))});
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
    const double a = (90 + 36 * k) * Degree;
    const std::string number = std::to_string(k + 1);
    DrawText(dots[k].x + int(14 * std::cos(a)) - 4 * int(number.size()), dots[k].y - int(12 * std::sin(a)) - 7, number,
             LightGrey);
  }
  DrawBigPencil(dots[drawnTo - 1], 25, 90);
}

void DrawTwinkle(int x, int y, int colour) {
  drawLine(x - 4, y, x + 4, y, colour);
  drawLine(x, y - 3, x, y + 3, colour);
  setPixel(x - 1, y - 1, colour), setPixel(x + 1, y - 1, colour);
  setPixel(x - 1, y + 1, colour), setPixel(x + 1, y + 1, colour);
}

void DrawFrameInside() {
  DrawTitle();
  DrawDotStar();
  const Point twinkles[] = {{200, 36}, {410, 34}, {70, 200}, {390, 190}, {110, 270}, {350, 262}, {40, 150}};
  const int colours[] = {Yellow, White, LightCyan, LightMagenta, Yellow, LightGreen, White};
  for (int i = 0; i < 7; ++i) DrawTwinkle(twinkles[i].x, twinkles[i].y, colours[i]);
  DrawShadowedText((FrameLeft + FrameRight) / 2, 278, "Press any key to start", Yellow, Red);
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
  OutlinedEllipse(478, 51, 26, 28, Brown, 1);
  FillEllipse(478, 51, 23, 25, Yellow);
  FillEllipse(478, 51, 21, 23, LightBlue);
  // Shoulders in a green jacket, a red bow tie.
  FillEllipse(478, 70, 12, 5, Green);
  OutlinedPolygon({{472, 61}, {478, 64}, {472, 67}}, LightRed, 1);
  OutlinedPolygon({{484, 61}, {478, 64}, {484, 67}}, LightRed, 1);
  // A round head, bald on top, with white tufts at the sides.
  OutlinedEllipse(466, 44, 4, 6, White, 1);
  OutlinedEllipse(490, 44, 4, 6, White, 1);
  OutlinedEllipse(478, 46, 12, 13, Yellow, 1);
  FillEllipse(470, 51, 2, 1, LightRed), FillEllipse(486, 51, 2, 1, LightRed);
  // Round glasses, a big white moustache and a smile.
  for (int ex : {473, 483}) {
    drawCircle(ex, 43, 4, Black);
    setPixel(ex, 43, Black);
  }
  drawLine(477, 43, 479, 43, Black);
  OutlinedEllipse(478, 51, 6, 2, White, 1);
  DrawPolyline({{474, 55}, {476, 57}, {480, 57}, {482, 55}}, Black);
  // The sign.
  Button(509, 25, 618, 62, Blue);
  DrawShadowedText(563, 28, "Uncle Ivo's", White, Black);
  DrawShadowedText(563, 44, "Zinnaby", Yellow, Black);
}

// A printer with a page coming out, and the word.
void DrawPrintButton() {
  Button(476, 97, 616, 113, LightCyan);
  Button(493, 99, 503, 104, White);
  Button(486, 103, 510, 110, DarkGrey);
  fillBox(488, 105, 508, 106, LightGrey);
  setPixel(506, 108, LightGreen);
  DrawCentredText(558, 98, "Print", Black);
}

void DrawUndoClear() {
  Button(488, 120, 538, 132, Yellow);
  DrawCentredText(513, 120, "Undo", Black);
  Button(541, 120, 591, 132, LightRed);
  DrawCentredText(566, 120, "Clear", Black);
}

// The swatch the program floods with the chosen colour.
void DrawColourIndicator() {
  drawBox(500, 134, 576, 140, Black);
  floodFill(538, 137, White, Black);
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
  fillBox(484, 141, 600, 258, Blue);
  const int bands[7][2] = {{142, 148}, {160, 166}, {177, 184}, {195, 202}, {213, 220}, {231, 238}, {249, 256}};
  for (int k = 0; k < 7; ++k) {
    DrawCrayon(488, 535, bands[k][0], bands[k][1], 2 + k);
    DrawCrayon(548, 596, bands[k][0], bands[k][1], 9 + k);
  }
}

// A yellow pencil lying to the right, switched off: black stripes, a brown wooden tip.
void DrawPencil() {
  Button(517, 262, 522, 266, LightMagenta);
  Button(522, 261, 560, 267, Yellow);
  drawLine(523, 263, 559, 263, Black);
  drawLine(523, 265, 559, 265, Black);
  DrawPolyline({{560, 261}, {568, 261}, {571, 264}, {568, 267}, {560, 267}}, Black, true);
  floodFill(567, 262, Brown, Black);
}

void DrawLetterArrows() {
  OutlinedPolygon({{478, 285}, {497, 275}, {497, 280}, {525, 280}, {525, 290}, {497, 290}, {497, 295}}, Red, 1);
  OutlinedPolygon({{615, 285}, {596, 275}, {596, 280}, {571, 280}, {571, 290}, {596, 290}, {596, 295}}, Red, 1);
}

// A frame around the text cell where the program shows the letter.
void DrawLetterDisplay() {
  Button(535, 275, 560, 296, Yellow);
  Button(539, 277, 556, 295, Black);
}

// A door on a green sign, and the word.
void DrawExitButton() {
  Button(480, 305, 616, 325, LightGreen);
  Button(490, 307, 506, 324, Brown);
  fillBox(493, 310, 503, 316, Yellow);
  drawBox(493, 310, 503, 316, Black);
  FillEllipse(503, 319, 1, 1, Yellow);
  DrawCentredText(560, 308, "Exit", Black);
}

// A black line two pixels thick each way: the mode buttons' letters and digits.
void BoldPolyline(const std::vector<Point>& points) {
  for (int d = 0; d < 4; ++d) {
    std::vector<Point> shifted = points;
    for (Point& p : shifted) p.x += d % 2, p.y += d / 2;
    DrawPolyline(shifted, Black);
  }
}

// "A", "B", "C", whose closed holes hold the seed points the program floods.
void DrawAbcLetters() {
  BoldPolyline({{189, 332}, {196, 321}, {203, 332}});
  BoldPolyline({{191, 328}, {201, 328}});
  BoldPolyline({{205, 332}, {205, 321}, {211, 321}, {213, 323}, {213, 324}, {211, 326}, {205, 326}});
  BoldPolyline({{211, 326}, {214, 328}, {214, 330}, {212, 332}, {205, 332}});
  BoldPolyline({{230, 323}, {228, 321}, {223, 321}, {220, 324}, {220, 329}, {223, 332}, {228, 332}, {230, 330}});
}

void DrawDigits() {
  BoldPolyline({{261, 324}, {264, 321}, {264, 332}});
  BoldPolyline({{261, 332}, {267, 332}});
  BoldPolyline({{271, 323}, {273, 321}, {278, 321}, {280, 323}, {280, 325}, {271, 332}, {281, 332}});
  BoldPolyline({{285, 322}, {287, 321}, {292, 321}, {294, 323}, {294, 325}, {292, 326}, {289, 326}});
  BoldPolyline({{292, 326}, {295, 328}, {295, 330}, {293, 332}, {287, 332}, {285, 331}});
}

// The two mode buttons below the frame, with "123" chosen.
void DrawModeButtons() {
  Button(182, 319, 245, 335, White);
  DrawAbcLetters();
  Button(246, 319, 309, 335, Yellow);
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
  DrawLetterArrows();
  DrawLetterDisplay();
  DrawExitButton();
  DrawModeButtons();
}
