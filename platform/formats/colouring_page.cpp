// SPDX-License-Identifier: GPL-3.0-or-later
// The steps from a picture of any size to a colouring page. The picture is shrunk by averaging
// (or grown by taking the nearest pixel); a grey scan's paper is evened out and the levels
// stretched, so paper turns white. A stroke is a pixel clearly darker than its neighbourhood, or
// very dark, in a band no wider than a few pixels: the strokes are closed over gaps of a pixel or
// two and thinned to lines of one pixel, small blots kept whole, specks dropped, the ends of a
// broken line joined to the line ahead, and what they covered takes the colour beside them. The
// rest takes the nearest of the colours, smoothed by its neighbours' votes; tiny patches and thin
// bands join a neighbour, and a black edge goes between any two patches, which closes every
// outline whatever the picture was.
#include "platform/formats/colouring_page.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace {

constexpr int Black = 0, DarkGrey = 8, White = 15;
constexpr int NeighbourhoodRadius = 5;  // pixels around a pixel that a stroke stands out from
constexpr int LineContrast = 28;        // a stroke is this much darker than its neighbourhood...
constexpr int VeryDark = 40;            // ...or darker than this anyway
constexpr int ClosedGap = 4;            // pixels: a stroke broken by a gap this wide is joined
constexpr int WidestStroke = 7;         // pixels: a wider dark area is no line but a patch...
constexpr int SmallestDarkPatch = 100;  // ...of its own colour when it has this many pixels, else a blot
constexpr int SmallestSpeck = 6;        // black pieces smaller than this are noise
// pixels: a line's end is joined to a line this near ahead of it: a gap of ClosedGap, and at
// either end the part of a stroke's width that thinning takes
constexpr int EndReach = ClosedGap + 2 * (WidestStroke / 2 + 1);
constexpr int SpurLength = WidestStroke / 2 + 1;  // pixels: a branch this short at a fork is no line
constexpr int SidesAlike = 40;     // the most two sides of a line differ by in red, green or blue to be one patch
constexpr int VoteRounds = 3;      // rounds of neighbours' votes on each pixel's colour
constexpr int VoteRadius = 2;      // pixels around a pixel that vote on its colour
constexpr int SmallestPatch = 24;  // smaller patches of one colour join a neighbour...
constexpr int InsideShare = 40;    // ...as do bands with less than this percentage inside them
constexpr int PaperChroma = 30;    // a picture with hardly a pixel more coloured is a grey scan
constexpr int PaperRadius = 20;    // pixels around a pixel that its paper's light is taken from

struct Rgb {
  int r = 0, g = 0, b = 0;
};

int luminance(const Rgb& c) { return (299 * c.r + 587 * c.g + 114 * c.b) / 1000; }

constexpr std::pair<int, int> Sides[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

// The picture at the size it is shown: each shown pixel the mean of the picture's pixels under it.
std::vector<Rgb> resample(const RgbPicture& picture, const PictureFit& fit) {
  std::vector<Rgb> out(size_t(fit.width) * fit.height);
  for (int ty = 0; ty < fit.height; ++ty) {
    const int y0 = int(int64_t(ty) * picture.height / fit.height);
    const int y1 = std::max(y0 + 1, int(int64_t(ty + 1) * picture.height / fit.height));
    for (int tx = 0; tx < fit.width; ++tx) {
      const int x0 = int(int64_t(tx) * picture.width / fit.width);
      const int x1 = std::max(x0 + 1, int(int64_t(tx + 1) * picture.width / fit.width));
      int64_t sum[3] = {0, 0, 0};
      for (int y = y0; y < y1; ++y) {
        const uint8_t* p = picture.at(x0, y);
        for (int x = x0; x < x1; ++x, p += 3) sum[0] += p[0], sum[1] += p[1], sum[2] += p[2];
      }
      const int64_t n = int64_t(x1 - x0) * (y1 - y0);
      out[size_t(ty) * fit.width + tx] = {int(sum[0] / n), int(sum[1] / n), int(sum[2] / n)};
    }
  }
  return out;
}

// Sums of a value over the square around any pixel, from a summed-area table.
class SquareSums {
 public:
  template <typename Value>
  SquareSums(int w, int h, Value value) : w_(w), h_(h), sums_(size_t(w + 1) * (h + 1), 0) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) at(x + 1, y + 1) = value(size_t(y) * w + x) + at(x + 1, y) + at(x, y + 1) - at(x, y);
  }
  // The sum over the square of `radius` around (x, y) that lies in the picture; `area` its pixels.
  int64_t around(int x, int y, int radius, int& area) const {
    const int x0 = std::max(0, x - radius), x1 = std::min(w_, x + radius + 1);
    const int y0 = std::max(0, y - radius), y1 = std::min(h_, y + radius + 1);
    area = (x1 - x0) * (y1 - y0);
    return at(x1, y1) - at(x1, y0) - at(x0, y1) + at(x0, y0);
  }

 private:
  int w_, h_;
  std::vector<int64_t> sums_;
  int64_t& at(int x, int y) { return sums_[size_t(y) * (w_ + 1) + x]; }
  const int64_t& at(int x, int y) const { return sums_[size_t(y) * (w_ + 1) + x]; }
};

