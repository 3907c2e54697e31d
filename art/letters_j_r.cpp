// SPDX-License-Identifier: GPL-3.0-or-later
// Letter pictures J to R: black outlines on white, each built around its letter's dot path.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/art.h"
#include "art/letters.h"

namespace {

// Strokes of a big letter are painted in this colour first, then reduced to their black rim.
constexpr int Scratch = 7;

using Stroke = std::vector<Point>;

// Points along a gentle curve from a to b, bowed by bend pixels at the middle (to the left of a->b).
Stroke CurvePoints(Point a, Point b, int bend) {
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  const int steps = std::max(2, int(length / 6));
  Stroke points;
  for (int i = 0; i <= steps; ++i) {
    const double t = double(i) / steps, off = bend * 4 * t * (1 - t) / length;
    points.push_back({int(std::lround(a.x + (b.x - a.x) * t + (b.y - a.y) * off)),
                      int(std::lround(a.y + (b.y - a.y) * t - (b.x - a.x) * off))});
  }
  return points;
}

void Curve(Point a, Point b, int bend) { Lines(CurvePoints(a, b, bend)); }
// A whole oval traced clockwise from the right, a point about every 4 pixels.
void Loop(Point c, int rx, int ry) { Arc(c, rx, ry, 0, -360); }

// A five-pointed star standing upright, looking round-cornered on the screen.
void Star(Point c, int radius) {
  Stroke points;
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 ? radius * 0.45 : radius, a = i * Pi / 5;
    points.push_back({int(std::lround(c.x + r * std::sin(a))), int(std::lround(c.y - r * std::cos(a) * Squash))});
  }
  Lines(points, true);
}

// A round pen dab in the scratch colour.
void Dab(Point c, int pen) {
  const int ry = std::max(1, int(std::lround(pen * Squash)));
  for (int dy = -ry; dy <= ry; ++dy)
    for (int dx = -pen; dx <= pen; ++dx)
      if (dx * dx * ry * ry + dy * dy * pen * pen <= pen * pen * ry * ry) setPixel(c.x + dx, c.y + dy, Scratch);
}

// The strokes of capital letter J..R filling the box at corner, w x h.
std::vector<Stroke> LetterStrokes(char letter, Point corner, int w, int h) {
  auto at = [&](double fx, double fy) { return Point{corner.x + int(fx * w), corner.y + int(fy * h)}; };
  const Stroke bowl = [&] {
    Stroke s = {at(0, 0), at(0.5, 0)};
    for (Point p : ArcPoints(at(0.5, 0.27), w / 2, int(0.27 * h), 90, -90)) s.push_back(p);
    s.push_back(at(0, 0.54));
    return s;
  }();
  const Stroke ring = ArcPoints(at(0.5, 0.5), w / 2, h / 2, 0, -360);
  switch (letter) {
    case 'J': {
      Stroke hook = {at(0.8, 0), at(0.8, 0.65)};
      for (Point p : ArcPoints(at(0.45, 0.65), int(0.35 * w), int(0.35 * h), 0, -170)) hook.push_back(p);
      return {{at(0.35, 0), at(1, 0)}, hook};
    }
    case 'K': return {{at(0, 0), at(0, 1)}, {at(1, 0), at(0, 0.6)}, {at(0.3, 0.4), at(1, 1)}};
    case 'L': return {{at(0, 0), at(0, 1), at(1, 1)}};
    case 'M': return {{at(0, 1), at(0, 0), at(0.5, 0.65), at(1, 0), at(1, 1)}};
    case 'N': return {{at(0, 1), at(0, 0), at(1, 1), at(1, 0)}};
    case 'O': return {ring};
    case 'P': return {{at(0, 0), at(0, 1)}, bowl};
    case 'Q': return {ring, {at(0.6, 0.7), at(1.05, 1.05)}};
    default: return {{at(0, 0), at(0, 1)}, bowl, {at(0.4, 0.54), at(1, 1)}};  // R
  }
}

