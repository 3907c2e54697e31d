// SPDX-License-Identifier: GPL-3.0-or-later
// Letter pictures A to I: black outlines on white, each built around its letter's dot path.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/art.h"
#include "art/letters.h"

namespace {

// The point a fraction t of the way from a to b.
Point Along(Point a, Point b, double t) {
  return {int(std::lround(a.x + t * (b.x - a.x))), int(std::lround(a.y + t * (b.y - a.y)))};
}

// The point of segment ab at height y, or at x across.
Point AtY(Point a, Point b, int y) { return Along(a, b, double(y - a.y) / (b.y - a.y)); }
Point AtX(Point a, Point b, int x) { return Along(a, b, double(x - a.x) / (b.x - a.x)); }

// A line from one edge to another, a pixel longer at each end so that it closes the areas
// on both sides.
void Span(Point a, Point b) {
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  Line(Along(a, b, -1.5 / length), Along(a, b, 1 + 1.5 / length));
}

void Eye(Point c, int radius) {
  Ring(c, radius);
  Spot(c, std::max(2, radius / 2));
}

// An upright ellipse, round on the screen when ry = rx * Squash.
struct Ellipse {
  double x, y, rx, ry;
  bool contains(int px, int py) const {
    const double dx = (px - x) / rx, dy = (py - y) / ry;
    return dx * dx + dy * dy <= 1;
  }
};

Ellipse Round(double x, double y, double r) { return {x, y, r, r * Squash}; }

// Blackens the edge of a shape given by inside(x, y) within the box from..to: its pixels that
// touch the outside, which no fill can slip through.
template <class Inside>
void OutlineShape(Inside inside, Point from, Point to) {
  for (int y = from.y; y <= to.y; ++y)
    for (int x = from.x; x <= to.x; ++x)
      if (inside(x, y) && !(inside(x - 1, y) && inside(x + 1, y) && inside(x, y - 1) && inside(x, y + 1)))
        setPixel(x, y, Black);
}

// A puffy cloud around c: three round puffs cut flat at the bottom.
void Cloud(Point c, int size) {
  const Ellipse puffs[] = {Round(c.x - 0.9 * size, c.y + 0.1 * size, 0.6 * size), Round(c.x, c.y, size),
                           Round(c.x + 0.95 * size, c.y + 0.05 * size, 0.7 * size)};
  const int bottom = c.y + int(0.4 * size);
  auto inside = [&](int x, int y) {
    return y <= bottom &&
           std::any_of(std::begin(puffs), std::end(puffs), [&](const Ellipse& p) { return p.contains(x, y); });
  };
  OutlineShape(inside, {c.x - 2 * size, c.y - size}, {c.x + 2 * size, bottom});
}

// A dog's bone lying from left to right: a bar with two knobs at each end.
void Bone(Point left, Point right) {
  const double r = 9, knobGap = 5;
  const Ellipse knobs[] = {Round(left.x, left.y - knobGap, r), Round(left.x, left.y + knobGap, r),
                           Round(right.x, right.y - knobGap, r), Round(right.x, right.y + knobGap, r)};
  auto inside = [&](int x, int y) {
    return (x >= left.x && x <= right.x && std::abs(y - left.y) <= knobGap) ||
           std::any_of(std::begin(knobs), std::end(knobs), [&](const Ellipse& k) { return k.contains(x, y); });
  };
  OutlineShape(inside, {left.x - 12, left.y - 14}, {right.x + 12, right.y + 14});
}

// The capital letters as hollow block shapes on a grid 10 to 12 wide and 15 tall, each
// contour as x, y pairs: outer edge first, then any holes.
std::vector<std::vector<double>> CapitalShape(char letter) {
  switch (letter) {
    case 'A': return {{0, 15, 4.5, 0, 7.5, 0, 12, 15, 9, 15, 8.1, 12, 3.9, 12, 3, 15}, {6, 5, 7.2, 9, 4.8, 9}};
    case 'B':
      return {{0, 0, 7, 0, 9.5, 2, 9.5, 5, 8, 7.5, 10, 10, 10, 13, 8, 15, 0, 15},
              {3, 3, 6.5, 3, 6.5, 6, 3, 6},
              {3, 9, 7, 9, 7, 12, 3, 12}};
    case 'C': return {{2, 0, 10, 0, 10, 3, 4, 3, 3, 4, 3, 11, 4, 12, 10, 12, 10, 15, 2, 15, 0, 13, 0, 2}};
    case 'D': return {{0, 0, 7, 0, 10, 3, 10, 12, 7, 15, 0, 15}, {3, 3, 6, 3, 7, 4, 7, 11, 6, 12, 3, 12}};
    case 'E': return {{0, 0, 10, 0, 10, 3, 3, 3, 3, 6, 8, 6, 8, 9, 3, 9, 3, 12, 10, 12, 10, 15, 0, 15}};
    case 'F': return {{0, 0, 10, 0, 10, 3, 3, 3, 3, 6, 8, 6, 8, 9, 3, 9, 3, 15, 0, 15}};
    case 'G':
      return {
          {2, 0, 10, 0, 10, 3, 4, 3, 3, 4, 3, 11, 4, 12, 7, 12, 7, 10, 5, 10, 5, 7, 10, 7, 10, 15, 2, 15, 0, 13, 0, 2}};
    case 'H': return {{0, 0, 3, 0, 3, 6, 7, 6, 7, 0, 10, 0, 10, 15, 7, 15, 7, 9, 3, 9, 3, 15, 0, 15}};
    default:  // 'I', with feet so that it is not taken for a one
      return {{0, 0, 10, 0, 10, 3, 6.5, 3, 6.5, 12, 10, 12, 10, 15, 0, 15, 0, 12, 3.5, 12, 3.5, 3, 0, 3}};
  }
}

// The picture's own capital, hollow for colouring; one grid step is unit pixels across and
// unit * 2/3 down, so that the letter looks upright on the screen.
void Capital(char letter, Point topLeft, int unit) {
  for (const auto& contour : CapitalShape(letter)) {
    std::vector<Point> points;
    for (size_t i = 0; i + 1 < contour.size(); i += 2)
      points.push_back({topLeft.x + int(std::lround(contour[i] * unit)),
                        topLeft.y + int(std::lround(contour[i + 1] * unit * 2 / 3))});
    Lines(points, true);
  }
}

// A strand of weed waving up from the sea floor to top: zigzag edges, closed at both ends.
void Weed(int x, int top) {
  std::vector<Point> edge;
  for (int y = 284, i = 0; y >= top; y -= 12, ++i) edge.push_back({x + (i % 2) * 8, y});
  for (int i = int(edge.size()) - 1; i >= 0; --i) edge.push_back({edge[i].x + 12, edge[i].y});
  Lines(edge, true);
}

void Snowflake(Point c) {
  Line({c.x - 5, c.y}, {c.x + 5, c.y});
  Line({c.x - 3, c.y - 3}, {c.x + 3, c.y + 3});
  Line({c.x - 3, c.y + 3}, {c.x + 3, c.y - 3});
}

}  // namespace