// The mean of the square of `radius` around each pixel.
std::vector<int> neighbourhoodMeans(const std::vector<int>& level, int w, int h, int radius) {
  const SquareSums sums(w, h, [&](size_t i) { return level[i]; });
  std::vector<int> means(level.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int area = 0;
      const int64_t sum = sums.around(x, y, radius, area);
      means[size_t(y) * w + x] = int(sum / area);
    }
  return means;
}

std::vector<int> levels(const std::vector<Rgb>& image) {
  std::vector<int> level(image.size());
  for (size_t i = 0; i < image.size(); ++i) level[i] = luminance(image[i]);
  return level;
}

// A picture of greys only (a scan of a drawing) has its paper evened out: each pixel set against
// the light around it, so that the side nearer the lamp is no whiter than the other.
void evenOutPaper(std::vector<Rgb>& image, int w, int h) {
  const size_t coloured = size_t(std::count_if(image.begin(), image.end(), [](const Rgb& c) {
    return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > PaperChroma;
  }));
  if (coloured * 10 > image.size()) return;
  const std::vector<int> paper = neighbourhoodMeans(levels(image), w, h, PaperRadius);
  for (size_t i = 0; i < image.size(); ++i) {
    const int light = std::max(paper[i], 1);
    for (int* v : {&image[i].r, &image[i].g, &image[i].b}) *v = std::clamp(*v * 255 / light, 0, 255);
  }
}

// Stretches the levels so that the lightest few percent are white: paper that came out grey is
// white again. The dark end stays, as stretching it would darken and redden every brown.
void stretchLevels(std::vector<Rgb>& image) {
  std::vector<size_t> count(256, 0);
  for (const Rgb& c : image) ++count[size_t(luminance(c))];
  auto percentile = [&](size_t part) {
    size_t seen = 0;
    for (int level = 0; level < 256; ++level)
      if ((seen += count[size_t(level)]) * 100 >= part * image.size()) return level;
    return 255;
  };
  const int light = std::max(percentile(97), 64);
  for (Rgb& c : image)
    for (int* v : {&c.r, &c.g, &c.b}) *v = std::min(*v * 255 / light, 255);
}

using Mask = std::vector<uint8_t>;

// Each pixel set where any (`grow`) or every (shrink) pixel of its 3 x 3 square is set; beyond
// the edges counts as neither. The square is taken as its row of three, then its column.
Mask spread(const Mask& mask, int w, int h, bool grow) {
  auto combine = [grow](uint8_t a, uint8_t b) { return uint8_t(grow ? a | b : a & b); };
  Mask across(mask.size()), out(mask.size());
  for (int y = 0; y < h; ++y) {
    const uint8_t* row = mask.data() + size_t(y) * w;
    uint8_t* to = across.data() + size_t(y) * w;
    for (int x = 0; x < w; ++x) {
      uint8_t v = row[x];
      if (x > 0) v = combine(v, row[x - 1]);
      if (x + 1 < w) v = combine(v, row[x + 1]);
      to[x] = v;
    }
  }
  for (int y = 0; y < h; ++y) {
    const uint8_t* row = across.data() + size_t(y) * w;
    uint8_t* to = out.data() + size_t(y) * w;
    for (int x = 0; x < w; ++x) {
      uint8_t v = row[x];
      if (y > 0) v = combine(v, row[x - w]);
      if (y + 1 < h) v = combine(v, row[x + w]);
      to[x] = v;
    }
  }
  return out;
}

