// SPDX-License-Identifier: GPL-3.0-or-later
// The mascot screen: Bix the moose waving hello on a little hill. The program prints its own
// lines over the top rows, so the picture leaves the top rows black.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/art.h"

namespace {

// Bix's colours: a brown coat, tan antlers and muzzle.
constexpr int Coat = Brown, Tan = Yellow;

// A round brush of radius r dragged from a to b; drawn once in black a little wider first, it
// gives a limb with an outline.
void Stroke(Point a, Point b, int r, int colour) {
  const int steps = std::max({std::abs(b.x - a.x), std::abs(b.y - a.y), 1});
  for (int s = 0; s <= steps; ++s)
    FillEllipse(a.x + (b.x - a.x) * s / steps, a.y + (b.y - a.y) * s / steps, r, r * 3 / 4, colour);
}

void Limb(Point a, Point b, int r, int colour) {
  Stroke(a, b, r + 2, Black);
  Stroke(a, b, r, colour);
}

// A smile: the lower half of an ellipse, thick.
void Smile(int cx, int cy, int rx, int ry) {
  for (int x = -rx; x <= rx; ++x) {
    const int y = int(std::lround(ry * std::sqrt(1 - double(x) * x / (double(rx) * rx))));
    fillBox(cx + x, cy + y - 1, cx + x, cy + y + 1, Black);
  }
}

constexpr int Middle = 320;

// Each antler is a broad palm with round tines along its top, joined to the head by a beam;
// every part is laid in black a little larger first, so the whole antler has one outline.
struct Blob {
  int dx, y, rx, ry;  // dx: from the middle outwards
};
const Blob AntlerParts[] = {{90, 84, 44, 17}, {54, 70, 7, 9},  {72, 63, 7, 9}, {92, 60, 7, 9},
                            {112, 62, 7, 9},  {128, 70, 7, 8}, {138, 84, 9, 6}};

void DrawAntlers() {
  for (int colour : {int(Black), Tan}) {
    const int grow = colour == Black ? 2 : 0;
    for (int side : {-1, 1}) {
      Stroke({Middle + side * 20, 104}, {Middle + side * 58, 90}, 8 + grow, colour);
      for (const Blob& b : AntlerParts) FillEllipse(Middle + side * b.dx, b.y, b.rx + grow, b.ry + grow, colour);
    }
  }
}

void DrawEars() {
  for (int side : {-1, 1}) {
    OutlinedEllipse(Middle + side * 64, 118, 22, 9, Coat, 2);
    FillEllipse(Middle + side * 66, 118, 13, 4, LightMagenta);
  }
}

// A big crayon from its tip to its round end: a tip cone, a body with two wrapper stripes.
void DrawBigCrayon(Point tip, Point end, int colour) {
  const double length = std::hypot(end.x - tip.x, (end.y - tip.y) * 4.0 / 3), half = 9;
  const double ux = (end.x - tip.x) / length, uy = (end.y - tip.y) / length;
  auto at = [&](double u, double v) {
    return Point{int(std::lround(tip.x + u * ux - v * uy * 4 / 3)), int(std::lround(tip.y + u * uy + v * ux * 3 / 4))};
  };
  OutlinedPolygon({at(22, -half), at(length, -half), at(length, half), at(22, half)}, colour, 2);
  OutlinedPolygon({at(0, -2), at(22, -half), at(22, half), at(0, 2)}, colour, 2);
  for (double u : {34.0, 40.0, length - 14, length - 8}) DrawPolyline({at(u, -half), at(u, half)}, Black);
}

// Body with a tan belly, legs with dark hooves, the left arm holding a big crayon.
void DrawBody() {
  for (int side : {-1, 1}) {
    Limb({Middle + side * 24, 250}, {Middle + side * 28, 278}, 12, Coat);
    OutlinedEllipse(Middle + side * 30, 284, 17, 7, DarkGrey, 2);
  }
  Limb({Middle - 50, 200}, {Middle - 80, 238}, 10, Coat);
  DrawBigCrayon({Middle - 118, 270}, {Middle - 70, 196}, LightBlue);
  OutlinedEllipse(Middle - 82, 242, 11, 8, DarkGrey, 2);
  OutlinedEllipse(Middle, 228, 58, 48, Coat, 2);
  FillEllipse(Middle, 236, 36, 34, Tan);
}

// The right arm waving high, with little lines to show it moving.
void DrawWavingArm() {
  const Point shoulder = {Middle + 48, 204}, hand = {Middle + 110, 150};
  Limb(shoulder, hand, 10, Coat);
  OutlinedEllipse(hand.x + 2, hand.y - 6, 11, 9, DarkGrey, 2);
  for (int k = 0; k < 3; ++k) {
    const int x = hand.x + 22 + 4 * k, y = hand.y - 30 + 14 * k;
    drawLine(x, y, x + 12, y - 3 + 3 * k, White);
    drawLine(x, y + 1, x + 12, y - 2 + 3 * k, White);
  }
}

// A striped scarf around the neck, one end hanging down the front.
void DrawScarf() {
  OutlinedPolygon({{Middle + 10, 186}, {Middle + 36, 186}, {Middle + 44, 226}, {Middle + 22, 230}}, LightRed, 2);
  for (int y : {197, 211})
    for (int d = 0; d < 3; ++d)
      drawLine(Middle + 14 + (y - 186) / 5, y + d, Middle + 38 + (y - 186) / 5, y + d - 1, Yellow);
  OutlinedEllipse(Middle, 186, 50, 10, LightRed, 2);
  for (int x = -40; x <= 40; x += 16) fillBox(Middle + x, 178, Middle + x + 5, 194, Yellow);
  OutlinedEllipse(Middle + 22, 187, 9, 7, LightRed, 2);
}

void DrawEye(int cx, int cy) {
  OutlinedEllipse(cx, cy, 13, 13, White, 2);
  FillEllipse(cx + 2, cy + 2, 6, 6, Black);
  FillEllipse(cx + 4, cy - 1, 2, 2, White);
}

// A long friendly face with a big round muzzle and a wide smile.
void DrawHead() {
  OutlinedEllipse(Middle, 130, 50, 44, Coat, 2);
  OutlinedEllipse(Middle, 162, 46, 26, Tan, 2);
  // A tuft of hair between the antlers.
  OutlinedPolygon({{Middle - 14, 92},
                   {Middle - 8, 78},
                   {Middle - 2, 90},
                   {Middle + 4, 76},
                   {Middle + 8, 90},
                   {Middle + 16, 80},
                   {Middle + 16, 96},
                   {Middle - 14, 96}},
                  Coat, 2);
  FillEllipse(Middle, 96, 14, 5, Coat);
  for (int side : {-1, 1}) {
    DrawEye(Middle + side * 20, 122);
    // Eyebrows raised in a happy way.
    DrawPolyline({{Middle + side * 10, 104}, {Middle + side * 20, 100}, {Middle + side * 30, 103}}, Black);
    DrawPolyline({{Middle + side * 10, 105}, {Middle + side * 20, 101}, {Middle + side * 30, 104}}, Black);
    FillEllipse(Middle + side * 40, 148, 7, 5, LightMagenta);
    OutlinedEllipse(Middle + side * 16, 154, 6, 4, Black, 2);
  }
  // The open smile with a tongue.
  FillPolygon({{Middle - 26, 166}, {Middle + 26, 166}, {Middle + 14, 180}, {Middle - 14, 180}}, Red);
  FillEllipse(Middle, 176, 10, 4, LightMagenta);
  Smile(Middle, 166, 27, 15);
  drawLine(Middle - 27, 165, Middle + 27, 165, Black);
  drawLine(Middle - 27, 166, Middle + 27, 166, Black);
}

// A green hill with flowers, and stars in the night sky.
void DrawScenery() {
  FillEllipse(Middle, 330, 300, 52, Green);
  FillEllipse(Middle, 334, 280, 50, LightGreen);
  const Point flowers[] = {{90, 292},  {140, 284}, {190, 290}, {450, 288},
                           {500, 284}, {550, 292}, {240, 294}, {400, 294}};
  const int colours[] = {LightRed, LightMagenta, White, Yellow, LightBlue, LightRed, Yellow, LightMagenta};
  const FlowerShape cosmos{12, 6, 6, 4, 3, 2, 2};
  for (int i = 0; i < 8; ++i) DrawFlower(flowers[i].x, flowers[i].y, colours[i], cosmos);
  const Point twinkles[] = {{60, 70}, {130, 130}, {90, 200}, {560, 80}, {600, 170}, {510, 220}, {160, 52}, {545, 128}};
  const int sparkles[] = {Yellow, LightCyan, White, LightMagenta, Yellow, LightCyan, White, LightGreen};
  for (int i = 0; i < 8; ++i) DrawTwinkle(twinkles[i].x, twinkles[i].y, sparkles[i], 5, false);
}

}  // namespace

void DrawMascot() {
  DrawScenery();
  DrawAntlers();
  DrawEars();
  DrawBody();
  DrawWavingArm();
  DrawScarf();
  DrawHead();
}