// An aeroplane climbing to the right: one wing towards us, one away, a tail fin at the back.
void DrawA() {
  DrawDotPath('A');
  auto dot = [](int k) { return DotCentre('A', k); };
  Line(dot(20), dot(1));  // belly
  Line(dot(1), dot(5));   // near wing's root
  Line(dot(5), dot(8));   // far wing's root
  // Roots of the far tailplane, the fin and the near tailplane.
  Line(dot(12), dot(14));
  Line(dot(14), dot(16));
  Line(dot(16), dot(19));
  // Cockpit window and passenger windows.
  Lines({{300, 73}, {326, 73}, {318, 84}, {296, 84}}, true);
  for (int x = 130; x <= 250; x += 24) Ring({x, 98 + (x - 130) / 8}, 6);
  // Engine under the near wing.
  Ring({128, 170}, 12);
  Ring({128, 170}, 5);
  Cloud({300, 35}, 22);
  Cloud({70, 250}, 18);
  Capital('A', {290, 190}, 7);
}

// A bunny sitting up, facing right: one ear up, one laid back, a cotton tail, and a carrot.
void DrawB() {
  DrawDotPath('B');
  auto dot = [](int k) { return DotCentre('B', k); };
  Line(dot(17), dot(1));                 // face
  Lines({dot(9), {192, 146}, dot(16)});  // chin
  // The ear standing up, and the pink insides of both ears.
  Lines({dot(1), {224, 60}, {218, 38}, {208, 32}, {198, 42}, {192, 70}, {190, 96}});
  Lines({{213, 84}, {217, 60}, {212, 43}, {206, 42}, {200, 68}, {198, 88}}, true);
  Lines({{129, 92}, {120, 74}, {109, 59}, {100, 76}, {112, 94}}, true);
  Eye({206, 112}, 6);
  Spot({229, 115}, 3);
  Lines({{228, 118}, {225, 126}, {218, 128}});
  for (int dy : {-8, 0, 8}) Line({233, 118}, {266, 118 + dy});
  // Cotton tail, peeping out behind.
  Arc(dot(11), 15, 13, 60, 315);
  // Hind leg with its big foot, and the front leg.
  Ring({180, 180}, 24);
  Lines({dot(12), {190, 200}, dot(14)});
  Line(dot(14), dot(16));
  // A carrot to nibble, with its leaves.
  Lines({{262, 250}, {333, 232}, {337, 258}}, true);
  for (int x : {285, 305, 322}) Line({x, 245 - (x - 285) / 5}, {x + 2, 252 - (x - 285) / 8});
  Lines({{336, 240}, {362, 224}, {358, 240}}, true);
  Lines({{337, 247}, {368, 246}, {356, 256}}, true);
  Capital('B', {290, 90}, 8);
}