// Zhang and Suen's thinning: lines of one pixel, still joined as they were (8-connected), which
// a 4-connected fill cannot pass; the `kept` pixels stay.
void thin(Mask& mask, const Mask& kept, int w, int h) {
  auto at = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && mask[size_t(y) * w + x]; };
  for (bool changed = true; changed;) {
    changed = false;
    for (int step = 0; step < 2; ++step) {
      std::vector<size_t> cleared;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          if (!mask[size_t(y) * w + x] || kept[size_t(y) * w + x]) continue;
          const bool p[8] = {at(x, y - 1), at(x + 1, y - 1), at(x + 1, y), at(x + 1, y + 1),
                             at(x, y + 1), at(x - 1, y + 1), at(x - 1, y), at(x - 1, y - 1)};
          int neighbours = 0, rises = 0;
          for (int i = 0; i < 8; ++i) neighbours += p[i], rises += !p[i] && p[(i + 1) % 8];
          if (neighbours < 2 || neighbours > 6 || rises != 1) continue;
          const bool keep = step == 0 ? (p[0] && p[2] && p[4]) || (p[2] && p[4] && p[6])
                                      : (p[0] && p[2] && p[6]) || (p[0] && p[4] && p[6]);
          if (!keep) cleared.push_back(size_t(y) * w + x);
        }
      for (size_t i : cleared) mask[i] = 0;
      changed = changed || !cleared.empty();
    }
  }
}

// Labels the pieces of equal value (`diagonal`: 8-connected, else 4) among the pixels `counts`
// selects: each pixel's piece (-1 for the others), and each piece's size.
template <typename Selects>
std::vector<int> pieces(const std::vector<uint8_t>& values, int w, int h, bool diagonal, Selects counts,
                        std::vector<int>& sizes) {
  std::vector<int> label(values.size(), -1);
  std::vector<size_t> stack;
  for (size_t start = 0; start < values.size(); ++start) {
    if (label[start] >= 0 || !counts(values[start])) continue;
    const int id = int(sizes.size());
    sizes.push_back(0);
    label[start] = id;
    stack.push_back(start);
    while (!stack.empty()) {
      const size_t i = stack.back();
      stack.pop_back();
      ++sizes[size_t(id)];
      const int x = int(i % w), y = int(i / w);
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          if ((dx == 0 && dy == 0) || (!diagonal && dx != 0 && dy != 0)) continue;
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
          const size_t n = size_t(ny) * w + nx;
          if (label[n] < 0 && values[n] == values[i]) label[n] = id, stack.push_back(n);
        }
    }
  }
  return label;
}

// A line pixel's ring of eight neighbours: how many of them are on the line, in how many runs.
struct Ring {
  int neighbours = 0, runs = 0;
};

Ring ringAt(const Mask& lines, int w, int h, int x, int y) {
  auto at = [&](int px, int py) { return px >= 0 && py >= 0 && px < w && py < h && lines[size_t(py) * w + px]; };
  const bool p[8] = {at(x, y - 1), at(x + 1, y - 1), at(x + 1, y), at(x + 1, y + 1),
                     at(x, y + 1), at(x - 1, y + 1), at(x - 1, y), at(x - 1, y - 1)};
  Ring ring;
  for (int i = 0; i < 8; ++i) ring.neighbours += p[i], ring.runs += !p[i] && p[(i + 1) % 8];
  return ring;
}

// A line's end: a line pixel whose neighbours on the line are one, or two side by side.
bool isLineEnd(const Mask& lines, int w, int h, int x, int y) {
  const Ring ring = ringAt(lines, w, h, x, y);
  return ring.neighbours >= 1 && ring.neighbours <= 2 && ring.runs == 1;
}

// Whether `end` ends a spur: the short branch thinning leaves at a stroke's sharp corner, which
// meets the corner's sides at a fork within a few pixels. A line's true end runs on further
// without a fork.
bool isSpur(const Mask& lines, int w, int h, size_t end) {
  std::vector<size_t> path{end};
  for (int step = 0; step < SpurLength; ++step) {
    const int x = int(path.back() % w), y = int(path.back() / w);
    size_t next = SIZE_MAX;
    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
      const int nx = x + dx, ny = y + dy;
      if (nx < 0 || ny < 0 || nx >= w || ny >= h || !lines[size_t(ny) * w + nx]) continue;
      const size_t n = size_t(ny) * w + nx;
      if (std::find(path.end() - std::min<ptrdiff_t>(3, ptrdiff_t(path.size())), path.end(), n) == path.end()) {
        next = n;
        break;
      }
    }
    if (next == SIZE_MAX) return false;
    if (ringAt(lines, w, h, int(next % w), int(next / w)).runs >= 3) return true;
    path.push_back(next);
  }
  return false;
}