// A big hollow capital letter in the box at corner, w x h, for the child to colour. Its thick
// strokes are painted in the scratch colour, then every scratch pixel at the edge turns black and
// the rest white, so the rim is always closed.
void BigLetter(char letter, Point corner, int w, int h, int pen = 6) {
  for (const Stroke& stroke : LetterStrokes(letter, corner, w, h))
    for (size_t i = 0; i + 1 < stroke.size(); ++i) {
      const Point a = stroke[i], b = stroke[i + 1];
      const int steps = std::max({1, std::abs(b.x - a.x), std::abs(b.y - a.y)});
      for (int s = 0; s <= steps; ++s) Dab({a.x + (b.x - a.x) * s / steps, a.y + (b.y - a.y) * s / steps}, pen);
    }
  std::vector<Point> rim, inside;
  for (int y = corner.y - 2 * pen; y <= corner.y + h + 2 * pen; ++y)
    for (int x = corner.x - 2 * pen; x <= corner.x + w + 2 * pen; ++x) {
      if (readPixel(x, y) != Scratch) continue;
      const bool edge = readPixel(x - 1, y) != Scratch || readPixel(x + 1, y) != Scratch ||
                        readPixel(x, y - 1) != Scratch || readPixel(x, y + 1) != Scratch;
      (edge ? rim : inside).push_back({x, y});
    }
  for (Point p : rim) setPixel(p.x, p.y, Black);
  for (Point p : inside) setPixel(p.x, p.y, White);
}

}  // namespace

// A jack-in-the-box: a jester on a spring waves from a box whose lid has flipped open.
void DrawJ() {
  auto dot = [](int k) { return DotCentre('J', k); };
  BigLetter('J', {168, 156}, 46, 58);
  DrawDotPath('J');
  // Jester's hat with a bell on each tip, over the face.
  Line(dot(21), dot(1));
  Line(dot(2), dot(19));
  Line(dot(21), {239, 33});
  Ring(dot(1), 5);
  Ring(dot(20), 5);
  Spot({231, 40}, 3);
  Spot({246, 43}, 3);
  Ring({238, 50}, 4);
  Arc({237, 51}, 10, 7, -30, -150);
  Line(dot(3), dot(18));
  // Ruff collar, sleeves and body sitting on the spring.
  Lines({dot(4), {198, 76}, {206, 66}, {214, 80}, {222, 70}, {230, 83}, {238, 74}, {246, 86}, {254, 79}, dot(17)});
  Line(dot(6), {198, 76});
  Line({146, 53}, {146, 62});
  Ring({128, 53}, 7);
  Ring({318, 116}, 6);
  const Point bodyCorner = {256, 109};
  Line(dot(7), bodyCorner);
  Line(bodyCorner, dot(17));
  Line(bodyCorner, dot(15));
  Ring({222, 92}, 3);
  Ring({222, 101}, 3);
  Lines({{200, 105}, {246, 112}, {204, 118}, {248, 125}, {206, 131}, {250, 138}, {210, 144}});
  // The box: front, side with its crank, and the open lid.
  const Point frontCorner = {278, 144};
  Line(dot(11), frontCorner);
  Line(frontCorner, dot(13));
  Line(frontCorner, dot(15));
  Line(dot(11), dot(8));
  drawBox(291, 165, 316, 170, Black);
  drawBox(312, 165, 317, 188, Black);
  Ring({315, 193}, 6);
  Star({135, 186}, 17);
  Star({251, 186}, 17);
  Star({84, 90}, 18);
}