// A cat standing, facing left, with its face turned to us and its striped tail up.
void DrawC() {
  DrawDotPath('C');
  auto dot = [](int k) { return DotCentre('C', k); };
  Lines({dot(1), dot(26), dot(19)});  // chin
  // Pointed ears.
  Lines({dot(24), {138, 3}, {163, 24}});
  Lines({{236, 27}, {266, 9}, dot(21)});
  Lines({{142, 18}, {141, 9}, {153, 18}}, true);
  Lines({{246, 24}, {261, 15}, {259, 28}}, true);
  // Face: eyes, nose, mouth and whiskers.
  Eye({175, 40}, 8);
  Eye({220, 40}, 8);
  Lines({{192, 51}, {203, 51}, {197, 56}}, true);
  Lines({{183, 62}, {190, 64}, {197, 57}, {204, 64}, {211, 62}});
  for (int dy : {-5, 3}) {
    Line({183, 56}, {140, 56 + dy});
    Line({212, 56}, {262, 54 + dy});
  }
  // The tail goes on up from the path's stub and curls over at the tip.
  Lines({dot(14), {292, 84}, {301, 60}, {298, 44}, {288, 40}, {281, 48}, {288, 56}, {284, 80}, {262, 110}, {245, 126}});
  Line({281, 73}, {291, 77});
  // Stripes on the back, and legs with toes.
  for (int x : {200, 220, 240}) Line({x, 126}, {x - 6, 142});
  Line(dot(3), dot(6));
  Line(dot(8), dot(11));
  for (int x : {163, 173}) Line({x, 252}, {x, 244});
  for (int x : {231, 244}) Line({x, 249}, {x, 241});
  Capital('C', {305, 160}, 8);
}

