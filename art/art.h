// The picture generator's kit: every picture is drawn with the platform's own primitives on
// page 0 and written as a PCX file. Letter pictures are drawn at (0,0) and shown at (27,22).
#pragma once

#include <vector>

#include "platform/services.h"
#include "state/panel_layout.h"

enum Colour {
  Black,
  Blue,
  Green,
  Cyan,
  Red,
  Magenta,
  Brown,
  LightGrey,
  DarkGrey,
  LightBlue,
  LightGreen,
  LightCyan,
  LightRed,
  LightMagenta,
  Yellow,
  White
};

constexpr double Degree = 3.14159265358979323846 / 180;

struct Point {
  int x, y;
};

// Number of dots of a letter ('A'..'Z').
int DotCount(char letter);
// Centre of dot k (1-based) of a letter, in picture pixels.
Point DotCentre(char letter, int k);
// A black line through the centres of dots first..last of a letter, in order.
void DrawDotPath(char letter, int first = 1, int last = 99);
// Lines through the points in order; closed joins the last point back to the first.
void DrawPolyline(const std::vector<Point>& points, int colour, bool closed = false);

// A filled ellipse, its vertical radius as given (not flattened as drawCircle's is).
void FillEllipse(int cx, int cy, int rx, int ry, int colour);
// The inside of a polygon, filled by scanlines; an outline drawn over it covers the edge pixels.
void FillPolygon(const std::vector<Point>& points, int colour);

// The same shapes filled with a colour inside a black rim `rim` pixels wide.
void OutlinedEllipse(int cx, int cy, int rx, int ry, int colour, int rim);
void OutlinedPolygon(const std::vector<Point>& points, int colour, int rim);

// The pictures. Each draws on page 0, which is white (letters) or black (the rest) beforehand.
void DrawTitleScreen();  // startup.pcx, 640 x 350
void DrawMascot();       // bix.pcc
void DrawLetterPicture(char letter);