// A knight on horseback with plumed helmet, shield and lance.
void DrawK() {
  auto dot = [](int k) { return DotCentre('K', k); };
  BigLetter('K', {318, 170}, 56, 84);
  DrawDotPath('K');
  // Knight: plumed helmet with a visor slit, shield, booted leg and lance.
  Line(dot(20), dot(1));
  Line(dot(20), dot(4));
  Line({157, 62}, {200, 62});
  Line({182, 52}, {201, 55});
  Line({182, 53}, {201, 56});
  Line({193, 54}, {193, 62});
  Lines({{184, 46}, {181, 32}, {172, 23}, {159, 19}, {147, 21}, {156, 27}, {165, 33}, {174, 43}});
  Lines({{156, 67}, {186, 67}, {186, 82}, {171, 95}, {156, 82}}, true);
  Line({171, 67}, {171, 95});
  Line({156, 76}, {186, 76});
  Lines({{196, 64}, {392, 10}, {192, 74}});
  Lines({{352, 21}, {366, 32}, {374, 15}});
  // Horse: saddle cloth, ear, eye, nostril, mouth, mane, legs with hooves, tail.
  Lines({{118, 96}, {121, 128}, {200, 128}, {200, 97}});
  Lines({{160, 98}, {164, 137}, {188, 139}, {188, 131}, {176, 129}, {176, 99}});
  Lines({{276, 71}, {281, 53}, {291, 70}});
  Ring({291, 82}, 5);
  Spot({293, 82}, 2);
  Ring({314, 98}, 3);
  Line(dot(8), {290, 104});
  Line({298, 103}, {196, 84});
  Lines(
      {{201, 97}, {210, 108}, {218, 95}, {228, 104}, {236, 89}, {248, 95}, {252, 81}, {264, 85}, {266, 73}, {279, 68}});
  Line({218, 149}, {218, 202});
  Line({99, 163}, {99, 198});
  Line({185, 189}, {251, 191});
  Line({63, 186}, {127, 189});
  Line(dot(19), dot(17));
  Line({53, 110}, {42, 170});
  Line({20, 206}, {300, 208});
}

// A ladybird walking along a leaf, seen from the side.
void DrawL() {
  auto dot = [](int k) { return DotCentre('L', k); };
  BigLetter('L', {334, 14}, 50, 76);
  DrawDotPath('L');
  // Head with eye, smile and feelers.
  Line(dot(10), dot(1));
  Line(dot(1), {121, 152});
  Ring({93, 108}, 10);
  Spot({90, 109}, 4);
  Arc({94, 124}, 10, 8, -20, -150);
  Lines({{84, 88}, {72, 70}, {62, 60}});
  Ring({60, 58}, 5);
  Lines({{101, 83}, {104, 64}, {110, 50}});
  Ring({112, 48}, 5);
  // Shell with spots above its rim, legs below.
  Lines({{123, 140}, {200, 144}, {270, 142}, {324, 133}});
  Ring({172, 96}, 12);
  Ring({232, 88}, 13);
  Ring({288, 112}, 11);
  Ring({206, 121}, 11);
  Ring({150, 124}, 9);
  Ring({257, 125}, 8);
  Lines({{142, 153}, {132, 166}, {138, 182}, {146, 182}});
  Lines({{196, 153}, {186, 166}, {192, 183}, {200, 183}});
  Lines({{250, 153}, {240, 166}, {246, 189}, {254, 189}});
  // The leaf it walks on: two edges, a midrib running into the stalk, and veins.
  const Point tip = {8, 200}, stalk = {300, 200};
  Curve(tip, stalk, 19);
  Curve(tip, stalk, -34);
  Curve(tip, {330, 208}, 3);
  for (int x : {70, 130, 190, 250}) {
    Line({x, 199}, {x - 22, 189});
    Line({x, 201}, {x - 26, 217});
  }
}