// A dog sitting, facing left, with a floppy ear and a collar, and its bone.
void DrawD() {
  DrawDotPath('D');
  auto dot = [](int k) { return DotCentre('D', k); };
  Line(dot(23), dot(1));   // muzzle
  Line(dot(10), dot(12));  // tail's root
  Lines({{146, 51}, {139, 72}, {144, 91}, {157, 94}, dot(6)});
  Eye({124, 64}, 6);
  Spot({99, 72}, 5);
  Line({103, 86}, {114, 88});
  // Collar across the neck, with a round tag.
  Span(Along(dot(23), dot(22), 0.4), Along(dot(6), dot(7), 0.35));
  Span(Along(dot(23), dot(22), 0.7), Along(dot(6), dot(7), 0.6));
  Ring({150, 117}, 7);
  // Hind leg curled under, front leg and toes.
  Lines({{226, 147}, {207, 150}, {195, 166}, {196, 186}, {210, 203}});
  Line(dot(16), {163, 142});
  for (int x : {147, 156}) Line({x, 210}, {x, 204});
  Bone({300, 240}, {370, 240});
  Capital('D', {290, 30}, 8);
}

// An elephant walking right, flapping its big ear up over its back, trunk hanging down.
void DrawE() {
  DrawDotPath('E');
  auto dot = [](int k) { return DotCentre('E', k); };
  Line(dot(20), dot(1));                                         // ear's tip
  Line(dot(4), dot(19));                                         // back, under the ear
  Arc({126, 66}, 32, 34, -20, 200);                              // ear's fold
  Lines({dot(4), {172, 110}, {182, 138}, {196, 154}, dot(10)});  // cheek
  Eye({212, 98}, 6);
  Arc({216, 126}, 10, 8, 200, 330);                                                     // smile
  for (int y : {185, 200, 212}) Span(AtY(dot(10), dot(9), y), AtY(dot(7), dot(8), y));  // trunk's wrinkles
  // Toenails and a tail with a tuft.
  for (int x : {152, 166}) Arc({x, 269}, 6, 5, 0, 180);
  for (int x : {70, 88}) Arc({x, 267}, 6, 5, 0, 180);
  Lines({Along(dot(18), dot(17), 0.5), {42, 190}});
  Lines({{44, 186}, {34, 200}, {46, 198}}, true);
  Capital('E', {290, 40}, 8);
}

// A fish swimming left, blowing bubbles: a fin on its back, a striped body and a forked tail.
void DrawF() {
  DrawDotPath('F');
  auto dot = [](int k) { return DotCentre('F', k); };
  Line(dot(7), dot(4));    // back fin's root
  Line(dot(3), dot(17));   // tail's root
  Line(dot(1), dot(20));   // tail's upper tip
  Line(dot(14), dot(16));  // belly fin's root
  Eye({94, 180}, 8);
  Arc({80, 192}, 62, 60, 65, -65);  // gill
  // Stripes across the body.
  Span(Along(dot(7), dot(4), 0.81), Along(dot(16), dot(17), 0.07));
  Span(Along(dot(4), dot(3), 0.53), Along(dot(16), dot(17), 0.59));
  for (int i = 0; i < 3; ++i) Ring({44 - 4 * (i % 2), 175 - 35 * i}, 5 + 2 * i);
  Weed(315, 170);
  Weed(350, 205);
  Capital('F', {300, 20}, 7);
}

// A goat facing left: horns, a floppy ear, a beard, a collar, hooves and a short tail.
void DrawG() {
  DrawDotPath('G');
  auto dot = [](int k) { return DotCentre('G', k); };
  Line(dot(20), dot(1));  // forehead
  // A horn curving back over the neck, with rings, and a floppy ear.
  Lines({{116, 21}, {119, 10}, {128, 3}, {142, 2}, {156, 6}, {167, 15}, {174, 28}, {176, 38}});
  Lines({{176, 38}, {168, 28}, {160, 18}, {148, 12}, {138, 13}, {134, 21}});
  Span({138, 13}, {136, 2});
  Span({160, 18}, {167, 15});
  Lines({{131, 31}, {140, 28}, {147, 54}, {139, 68}, {130, 55}}, true);
  Eye({110, 48}, 7);
  Spot({89, 74}, 3);
  Line({88, 92}, {98, 93});
  Lines({{96, 103}, {99, 128}, {110, 104}});  // beard
  Span(Along(dot(17), dot(16), 0.2), Along(dot(2), dot(3), 0.75));
  Span(Along(dot(17), dot(16), 0.4), Along(dot(2), dot(3), 0.92));
  // Near and far legs, each pair with hooves.
  Span(Along(dot(14), dot(15), 0.35), Along(dot(13), dot(12), 0.07));
  Line(Along(dot(14), dot(13), 0.5), {160, 185});
  Span(Along(dot(10), dot(11), 0.2), Along(dot(9), dot(8), 0.35));
  Line(Along(dot(10), dot(9), 0.5), {255, 190});
  Lines({{301, 94}, {322, 78}, {316, 93}, {301, 106}});  // tail
  Capital('G', {18, 150}, 7);
}

