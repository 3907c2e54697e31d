// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures a teacher might bring, drawn by the tests themselves: a photo-like scene (gradients,
// soft shapes and noise, no lines at all) and a pencil drawing scanned in grey (uneven paper,
// grey strokes with small gaps). Deterministic: the same size gives the same pixels.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/formats/png.h"

namespace scene {

inline uint32_t Noise(uint32_t& seed) {
  seed = seed * 1664525u + 1013904223u;
  return seed >> 24;
}

inline void Put(RgbPicture& p, int x, int y, double r, double g, double b) {
  uint8_t* px = p.rgb.data() + 3 * (size_t(y) * p.width + x);
  px[0] = uint8_t(std::clamp(r, 0.0, 255.0));
  px[1] = uint8_t(std::clamp(g, 0.0, 255.0));
  px[2] = uint8_t(std::clamp(b, 0.0, 255.0));
}

// Sky fading to the horizon, a sun with a soft rim, green hills, a red house with a dark door,
// grain over all of it.
inline RgbPicture Photo(int width, int height) {
  RgbPicture p{width, height, std::vector<uint8_t>(size_t(width) * height * 3)};
  uint32_t seed = 7;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const double u = double(x) / width, v = double(y) / height;
      double r = 90 + 120 * v, g = 150 + 80 * v, b = 235 - 20 * v;  // sky
      const double sun = std::hypot(u - 0.78, (v - 0.22) * height / width);
      const double glow = std::clamp((0.11 - sun) / 0.02, 0.0, 1.0);
      r += (255 - r) * glow, g += (225 - g) * glow, b += (90 - b) * glow;
      const double hill = 0.62 + 0.08 * std::sin(u * 7.0) + 0.04 * std::sin(u * 17.0 + 1.0);
      if (v > hill) {
        const double shade = (v - hill) * 1.6;
        r = 60 - 30 * shade, g = 160 - 60 * shade, b = 60 - 20 * shade;
      }
      if (u > 0.2 && u < 0.45 && v > 0.45 && v < 0.8) r = 200 - 40 * v, g = 50, b = 45;  // the house
      if (u > 0.19 && u < 0.46 && v > 0.3 && v <= 0.45 && std::abs(u - 0.325) < (v - 0.3) * 0.9)
        r = 120, g = 70, b = 40;                                               // its roof
      if (u > 0.3 && u < 0.35 && v > 0.62 && v < 0.8) r = 55, g = 35, b = 25;  // the door
      const double grain = (double(Noise(seed)) - 128) / 5;
      Put(p, x, y, r + grain, g + grain, b + grain);
    }
  return p;
}

// Grey paper lit from one side; pencil strokes of a cat's face, each broken by small gaps.
inline RgbPicture GreyScan(int width, int height) {
  RgbPicture p{width, height, std::vector<uint8_t>(size_t(width) * height * 3)};
  uint32_t seed = 11;
  const double cx = width / 2.0, cy = height * 0.55, s = std::min(width, height) / 2.6;
  auto ring = [&](double x, double y, double ox, double oy, double rx, double ry) {
    return std::abs(std::hypot((x - ox) / rx, (y - oy) / ry) - 1.0) * std::min(rx, ry);
  };
  const double stroke = std::max(1.5, s / 60);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      double paper = 185 + 35 * double(x) / width;                                  // lighter towards the window
      double d = ring(x, y, cx, cy, s, s * 0.85);                                   // head
      d = std::min(d, ring(x, y, cx - s * 0.4, cy - s * 0.15, s * 0.14, s * 0.1));  // eyes
      d = std::min(d, ring(x, y, cx + s * 0.4, cy - s * 0.15, s * 0.14, s * 0.1));
      // the ears: two triangles' sides
      for (int side : {-1, 1}) {
        const double ax = cx + side * s * 0.45, ay = cy - s * 0.72, tx = cx + side * s * 0.8, ty = cy - s * 1.35;
        const double bx = cx + side * s * 0.9, by = cy - s * 0.4;
        for (auto [x0, y0, x1, y1] : {std::array{ax, ay, tx, ty}, std::array{tx, ty, bx, by}}) {
          const double t = std::clamp(
              ((x - x0) * (x1 - x0) + (y - y0) * (y1 - y0)) / ((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0)), 0.0,
              1.0);
          d = std::min(d, std::hypot(x - x0 - t * (x1 - x0), y - y0 - t * (y1 - y0)));
        }
      }
      const double angle = std::atan2(y - cy, x - cx);
      const bool gap = std::fmod(angle + 4.0, 0.9) < 0.012 * 300 / s;  // the pencil lifted now and then
      double level = paper;
      if (d < stroke && !gap) level = 95 + 30 * d / stroke;
      const double grain = (double(Noise(seed)) - 128) / 10;
      Put(p, x, y, level + grain, level + grain, level - 4 + grain);
    }
  return p;
}

}  // namespace scene