// The line pixels within `steps` steps of `start` along the line, each marked in `seen`.
std::vector<size_t> alongLine(const Mask& lines, int w, int h, size_t start, int steps, Mask& seen) {
  std::vector<size_t> reached{start}, layer{start};
  seen[start] = 1;
  for (int step = 0; step < steps && !layer.empty(); ++step) {
    std::vector<size_t> next;
    for (size_t i : layer) {
      const int x = int(i % w), y = int(i / w);
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
          const size_t n = size_t(ny) * w + nx;
          if (lines[n] && !seen[n]) seen[n] = 1, next.push_back(n);
        }
    }
    reached.insert(reached.end(), next.begin(), next.end());
    layer = std::move(next);
  }
  return reached;
}

// An 8-connected straight line, which a 4-connected fill cannot pass.
void drawJoin(Mask& lines, int w, int x0, int y0, int x1, int y1) {
  const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
  for (int k = 0; k <= steps; ++k)
    lines[size_t(y0 + (y1 - y0) * k / std::max(steps, 1)) * w + x0 + (x1 - x0) * k / std::max(steps, 1)] = 1;
}

// Whether the picture is alike on both sides of a line just before its end, as the paper is on
// both sides of a pencil line. Where the sides differ (a line round a coloured patch), the edge
// between the patches' colours closes the outline there.
bool sidesAlike(const std::vector<Rgb>& image, int w, int h, int ex, int ey, double backX, double backY) {
  const double length = std::hypot(backX, backY), off = WidestStroke / 2 + 2;
  if (length == 0) return true;
  const double ux = backX / length, uy = backY / length;
  Rgb sides[2];
  for (int k = 0; k < 2; ++k) {
    const double sign = k == 0 ? 1 : -1;
    const int cx = int(std::lround(ex + 2 * ux - sign * off * uy)),
              cy = int(std::lround(ey + 2 * uy + sign * off * ux));
    int n = 0;
    for (int y = std::max(0, cy - 1); y <= std::min(h - 1, cy + 1); ++y)
      for (int x = std::max(0, cx - 1); x <= std::min(w - 1, cx + 1); ++x, ++n) {
        const Rgb& c = image[size_t(y) * w + x];
        sides[k].r += c.r, sides[k].g += c.g, sides[k].b += c.b;
      }
    if (n == 0) return true;  // beside the picture's edge
    sides[k] = {sides[k].r / n, sides[k].g / n, sides[k].b / n};
  }
  return std::max({std::abs(sides[0].r - sides[1].r), std::abs(sides[0].g - sides[1].g),
                   std::abs(sides[0].b - sides[1].b)}) <= SidesAlike;
}

// A stroke broken where the pencil lifted leaves two ends, each the shorter by the part of the
// stroke's width that thinning takes. Each end is joined to the nearest line ahead of it within
// reach that is not its own stroke's continuation, so the outline closes with a line of one pixel.
// A spur at a corner is no such end: it is joined to nothing, though another end may join it;
// nor is the end of a line between two patches of different colours, which their edge closes.
void joinLineEnds(Mask& lines, const std::vector<Rgb>& image, int w, int h) {
  std::vector<size_t> ends;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (lines[size_t(y) * w + x] && isLineEnd(lines, w, h, x, y)) ends.push_back(size_t(y) * w + x);
  Mask seen(lines.size(), 0);
  for (size_t end : ends) {
    if (isSpur(lines, w, h, end)) continue;
    const int ex = int(end % w), ey = int(end / w);
    // Its own stroke (followed on the lines as they are now, joins included, so an end already
    // joined from the other side is not joined twice), and the way it points.
    const std::vector<size_t> own = alongLine(lines, w, h, end, 3 * EndReach, seen);
    int64_t backX = 0, backY = 0;
    for (size_t i : own) backX += int(i % w) - ex, backY += int(i / w) - ey;
    if (!sidesAlike(image, w, h, ex, ey, double(backX), double(backY))) {
      for (size_t i : own) seen[i] = 0;
      continue;
    }
    int best = EndReach * EndReach + 1, bestX = 0, bestY = 0;
    for (int dy = -EndReach; dy <= EndReach; ++dy)
      for (int dx = -EndReach; dx <= EndReach; ++dx) {
        const int x = ex + dx, y = ey + dy, distance = dx * dx + dy * dy;
        if (x < 0 || y < 0 || x >= w || y >= h || distance >= best) continue;
        const size_t i = size_t(y) * w + x;
        if (lines[i] && !seen[i] && dx * backX + dy * backY < 0) best = distance, bestX = x, bestY = y;
      }
    for (size_t i : own) seen[i] = 0;
    if (best <= EndReach * EndReach) drawJoin(lines, w, ex, ey, bestX, bestY);
  }
}

