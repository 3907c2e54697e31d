// SPDX-License-Identifier: GPL-3.0-or-later
// Letter pictures S to Z: each thing's outline follows its letter's dots; inner details make
// closed regions to colour.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/art.h"
#include "art/letters.h"

namespace {

// A solid black round spot, filled inside its ring.
void Blob(Place c, double r) {
  Ring(c, r);
  floodFill(c.x, c.y, Black, Black);
}

Place Dot(char letter, int k) { return DotCentre(letter, k); }

// The point a fraction t of the way from a to b.
Place Between(Place a, Place b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
// The point at height y on the line through a and b.
Place AtHeight(Place a, Place b, double y) { return Between(a, b, (y - a.y) / (b.y - a.y)); }

std::vector<Place> Join(std::vector<Place> a, const std::vector<Place>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A capital drawn as an outline in letter units (most are 10 wide, all 14 tall), placed with its top-left
// corner at (left, top) and each unit `unit` pixels wide.
void Capital(const std::vector<Place>& shape, double left, double top, double unit) {
  std::vector<Place> spots;
  for (const Place& s : shape) spots.push_back({left + s.x * unit, top + s.y * unit * Squash});
  Lines(spots, true);
}

// The S as a band 3 units wide round two stacked bowls.
std::vector<Place> CapitalS() {
  const double r = 2.75, w = 1.5, stretch = 1.18, top = r + w, bottom = 3 * r + w;
  const auto bowl = [=](double cy, double radius, double from, double to) {
    return ArcPlaces({5, cy}, radius * stretch, radius, from, to);
  };
  std::vector<Place> inside = Join(bowl(top, r - w, 20, 270), bowl(bottom, r + w, 90, -160));
  const std::vector<Place> outside = Join(bowl(top, r + w, 20, 270), bowl(bottom, r - w, 90, -160));
  inside.insert(inside.end(), outside.rbegin(), outside.rend());
  return inside;
}

const std::vector<Place> CapitalT = {{0, 0}, {10, 0}, {10, 3}, {6.5, 3}, {6.5, 14}, {3.5, 14}, {3.5, 3}, {0, 3}};
const std::vector<Place> CapitalV = {{0, 0}, {3, 0}, {5, 9}, {7, 0}, {10, 0}, {6.5, 14}, {3.5, 14}};
const std::vector<Place> CapitalW = {{0, 0},  {2.8, 0},   {4, 9},  {5.8, 2}, {8.2, 2}, {10, 9},  {11.2, 0},
                                     {14, 0}, {11.6, 14}, {9, 14}, {7, 6.5}, {5, 14},  {2.4, 14}};
const std::vector<Place> CapitalX = {{0, 0},   {3.2, 0},  {5, 4.6}, {6.8, 0},  {10, 0}, {6.7, 7},
                                     {10, 14}, {6.8, 14}, {5, 9.4}, {3.2, 14}, {0, 14}, {3.3, 7}};
const std::vector<Place> CapitalY = {{0, 0},     {3.2, 0},  {5, 4.6},  {6.8, 0},  {10, 0},
                                     {6.5, 7.5}, {6.5, 14}, {3.5, 14}, {3.5, 7.5}};
const std::vector<Place> CapitalZ = {{0, 0},   {10, 0}, {10, 2.8}, {3.8, 11.2}, {10, 11.2},
                                     {10, 14}, {0, 14}, {0, 11.2}, {6.2, 2.8},  {0, 2.8}};

std::vector<Place> CapitalU() {
  return Join(Join({{0, 0}, {3, 0}}, ArcPlaces({5, 9}, 2, 2, 180, 360)),
              Join({{7, 0}, {10, 0}}, ArcPlaces({5, 9}, 5, 5, 0, -180)));
}

// A row of wave crests from x = 1 to the right edge.
void Waves(double baseY, double height) {
  const int crests = 16;
  const double half = 401.0 / crests / 2;
  for (int i = 0; i < crests; ++i) Lines(ArcPlaces({1 + half * (2 * i + 1), baseY}, half, height, 180, 0));
}

// A ring of round bumps about (cx, cy): one point every 5 degrees, counter-clockwise from east.
std::vector<Place> BumpyRing(double cx, double cy, double r, double depth, int bumps) {
  std::vector<Place> ring;
  for (int a = 0; a < 360; a += 5) {
    const double out = r + depth * std::sqrt(std::abs(std::sin(bumps * a * Pi / 360)));
    ring.push_back({cx + out * std::cos(Radians(a)), cy - out * Squash * std::sin(Radians(a))});
  }
  Lines(ring, true);
  return ring;
}

// A flower head: a round middle ringed by petals that meet it between them. Returns the
// point of the rim at `stalkAngle` (degrees, a multiple of 5) where a stalk can join it.
Place Flower(double cx, double cy, double middle, double petal, double stalkAngle = 270) {
  Oval({cx, cy}, middle, middle * Squash);
  return BumpyRing(cx, cy, middle, petal, 6)[size_t(stalkAngle / 5)];
}

// Points from a to b bowed out to the left of the way in `bumps` round bumps `depth` deep.
std::vector<Place> Bumps(Place a, Place b, int bumps, double depth) {
  const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
  const int steps = 8 * bumps;
  std::vector<Place> spots;
  for (int i = 0; i <= steps; ++i) {
    const double t = double(i) / steps, u = std::fmod(t * bumps, 1.0) * 2 - 1;
    const double out = i % 8 == 0 ? 0 : depth * std::sqrt(1 - u * u);
    spots.push_back({a.x + dx * t + dy / length * out, a.y + dy * t - dx / length * out});
  }
  return spots;
}

// Points from a to b with `teeth` sharp teeth `depth` deep to the right of the way.
std::vector<Place> Zigzag(Place a, Place b, int teeth, double depth) {
  const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
  std::vector<Place> spots;
  for (int i = 0; i <= 2 * teeth; ++i) {
    const double t = double(i) / (2 * teeth), out = i % 2 ? depth : 0;
    spots.push_back({a.x + dx * t - dy / length * out, a.y + dy * t + dx / length * out});
  }
  return spots;
}

// The height at which a line of points running left or right crosses x.
double HeightAt(const std::vector<Place>& line, double x) {
  for (size_t i = 0; i + 1 < line.size(); ++i)
    if ((line[i].x - x) * (line[i + 1].x - x) <= 0 && line[i].x != line[i + 1].x)
      return line[i].y + (line[i + 1].y - line[i].y) * (x - line[i].x) / (line[i + 1].x - line[i].x);
  return line.front().y;
}

// A smooth curve from a to b, pulled towards `via`.
std::vector<Place> Curve(Place a, Place via, Place b) {
  std::vector<Place> spots;
  for (int i = 0; i <= 16; ++i) {
    const double t = i / 16.0, u = 1 - t;
    spots.push_back({u * u * a.x + 2 * t * u * via.x + t * t * b.x, u * u * a.y + 2 * t * u * via.y + t * t * b.y});
  }
  return spots;
}

// A leaf from its stalk end to its tip, as wide as `width` in the middle.
void Leaf(Place from, Place to, double width) {
  const double dx = to.x - from.x, dy = to.y - from.y, length = std::hypot(dx, dy);
  std::vector<Place> edge;
  for (const int side : {1, -1})  // out along one side, back along the other
    for (int i = 0; i <= 8; ++i) {
      const double t = side > 0 ? i / 8.0 : 1 - i / 8.0, bulge = side * width / 2 * std::sin(Pi * t);
      edge.push_back({from.x + dx * t + dy / length * bulge, from.y + dy * t - dx / length * bulge});
    }
  Lines(edge);
}

void Note(double x, double y) {
  Blob({x, y}, 5);
  Line({x + 5, y}, {x + 5, y - 26});
  Line({x + 5, y - 26}, {x + 13, y - 16});
}

void Sun(double cx, double cy, double r) {
  Ring({cx, cy}, r);
  for (int a = 0; a < 360; a += 45) {
    const double c = std::cos(Radians(a)), s = std::sin(Radians(a)) * Squash;
    Line({cx + (r + 5) * c, cy - (r + 5) * s}, {cx + (r + 14) * c, cy - (r + 14) * s});
  }
}

// A puffy cloud over the span from left to right at height y.
void Cloud(double left, double right, double y, double height) {
  Lines(Join(Bumps({left, y}, {right, y}, 3, height), Bumps({right, y}, {left, y}, 2, height / 4)));
}

void Bird(double cx, double cy) {
  Lines(ArcPlaces({cx - 8, cy}, 8, 6, 160, 0));
  Lines(ArcPlaces({cx + 8, cy}, 8, 6, 180, 20));
}

}  // namespace

void DrawS() {
  // A sailing boat: the jib, the mainsail's edge and boom, and the hull.
  DrawDotPath('S');
  const auto dot = [](int k) { return Dot('S', k); };
  Line(dot(1), dot(9));                                   // mast
  Line(dot(12), dot(1));                                  // head of the mainsail
  Line(dot(3), dot(9));                                   // foot of the jib on the foredeck
  for (int x = 70; x <= 250; x += 45) Ring({x, 256}, 8);  // portholes
  Capital(CapitalS(), 110, 110, 6);
  Waves(279, 6);
  Sun(355, 45, 24);
  Bird(300, 70);
  Bird(260, 40);
  Cloud(14, 74, 48, 14);
}

void DrawT() {
  // A T. rex standing on its tail: head, chest, leg and tail, with a tiny arm held out.
  DrawDotPath('T');
  const auto dot = [](int k) { return Dot('T', k); };
  Lines(Curve(dot(18), {85, 8}, dot(1)));  // back of the skull
  Lines(Zigzag(dot(17), dot(16), 5, 10));  // spikes down the back
  // Jaws shut on big teeth.
  const Place corner = {172, 78};
  Lines(Zigzag(corner, dot(3), 4, 11));
  Line(corner, dot(3));
  Line(corner, dot(5));
  Oval({158, 40}, 10, 7);
  Blob({161, 41}, 3);
  Line({144, 27}, {172, 33});  // frowning brow
  Oval({214, 46}, 3, 2);       // nostril
  // The tiny arm held out in front, two claws up.
  const Place shoulderTop = AtHeight(dot(8), dot(9), 132), shoulderBottom = AtHeight(dot(8), dot(9), 146);
  const std::vector<Place> hand = {{304, 136}, {306, 122}, {301, 112}, {311, 119}, {314, 109}, {318, 122}, {314, 146}};
  Lines(Join(Join({shoulderTop}, hand), {shoulderBottom}));
  // The big leg, its clawed foot, and the tail along the ground.
  Lines(Curve(dot(10), {140, 120}, Between(dot(12), dot(13), 0.7)));
  const Place ankle = AtHeight(dot(11), dot(12), 240), toe = {250, dot(12).y};
  Lines(Curve(ankle, {236, 246}, toe));
  Line(dot(12), toe);
  for (const double x : {232.0, 250.0}) Lines({{x - 6, dot(12).y}, {x + 10, dot(12).y}, {x - 4, dot(12).y - 10}}, true);
  Lines(Curve(Between(dot(13), dot(14), 0.3), {70, 225}, dot(16)));
  for (const Place spot : {Place{95, 165}, Place{70, 205}, Place{118, 212}}) Oval({spot.x, spot.y}, 11, 7);
  Capital(CapitalT, 320, 15, 6);
  // A smoking volcano behind.
  Lines({{306, 285}, {340, 190}, {368, 190}, {402, 285}});
  Lines(Bumps({340, 190}, {368, 190}, 3, -7));
  Cloud(330, 372, 172, 10);
  Cloud(342, 398, 146, 13);
}

void DrawU() {
  // A unicorn sitting up: head with horn and ear, chest, front leg, folded hind leg, back.
  DrawDotPath('U');
  const auto dot = [](int k) { return Dot('U', k); };
  Lines(Bumps(dot(1), dot(15), 3, -12));  // mane along the back of the neck
  Line(dot(15), dot(1));
  const Place earBack = Between(dot(1), dot(2), 0.2), hornBack = Between(dot(1), dot(2), 0.35),
              hornFront = Between(dot(1), dot(2), 0.65);
  Lines({dot(1), {112, 12}, earBack});
  Lines({hornBack, {178, 4}, hornFront});
  for (const double t : {0.3, 0.55, 0.8})  // the horn's twists
    Line(Between(hornBack, {178, 4}, t), Between(hornFront, {178, 4}, t - 0.12));
  Oval({142, 60}, 8, 6);
  Blob({144, 60}, 3);
  Oval({160, 80}, 3, 2);  // nostril
  // Hooves.
  const Place frontToe = AtHeight(dot(8), dot(9), 238), frontHeel = AtHeight(dot(10), dot(11), 238);
  Line(frontHeel, frontToe);
  const Place hindToe = AtHeight(dot(11), dot(12), 242);
  Lines({hindToe, {hindToe.x - 26, 242}, {hindToe.x - 26, dot(12).y}});
  // The folded hind leg.
  Lines(Curve(AtHeight(dot(13), dot(14), 190), {150, 150}, AtHeight(dot(11), dot(12), 225)));
  // A tail flowing from the back to the ground.
  const Place tailTop = AtHeight(dot(13), dot(14), 200), tailBottom = AtHeight(dot(13), dot(14), 232), tip = {22, 262};
  Lines(Curve(tailTop, {10, 190}, tip));
  Lines(Curve(tailBottom, {60, 250}, tip));
  Lines(Curve(Between(tailTop, tailBottom, 0.5), {35, 220}, tip));
  // A rainbow over the letter.
  for (const double r : {40.0, 53.0, 66.0, 79.0}) Lines(ArcPlaces({315, 150}, r, r * Squash, 0, 180));
  Line({236, 150}, {275, 150});
  Line({355, 150}, {394, 150});
  Capital(CapitalU(), 290, 165, 5);
}

void DrawV() {
  // A vase of flowers: neck, shoulder, belly and foot, by a window.
  DrawDotPath('V');
  const auto dot = [](int k) { return Dot('V', k); };
  const Place mouth = Between(dot(16), dot(1), 0.5);
  Oval({mouth.x, mouth.y}, (dot(1).x - dot(16).x) / 2, 6);
  // Bands round the vase, bowed as they go round its front.
  Lines(Curve(dot(14), {106, 92}, dot(2)));
  Lines(Curve(AtHeight(dot(12), dot(13), 124), {110, 150}, dot(5)));
  Lines(Curve(dot(10), {120, 230}, dot(7)));
  Capital(CapitalV, 92, 160, 5);
  for (const double x : {72.0, 100.0, 128.0, 156.0}) Ring({x, 104}, 7);  // spots on the shoulder
  // A bunch of flowers out of the mouth, the outer ones nodding.
  const Place left = Flower(36, 44, 9, 17, 300), right = Flower(184, 40, 9, 17, 240), top = Flower(100, 16, 6, 9);
  Lines(Curve({mouth.x - 6, mouth.y + 3}, {70, 30}, left));
  Lines(Curve({mouth.x + 6, mouth.y + 3}, {135, 25}, right));
  Line({mouth.x, mouth.y + 3}, top);
  Leaf({66, 43}, {56, 74}, 9);
  Leaf({143, 39}, {160, 68}, 9);
  // The window: four panes and a sill.
  drawBox(250, 30, 380, 190, Black);
  Line({315, 30}, {315, 190});
  Line({250, 110}, {380, 110});
  drawBox(240, 190, 390, 200, Black);
  Sun(282, 70, 14);
}

void DrawW() {
  // A toy wagon: the box, and the handle with its grip.
  DrawDotPath('W');
  const auto dot = [](int k) { return Dot('W', k); };
  Line(dot(11), dot(1));
  Line(dot(3), dot(8));
  Line(dot(4), dot(7));
  // A beach ball riding in the wagon, half out of the box.
  const double ballY = 85, ballR = 38, ballRy = ballR * Squash;
  for (const double rx : {ballR, ballR / 2, ballR / 5}) Lines(ArcPlaces({130, ballY}, rx, ballRy, 0, 180));
  Capital(CapitalW, 100, 102, 4.5);
  Sun(350, 50, 22);
  constexpr double WheelY = 180, WheelR = 40, WheelRy = WheelR * Squash, GroundY = 206;
  constexpr double Wheels[] = {80, 195};
  // The wagon stands on a meadow, its wheels sunk a little in the grass.
  const double inGrass = WheelR * std::sqrt(1 - std::pow((GroundY - WheelY) / WheelRy, 2));
  double groundFrom = 1;
  for (const double cx : Wheels) {
    Line({groundFrom, GroundY}, {cx - inGrass + 1, GroundY});
    groundFrom = cx + inGrass - 1;
  }
  Line({groundFrom, GroundY}, {402, GroundY});
  for (const int x : {60, 200, 340}) {
    const Place stalk = Flower(x, 240, 7, 12);
    Line({double(x), 285}, stalk);
    Leaf({double(x), 272}, {x + 24.0, 261}, 10);
  }
  // Each wheel's top is hidden behind the box.
  const double hidden = std::asin((WheelY - dot(10).y) / WheelRy) * 180 / Pi;
  for (const double cx : Wheels) {
    Lines(ArcPlaces({cx, WheelY}, WheelR, WheelRy, 180 - hidden, 360 + hidden));
    Ring({cx, WheelY}, 27);
    Blob({cx, WheelY}, 6);
    for (int a = 0; a < 360; a += 60) {  // spokes
      const double c = std::cos(Radians(a)), s = std::sin(Radians(a)) * Squash;
      Line({cx + 5 * c, WheelY - 5 * s}, {cx + 27 * c, WheelY - 27 * s});
    }
  }
}

void DrawX() {
  // A xylophone on a crossed stand: the frame, then the two legs, the front one whole.
  DrawDotPath('X');
  const auto dot = [](int k) { return Dot('X', k); };
  Line(dot(15), dot(1));
  Line(dot(5), dot(13));                        // underside of the frame
  Line({dot(1).x, dot(1).y}, {dot(1).x, 121});  // the frame's end pieces
  Line({dot(2).x, dot(2).y}, {dot(2).x, 120});
  // Front leg, from the frame's left end down to the right foot.
  Line(dot(12), dot(9));
  Line({90, 121}, {dot(6).x, dot(6).y});
  // Back leg's right side above the front leg.
  Line({248, 179}, {dot(4).x, dot(4).y});
  // Bars, shorter to the right, pinned to the two rails that show between them.
  constexpr int BarWidth = 28, Gap = 9, FirstBar = 46, Bars = 8, UpperRail = 84, LowerRail = 106;
  for (const int rail : {UpperRail, LowerRail}) {
    Line({dot(1).x, rail}, {FirstBar, rail});
    for (int i = 0; i < Bars; ++i) {
      const int right = FirstBar + (BarWidth + Gap) * i + BarWidth;
      Line({right, rail}, {i + 1 < Bars ? right + Gap : dot(2).x, rail});
    }
  }
  for (int i = 0; i < Bars; ++i) {
    const int left = FirstBar + (BarWidth + Gap) * i;
    drawBox(left, 72 + i, left + BarWidth, 118 - i, Black);
    Blob({left + BarWidth / 2, UpperRail}, 2);
    Blob({left + BarWidth / 2, LowerRail}, 2);
  }
  Capital(CapitalX, 20, 12, 4);
  Note(150, 45);
  Note(195, 35);
  // Two beaters resting above the bars.
  for (const int x : {250, 300}) {
    Line({x, 58}, {x + 50, 20});
    Line({x + 5, 60}, {x + 54, 24});
    Line({x, 58}, {x + 5, 60});
    Ring({x + 58, 18}, 10);
  }
}

void DrawY() {
  // A yak looking at us: the dots trace its face; its hairy body stands behind.
  DrawDotPath('Y');
  const auto dot = [](int k) { return Dot('Y', k); };
  Lines({dot(1), {30, 44}, dot(12)});  // the left ear; the right one is in the dots
  Line(dot(4), dot(6));
  // Horns sweep out and up from the crown.
  const Place leftBase = Between(dot(1), dot(2), 0.25), leftTop = Between(dot(1), dot(2), 0.75);
  Lines(Curve(leftBase, {20, 30}, {14, 4}));
  Lines(Curve(leftTop, {40, 12}, {14, 4}));
  const Place rightTop = Between(dot(3), dot(4), 0.25), rightBase = Between(dot(3), dot(4), 0.75);
  Lines(Curve(rightTop, {200, 20}, {215, 3}));
  Lines(Curve(rightBase, {210, 40}, {215, 3}));
  // A fringe of hair over the eyes.
  Lines(Zigzag(AtHeight(dot(11), dot(12), 78), AtHeight(dot(6), dot(7), 92), 6, 12));
  for (const Place eye : {Place{94, 104}, Place{148, 108}}) {
    Oval({eye.x, eye.y}, 9, 6);
    Blob({eye.x, eye.y + 1}, 3);
  }
  Lines(Curve(AtHeight(dot(10), dot(9), 165), {135, 150}, AtHeight(dot(7), dot(8), 165)));  // muzzle
  Oval({126, 176}, 5, 3);
  Oval({148, 176}, 5, 3);
  // The body: a humped back, and long hair hanging over the tops of the legs.
  const Place neck = AtHeight(dot(6), dot(7), 100), hump = {250, 62}, rump = {375, 95}, haunch = {385, 190};
  Lines(Join(Curve(neck, {200, 50}, hump), Join(Curve(hump, {320, 70}, rump), Curve(rump, {398, 130}, haunch))));
  const std::vector<Place> hair = Zigzag(haunch, AtHeight(dot(7), dot(8), 196), 12, -24);
  Lines(hair);
  for (const double left : {192.0, 234.0, 306.0, 346.0}) {
    const double right = left + 24, ground = 278, hoof = 266;
    Line({left, HeightAt(hair, left)}, {left, ground});
    Line({right, HeightAt(hair, right)}, {right, ground});
    Line({left, ground}, {right, ground});
    Line({left, hoof}, {right, hoof});
  }
  Leaf({388, 120}, {397, 192}, 12);  // tail
  Capital(CapitalY, 330, 4, 4.5);
}

void DrawZ() {
  // A zebra facing us: long head, mane, striped neck, body and four legs, tail at the back.
  DrawDotPath('Z');
  const auto dot = [](int k) { return Dot('Z', k); };
  Lines({dot(26), {72, 2}, {87, 12}, {101, 2}, dot(1)});  // ears
  Lines(Zigzag(dot(1), dot(2), 7, -10));                  // mane
  const std::vector<Place> jaw = Curve(dot(1), {105, 95}, dot(23));
  Lines(jaw);
  Line(Between(dot(25), dot(24), 0.95), jaw[12]);  // muzzle
  for (const Place eye : {Place{46, 56}, Place{86, 52}}) {
    Oval({eye.x, eye.y}, 7, 5);
    Blob({eye.x, eye.y}, 2);
  }
  Blob({36, 118}, 3);
  Blob({58, 122}, 3);
  Leaf(dot(4), {258, 188}, 12);  // tail tuft
  // Stripes: bands across the legs, tapering ones on the neck and body.
  const auto band = [&](int a1, int a2, int b1, int b2, double y) {
    for (const double h : {y, y + 7}) Line(AtHeight(dot(a1), dot(a2), h), AtHeight(dot(b1), dot(b2), h));
  };
  band(12, 13, 9, 10, 196);
  band(12, 13, 9, 10, 218);
  band(17, 18, 15, 16, 214);
  band(17, 18, 15, 16, 238);
  band(21, 22, 19, 20, 198);
  band(7, 8, 5, 6, 222);
  band(7, 8, 5, 6, 244);
  const std::vector<std::vector<Place>> stripes = {
      {{112, 36}, {94, 92}},    {{130, 50}, {102, 118}},  {{150, 66}, {112, 146}}, {{170, 86}, {132, 160}},
      {{192, 112}, {158, 168}}, {{206, 140}, {184, 184}}, {{224, 170}, {206, 200}}};
  for (const auto& stripe : stripes) Leaf(stripe[0], stripe[1], 12);
  // Hooves.
  Line(AtHeight(dot(7), dot(8), 258), AtHeight(dot(5), dot(6), 258));
  Line(AtHeight(dot(12), dot(13), 250), AtHeight(dot(9), dot(10), 236));
  Line(AtHeight(dot(17), dot(18), 254), AtHeight(dot(15), dot(16), 254));
  Line(AtHeight(dot(21), dot(22), 224), AtHeight(dot(17), dot(18), 224));
  Capital(CapitalZ, 300, 20, 6);
  // A tree on the grassland.
  const std::vector<Place> crown = BumpyRing(346, 168, 40, 9, 8);
  Line({338, 285}, crown[52]);
  Line({354, 285}, crown[56]);
}
