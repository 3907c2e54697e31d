// SPDX-License-Identifier: GPL-3.0-or-later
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

// Angles are degrees, counter-clockwise from the right: 90 is up on the screen.
constexpr double Pi = 3.14159265358979323846;
constexpr double Radians(double degrees) { return degrees * Pi / 180; }

// A screen pixel is taller than wide: a round thing is this much flatter in pixels.
constexpr double Squash = 187.0 / 256.0;

// A pixel.
struct Point {
  int x, y;
};

// A position between pixels, kept exact until a line is drawn through it (drawing rounds it).
struct Place {
  double x, y;
  constexpr Place(Point p) : x(p.x), y(p.y) {}
  template <class X, class Y>
  constexpr Place(X px, Y py) : x(double(px)), y(double(py)) {}
};

// Number of dots of a letter ('A'..'Z').
int DotCount(char letter);
// Centre of dot k (1-based) of a letter, in picture pixels.
Point DotCentre(char letter, int k);
// A black line through the centres of dots first..last of a letter, in order.
void DrawDotPath(char letter, int first = 1, int last = 99);
// Lines through the points (pixels or places) in order; closed joins the last back to the first.
template <class P>
void DrawPolyline(const std::vector<P>& points, int colour, bool closed = false) {
  for (size_t i = 0; i + 1 < points.size(); ++i)
    drawLine(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y, colour);
  if (closed && points.size() > 2) drawLine(points.back().x, points.back().y, points[0].x, points[0].y, colour);
}
inline void DrawPolyline(const std::vector<Place>& points, int colour, bool closed = false) {
  DrawPolyline<Place>(points, colour, closed);
}

// Black line drawing, the colouring pages' outlines.
inline void Line(Place a, Place b) { drawLine(a.x, a.y, b.x, b.y, Black); }
template <class P>
void Lines(const std::vector<P>& points, bool closed = false) {
  DrawPolyline(points, Black, closed);
}
inline void Lines(const std::vector<Place>& points, bool closed = false) { DrawPolyline(points, Black, closed); }
void Ring(Place c, double radius);  // a black circle outline, flattened as drawCircle flattens it
void Spot(Point c, int radius);     // a solid black round spot: pupils, noses, hubs

// Places along an ellipse about c from one angle to another in equal steps; by default a step
// every 5 degrees, at least 2.
std::vector<Place> ArcPlaces(Place c, double rx, double ry, double from, double to, int steps = 0);
// Pixels along an ellipse likewise; by default a point about every 4 pixels along the longer
// radius, at least 3 steps.
std::vector<Point> ArcPoints(Point c, int rx, int ry, double from, double to, int steps = 0);
// A black arc through ArcPoints, and a whole black oval through ArcPlaces.
void Arc(Point c, int rx, int ry, double from, double to);
void Oval(Place c, double rx, double ry);

// Little things of the scenes. A flower: a stem, petals round a yellow heart.
struct FlowerShape {
  int stem, petals;    // stem length; petals evenly round the heart
  int reachX, reachY;  // how far the petals' middles lie from the heart
  int petalRx, petalRy, heart;
};
void DrawFlower(int x, int y, int colour, const FlowerShape& shape);
// A twinkling star: a cross of arms `reach` wide, and with glints a pixel off its middle.
void DrawTwinkle(int x, int y, int colour, int reach, bool glints);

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