// Where the lines are, and the pixels that take their colour from beside them.
struct Lines {
  Mask lines;    // the lines: closed over small gaps, thinned, without specks
  Mask covered;  // the strokes the lines were made of, a pixel wider
};

// The blots among the dark areas: a small wide area (where strokes meet at a sharp angle, a
// filled eye) and a dot, too short every way to be a line. They stay black whole, and the strokes
// are thinned up to them. A larger wide area is a patch of its own colour, and stays in `wide`.
Mask blotsOf(const Mask& dark, Mask& wide, int w, int h) {
  const auto set = [](uint8_t v) { return v != 0; };
  std::vector<int> wideSizes;
  const std::vector<int> wideLabel = pieces(wide, w, h, true, set, wideSizes);
  Mask blots(dark.size()), strokes(dark.size());
  for (size_t i = 0; i < dark.size(); ++i) {
    blots[i] = wideLabel[i] >= 0 && wideSizes[size_t(wideLabel[i])] < SmallestDarkPatch;
    wide[i] = wide[i] && !blots[i];
    strokes[i] = dark[i] && !wide[i];
  }
  std::vector<int> sizes;
  const std::vector<int> label = pieces(strokes, w, h, true, set, sizes);
  std::vector<std::array<int, 4>> boxes(sizes.size(), {w, h, -1, -1});  // left, top, right, bottom
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (const int piece = label[size_t(y) * w + x]; piece >= 0) {
        auto& box = boxes[size_t(piece)];
        box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x), std::max(box[3], y)};
      }
  for (size_t i = 0; i < dark.size(); ++i)
    if (const int piece = label[i]; piece >= 0 && sizes[size_t(piece)] >= SmallestSpeck) {
      const auto& box = boxes[size_t(piece)];
      blots[i] = blots[i] || (box[2] - box[0] < 2 * WidestStroke && box[3] - box[1] < 2 * WidestStroke);
    }
  return blots;
}

Lines findLines(const std::vector<Rgb>& image, int w, int h) {
  const std::vector<int> level = neighbourhoodMeans(levels(image), w, h, 1);  // grain makes no strokes
  const std::vector<int> around = neighbourhoodMeans(level, w, h, NeighbourhoodRadius);
  Mask dark(image.size());
  for (size_t i = 0; i < image.size(); ++i) dark[i] = level[i] < VeryDark || level[i] < around[i] - LineContrast;
  for (int i = 0; i < ClosedGap / 2; ++i) dark = spread(dark, w, h, true);
  for (int i = 0; i < ClosedGap / 2; ++i) dark = spread(dark, w, h, false);
  Mask wide = dark;  // dark areas too wide for a stroke
  for (int i = 0; i < WidestStroke / 2; ++i) wide = spread(wide, w, h, false);
  for (int i = 0; i < WidestStroke / 2; ++i) wide = spread(wide, w, h, true);
  const Mask blots = blotsOf(dark, wide, w, h);
  Mask strokes(dark.size());
  for (size_t i = 0; i < dark.size(); ++i) strokes[i] = dark[i] && !wide[i];
  Lines found{strokes, spread(strokes, w, h, true)};
  for (size_t i = 0; i < dark.size(); ++i) found.covered[i] = found.covered[i] && !wide[i];
  thin(found.lines, blots, w, h);
  std::vector<int> sizes;
  const std::vector<int> label = pieces(
      found.lines, w, h, true, [](uint8_t v) { return v != 0; }, sizes);
  for (size_t i = 0; i < dark.size(); ++i)
    if (label[i] >= 0 && sizes[size_t(label[i])] < SmallestSpeck) found.lines[i] = 0;
  joinLineEnds(found.lines, image, w, h);
  return found;
}