// A helicopter flying left: rotor on top, a big front window, a door, skids and a tail rotor.
void DrawH() {
  DrawDotPath('H');
  auto dot = [](int k) { return DotCentre('H', k); };
  Line(dot(10), dot(15));  // belly
  Line(dot(16), dot(1));   // tail's end
  // Skid bar on two struts.
  Span(Along(dot(11), dot(10), 0.25), Along(dot(14), dot(15), 0.3));
  for (int x : {100, 165}) Span(AtX(dot(10), dot(15), x), {x, 195});
  // Rotor blade on its mast.
  Line(dot(4), {148, 99});
  Lines({{36, 94}, {260, 94}, {260, 99}, {36, 99}}, true);
  Lines({{140, 90}, {156, 90}, {156, 94}, {140, 94}});
  // Windows and door.
  Lines({{72, 131}, {96, 121}, {116, 127}, {116, 152}, {62, 152}}, true);
  Lines({{126, 128}, {150, 124}, {152, 178}, {126, 179}}, true);
  Lines({{131, 134}, {146, 132}, {146, 150}, {131, 151}}, true);
  // Tail fin and tail rotor.
  Lines({Along(dot(2), dot(1), 0.9), {348, 96}, {362, 96}, dot(1)});
  Line({354, 126}, {368, 126});
  Ring({368, 126}, 10);
  Spot({368, 126}, 3);
  Line({360, 120}, {376, 132});
  Line({360, 132}, {376, 120});
  Cloud({330, 40}, 18);
  Capital('H', {300, 205}, 7);
}

// An igloo of snow blocks with its entrance tunnel at the front, on snowy ground.
void DrawI() {
  DrawDotPath('I');
  auto dot = [](int k) { return DotCentre('I', k); };
  Lines({dot(1), {332, 79}, {352, 79}, dot(10)});  // top of the tunnel
  Line(dot(11), dot(15));                          // side of the doorway
  Line(dot(3), dot(14));                           // foot of the tunnel
  // Rows of snow blocks across the dome, their joints staggered.
  for (int y : {28, 52}) Span(AtY(dot(6), dot(7), y), AtY(dot(9), dot(10), y));
  Span(AtY(dot(5), dot(6), 76), AtY(dot(9), dot(10), 76));
  Span(AtY(dot(5), dot(6), 102), AtY(dot(1), dot(2), 102));
  Span({262, 28}, AtX(dot(7), dot(8), 262));
  for (int x : {240, 278, 314}) Span({x, 28}, {x, 52});
  for (int x : {215, 255, 295, 335}) Span({x, 52}, {x, 76});
  for (int x : {198, 238, 278}) Span({x, 76}, {x, 102});
  for (int x : {190, 226}) Span({x, 102}, AtX(dot(5), dot(4), x));
  Span({262, 102}, AtX(dot(4), dot(3), 262));
  // Snowy ground either side, and falling snowflakes.
  Lines({{1, 132}, {60, 126}, {120, 130}, dot(5)});
  Lines({dot(15), {385, 160}, {402, 158}});
  for (Point flake : {Point{40, 40}, Point{110, 70}, Point{150, 20}, Point{385, 30}, Point{30, 100}}) Snowflake(flake);
  Capital('I', {40, 175}, 8);
}
