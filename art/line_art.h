// Black line drawing for the colouring pages: lines, rings and solid spots, round on the screen.
#pragma once

#include <vector>

#include "art/art.h"

// A screen pixel is taller than wide: a round thing is this much flatter in pixels.
constexpr double Squash = 187.0 / 256.0;

void Line(Point a, Point b);
void Lines(const std::vector<Point>& points, bool closed = false);
void Ring(Point c, int radius);  // a black circle outline
void Spot(Point c, int radius);  // a solid black round spot: pupils, noses, hubs