// The nearest colour; where that is black, dark grey: black is for the lines alone.
int nearestColour(const Rgb& c, const std::array<uint32_t, 16>& palette) {
  int best = White;
  int bestDistance = INT32_MAX;  // the largest distance, 2558 * 255 * 255, fits
  for (int n = 0; n < 16; ++n) {
    const int r = int(palette[size_t(n)] >> 16 & 255), g = int(palette[size_t(n)] >> 8 & 255),
              b = int(palette[size_t(n)] & 255);
    const int mean = (c.r + r) / 2;  // red's and blue's weights follow how light the red is, as the eye's do
    const int distance =
        (512 + mean) * (c.r - r) * (c.r - r) + 1024 * (c.g - g) * (c.g - g) + (767 - mean) * (c.b - b) * (c.b - b);
    if (distance < bestDistance) bestDistance = distance, best = n;
  }
  return best == Black ? DarkGrey : best;
}

// Each pixel takes the colour most of the square around it has, which smooths a patch's ragged
// edge. The square's votes are counted as it slides along the row: a column in, a column out.
std::vector<uint8_t> voted(const std::vector<uint8_t>& colour, int w, int h) {
  std::vector<uint8_t> out(colour.size());
  for (int y = 0; y < h; ++y) {
    const int y0 = std::max(0, y - VoteRadius), y1 = std::min(h - 1, y + VoteRadius);
    std::array<int, 16> votes{};
    int counted = 0;
    auto column = [&](int x, int change) {
      if (x < 0 || x >= w) return;
      for (int ny = y0; ny <= y1; ++ny) votes[colour[size_t(ny) * w + x]] += change;
      counted += change * (y1 - y0 + 1);
    };
    for (int x = 0; x < VoteRadius; ++x) column(x, 1);
    for (int x = 0; x < w; ++x) {
      column(x + VoteRadius, 1);
      column(x - VoteRadius - 1, -1);
      const size_t i = size_t(y) * w + x;
      out[i] = colour[i];
      if (2 * votes[colour[i]] > counted) continue;  // a majority of its own: no colour has more
      const int most = int(std::max_element(votes.begin(), votes.end()) - votes.begin());
      if (votes[size_t(most)] > votes[colour[i]]) out[i] = uint8_t(most);
    }
  }
  return out;
}

// The colour of each pixel: the nearest colour of the mean of its 5 x 5 square off the strokes
// (a stroke's grey makes no grey rim beside it), evened by its neighbours' votes; a pixel a
// stroke covered takes the colour nearest it off the strokes; the lines black.
std::vector<uint8_t> colourPixels(const std::vector<Rgb>& image, const Lines& found, int w, int h,
                                  const std::array<uint32_t, 16>& palette) {
  std::vector<uint8_t> colour(image.size());
  const auto off = [&](size_t i) { return !found.covered[i]; };
  const SquareSums reds(w, h, [&](size_t i) { return off(i) * image[i].r; }),
      greens(w, h, [&](size_t i) { return off(i) * image[i].g; }),
      blues(w, h, [&](size_t i) { return off(i) * image[i].b; }), counts(w, h, off);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int area = 0;
      const int64_t n = counts.around(x, y, 2, area);
      if (n == 0) continue;
      const Rgb mean{int(reds.around(x, y, 2, area) / n), int(greens.around(x, y, 2, area) / n),
                     int(blues.around(x, y, 2, area) / n)};
      colour[size_t(y) * w + x] = uint8_t(nearestColour(mean, palette));
    }
  for (int round = 0; round < VoteRounds; ++round) colour = voted(colour, w, h);
  Mask known(image.size());
  std::deque<size_t> queue;
  for (size_t i = 0; i < image.size(); ++i)
    if ((known[i] = !found.covered[i])) queue.push_back(i);
  while (!queue.empty()) {
    const size_t i = queue.front();
    queue.pop_front();
    const int x = int(i % w), y = int(i / w);
    for (const auto& [dx, dy] : Sides) {
      const int nx = x + dx, ny = y + dy;
      if (nx < 0 || ny < 0 || nx >= w || ny >= h || known[size_t(ny) * w + nx]) continue;
      const size_t n = size_t(ny) * w + nx;
      known[n] = 1;
      colour[n] = colour[i];
      queue.push_back(n);
    }
  }
  for (size_t i = 0; i < colour.size(); ++i)
    if (found.lines[i]) colour[i] = Black;
  return colour;
}