// A friendly monster with spiky horns, waving a big hand.
void DrawM() {
  auto dot = [](int k) { return DotCentre('M', k); };
  BigLetter('M', {40, 170}, 110, 86, 7);
  DrawDotPath('M');
  Line(dot(18), dot(1));
  Line(dot(18), dot(8));
  // The hand: a cuff and three fingers.
  Line({168, 79}, {172, 116});
  Line({130, 96}, {152, 96});
  Line({131, 113}, {154, 110});
  // Face: two big eyes and a toothy grin.
  Ring({298, 126}, 16);
  Ring({346, 126}, 16);
  Spot({302, 128}, 6);
  Spot({350, 128}, 6);
  Arc({322, 168}, 36, 24, 0, -180);
  Line({286, 168}, {358, 168});
  Lines({{298, 168}, {304, 180}, {310, 168}});
  Lines({{334, 168}, {340, 180}, {346, 168}});
  // Tummy, spots and feet.
  Loop({322, 224}, 30, 22);
  Ring({286, 95}, 6);
  Ring({362, 196}, 7);
  Ring({284, 208}, 6);
  Arc({318, 277}, 9, 20, -180, -360);
}

// A bird sitting on its nest of twigs, up on a branch.
void DrawN() {
  auto dot = [](int k) { return DotCentre('N', k); };
  BigLetter('N', {292, 60}, 80, 110);
  DrawDotPath('N');
  Line(dot(14), dot(1));
  // Bird: beak, eye, folded wing and tail.
  Lines({{196, 36}, {230, 50}, {197, 62}});
  Line({198, 49}, {230, 50});
  Ring({160, 32}, 9);
  Spot({163, 32}, 4);
  const Point shoulder = {58, 98}, wingTip = {202, 184};
  Curve(shoulder, wingTip, 28);
  Curve(shoulder, wingTip, -28);
  Curve({98, 112}, {176, 160}, -10);
  Curve({90, 134}, {164, 176}, -10);
  Curve({198, 63}, {206, 212}, 22);
  Lines({{28, 176}, {4, 156}, {6, 176}, {27, 192}});
  // Nest: its rim, twigs woven in and poking out, and the branch holding it.
  Curve({24, 205}, {223, 213}, 8);
  for (int row = 0; row < 3; ++row)
    for (int x = 34 + row * 12; x + 30 < 226 - row * 22; x += 44) {
      const int y = 222 + row * 14;
      Curve({x, y}, {x + 30, y + 4}, row % 2 ? 5 : -5);
    }
  Line({60, 262}, {54, 272});
  Line({180, 268}, {176, 280});
  Line({236, 226}, {252, 218});
  Line({30, 210}, {12, 200});
  Lines({{402, 244}, {227, 253}});
  Lines({{402, 262}, {203, 275}});
  Loop({397, 253}, 4, 9);
  Lines({{330, 248}, {350, 226}, {378, 222}, {362, 240}, {330, 248}});
  Line({336, 243}, {366, 230});
}

// An ostrich, tiny head on a long neck and plumes for a tail, sitting on its eggs.
void DrawO() {
  auto dot = [](int k) { return DotCentre('O', k); };
  BigLetter('O', {292, 110}, 86, 104);
  DrawDotPath('O');
  Line(dot(20), dot(1));
  // Head: eye with lashes and the beak's mouth line.
  Ring({222, 28}, 7);
  Spot({224, 29}, 3);
  for (int x : {216, 222, 228}) Line({x, 22}, {x + (x - 222) / 2, 16});
  Line({265, 37}, {242, 38});
  // Body: a ruff where the neck joins, a scalloped wing and tail plumes.
  Lines({dot(18), {206, 108}, {214, 102}, {218, 110}, {226, 104}, {229, 98}});
  Curve({112, 112}, {196, 152}, 20);
  Lines({{112, 112}, {124, 134}, {140, 134}, {152, 146}, {168, 145}, {180, 156}, {196, 152}});
  for (int y : {108, 126, 144}) {
    Curve({91, y}, {38, y - 12}, 9);
    Curve({38, y - 12}, {92, y + 8}, 5);
  }
  // It sits on a nest of straw, keeping two big eggs warm.
  Line(dot(14), dot(8));
  Loop({118, 232}, 13, 15);
  Loop({152, 236}, 13, 15);
  Curve({72, 242}, {98, 238}, 4);
  Curve({110, 258}, {140, 256}, -4);
  Curve({170, 234}, {198, 232}, 4);
  Curve({168, 248}, {186, 244}, -3);
}