// Patches too small to colour, and bands too thin (the blur along an edge between two colours),
// take the colour most of their neighbours have.
void joinSlivers(std::vector<uint8_t>& page, int w, int h) {
  for (int round = 0; round < 4; ++round) {
    std::vector<int> sizes;
    const std::vector<int> label = pieces(
        page, w, h, false, [](uint8_t v) { return v != Black; }, sizes);
    std::vector<int> inside(sizes.size(), 0);
    std::vector<std::array<int, 16>> around(sizes.size(), std::array<int, 16>{});
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const size_t i = size_t(y) * w + x;
        if (label[i] < 0) continue;
        bool enclosed = true;
        for (const auto& [dx, dy] : Sides) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
          const uint8_t other = page[size_t(ny) * w + nx];
          enclosed = enclosed && other == page[i];
          if (other != Black && other != page[i]) ++around[size_t(label[i])][other];
        }
        inside[size_t(label[i])] += enclosed;
      }
    bool changed = false;
    for (size_t i = 0; i < page.size(); ++i) {
      if (label[i] < 0) continue;
      const size_t piece = size_t(label[i]);
      if (sizes[piece] >= SmallestPatch && inside[piece] * 100 >= sizes[piece] * InsideShare) continue;
      const auto& counts = around[piece];
      const int most = int(std::max_element(counts.begin(), counts.end()) - counts.begin());
      if (counts[size_t(most)] > 0) page[i] = uint8_t(most), changed = true;
    }
    if (!changed) return;
  }
}

// Black between any two patches of different colours: of two such neighbours, the left or upper
// one turns black, so no two pixels of different patches touch.
void edgePatches(std::vector<uint8_t>& page, int w, int h) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t& p = page[size_t(y) * w + x];
      if (p == Black) continue;
      const bool right = x + 1 < w && page[size_t(y) * w + x + 1] != Black && page[size_t(y) * w + x + 1] != p;
      const bool below = y + 1 < h && page[size_t(y + 1) * w + x] != Black && page[size_t(y + 1) * w + x] != p;
      if (right || below) p = Black;
    }
}

// An outline is usable when no single fill colours nearly everything.
bool hasUsableOutline(const std::vector<uint8_t>& page, int w, int h) {
  std::vector<int> sizes;
  pieces(
      page, w, h, false, [](uint8_t v) { return v != Black; }, sizes);
  const size_t open = size_t(std::count_if(page.begin(), page.end(), [](uint8_t v) { return v != Black; }));
  const int largest = sizes.empty() ? 0 : *std::max_element(sizes.begin(), sizes.end());
  return open > 0 && size_t(largest) * 100 < open * 95;
}

}  // namespace

PictureFit fitPicture(int width, int height, int areaWidth, int areaHeight, double pixelAspect) {
  PictureFit fit;
  fit.pictureWidth = width;
  fit.pictureHeight = height;
  const double scale = std::min(double(areaWidth) / width, areaHeight * pixelAspect / height);
  fit.width = std::clamp(int(std::lround(width * scale)), 1, areaWidth);
  fit.height = std::clamp(int(std::lround(height * scale / pixelAspect)), 1, areaHeight);
  fit.left = (areaWidth - fit.width) / 2;
  fit.top = (areaHeight - fit.height) / 2;
  return fit;
}

ColouringPage makeColouringPage(const RgbPicture& picture, int areaWidth, int areaHeight, double pixelAspect,
                                const std::array<uint32_t, 16>& palette) {
  ColouringPage page;
  page.fit = fitPicture(picture.width, picture.height, areaWidth, areaHeight, pixelAspect);
  const int w = page.fit.width, h = page.fit.height;
  std::vector<Rgb> image = resample(picture, page.fit);
  evenOutPaper(image, w, h);
  stretchLevels(image);
  const std::vector<uint8_t> shown = colourPixels(image, findLines(image, w, h), w, h, palette);
  page.pixels.assign(size_t(areaWidth) * areaHeight, White);
  for (int y = 0; y < h; ++y)
    std::copy_n(shown.data() + size_t(y) * w, w,
                page.pixels.data() + size_t(page.fit.top + y) * areaWidth + page.fit.left);
  joinSlivers(page.pixels, areaWidth, areaHeight);
  edgePatches(page.pixels, areaWidth, areaHeight);
  page.hasOutline = hasUsableOutline(page.pixels, areaWidth, areaHeight);
  return page;
}