// A penguin standing on the ice, with a white tummy and a flipper.
void DrawP() {
  auto dot = [](int k) { return DotCentre('P', k); };
  BigLetter('P', {276, 60}, 70, 110);
  DrawDotPath('P');
  Line(dot(15), dot(1));
  // Beak, eye and tummy.
  Lines({{192, 34}, {220, 46}, {190, 56}});
  Line({196, 45}, {220, 46});
  Ring({160, 36}, 9);
  Spot({163, 36}, 4);
  Curve({190, 65}, {194, 258}, -50);
  // A flipper at the side and the two feet.
  Curve({128, 100}, {100, 204}, 16);
  Curve({128, 100}, {100, 204}, -12);
  Line(dot(8), dot(6));
  Line(dot(12), dot(10));
  Line({206, 248}, {194, 244});
  Line({76, 268}, {90, 262});
  // The ice it stands on.
  Lines({{8, 284}, {24, 277}, {250, 277}, {266, 284}});
}

// A queen with a jewelled crown, holding her sceptre.
void DrawQ() {
  auto dot = [](int k) { return DotCentre('Q', k); };
  BigLetter('Q', {30, 60}, 100, 120, 7);
  DrawDotPath('Q');
  // Crown: a band on the head and three points, with jewels.
  Line(dot(15), dot(1));
  Lines({dot(15), {254, 40}, {270, 58}, {286, 30}, {300, 56}, {318, 38}, dot(1)});
  Ring({262, 60}, 4);
  Ring({286, 50}, 5);
  Ring({312, 62}, 4);
  // Face framed by her hair: eyes, nose, smile and rosy cheeks.
  Loop({290, 140}, 42, 44);
  Ring({272, 128}, 7);
  Ring({308, 128}, 7);
  Spot({273, 129}, 3);
  Spot({309, 129}, 3);
  Arc({290, 146}, 5, 6, -200, -340);
  Arc({290, 158}, 16, 10, -20, -160);
  Ring({260, 156}, 6);
  Ring({320, 156}, 6);
  // Gown: neckline, necklace, belt and folds.
  Line(dot(11), dot(4));
  Arc({287, 198}, 20, 12, -10, -170);
  Line(dot(10), dot(5));
  Line({268, 229}, {250, 277});
  Line({294, 231}, {292, 280});
  Line({318, 233}, {330, 278});
  // Sceptre from her hand.
  Lines({{226, 231}, {186, 168}, {192, 164}, {232, 228}});
  Ring({183, 158}, 9);
}

// A rocket blasting off into the stars, with little wings by its nose.
void DrawR() {
  auto dot = [](int k) { return DotCentre('R', k); };
  BigLetter('R', {302, 70}, 70, 100);
  DrawDotPath('R');
  // Pointed nose above the wings, portholes and a stripe.
  const Point noseTip = {201, 6};
  Line(dot(4), noseTip);
  Line(dot(14), noseTip);
  Line(dot(14), dot(1));
  Line(dot(4), dot(14));
  Ring({202, 116}, 13);
  Ring({202, 116}, 8);
  Ring({200, 166}, 10);
  Line({149, 186}, {247, 186});
  Line(dot(6), dot(8));
  Line(dot(11), dot(9));
  // Flames under the nozzle.
  Lines({dot(8), {168, 240}, {180, 234}, {186, 262}, {196, 240}, {206, 270}, {210, 240}, {222, 250}, dot(9)});
  Lines({{184, 221}, {190, 240}, {198, 230}, {204, 240}, {208, 221}});
  // Stars in the sky.
  Star({60, 110}, 16);
  Star({80, 190}, 12);
  Star({330, 230}, 14);
  Star({120, 20}, 10);
  Star({300, 25}, 12);
}
