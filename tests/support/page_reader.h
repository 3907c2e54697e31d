// SPDX-License-Identifier: GPL-3.0-or-later
// Pages read back as a printer would print them: a command run without a shell, a PDF drawn by
// poppler's pdftoppm, and the screen found in the drawing and compared pixel by pixel.
#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/formats/page_document.h"

extern char** environ;

namespace page_reader {

// Runs a program found on PATH, else in /usr/bin (for tests whose PATH holds only stand-ins), no
// shell between; its output (both streams) and whether it exited 0.
inline bool RunCommand(std::vector<std::string> args, std::string& output) {
  if (args[0].find('/') == std::string::npos && access(("/usr/bin/" + args[0]).c_str(), X_OK) == 0)
    args[0] = "/usr/bin/" + args[0];
  int ends[2];
  if (pipe(ends) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, ends[0]);
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid;
  const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(ends[1]);
  output.clear();
  char chunk[512];
  for (ssize_t n; error == 0 && (n = read(ends[0], chunk, sizeof chunk)) > 0;) output.append(chunk, size_t(n));
  close(ends[0]);
  if (error != 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct Drawing {
  int width = 0, height = 0;
  std::vector<uint32_t> rgb;  // 0xRRGGBB, row by row
  uint32_t at(int x, int y) const { return rgb[size_t(y) * width + x]; }
};

// The first page of a PDF file drawn at `dpi`; empty when poppler cannot read it.
inline Drawing DrawPdf(const std::string& pdfPath, int dpi) {
  const std::string stem = pdfPath + "-drawn";
  std::string output;
  if (!RunCommand({"pdftoppm", "-r", std::to_string(dpi), "-singlefile", pdfPath, stem}, output)) return {};
  std::ifstream in(stem + ".ppm", std::ios::binary);
  std::string magic;
  int width = 0, height = 0, depth = 0;
  in >> magic >> width >> height >> depth;
  in.get();
  if (magic != "P6" || depth != 255 || width <= 0 || height <= 0) return {};
  std::vector<unsigned char> bytes(size_t(width) * height * 3);
  in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!in) return {};
  Drawing drawing{width, height, std::vector<uint32_t>(size_t(width) * height)};
  for (size_t i = 0; i < drawing.rgb.size(); ++i)
    drawing.rgb[i] = uint32_t(bytes[3 * i]) << 16 | uint32_t(bytes[3 * i + 1]) << 8 | bytes[3 * i + 2];
  std::remove((stem + ".ppm").c_str());
  return drawing;
}

inline bool Dark(uint32_t c) { return (c >> 16 & 255) < 60 && (c >> 8 & 255) < 60 && (c & 255) < 60; }

inline bool Near(uint32_t a, uint32_t b, int tolerance = 48) {
  for (int shift = 0; shift <= 16; shift += 8)
    if (std::abs(int(a >> shift & 255) - int(b >> shift & 255)) > tolerance) return false;
  return true;
}

// The share of screen pixels that the drawing shows in their colours, turned a quarter turn.
// The screen's image is found as the rows and columns that are largely black: the screens
// printed here are black outside the picture area and the panel's bars.
inline double ShareShown(const Drawing& drawing, const ShownScreen& screen) {
  int top = -1, bottom = -1, left = drawing.width, right = -1;
  for (int y = 0; y < drawing.height; ++y) {
    int dark = 0;
    for (int x = 0; x < drawing.width; ++x) dark += Dark(drawing.at(x, y));
    if (dark * 5 < drawing.width) continue;
    if (top < 0) top = y;
    bottom = y;
    for (int x = 0; x < drawing.width; ++x)
      if (Dark(drawing.at(x, y))) left = std::min(left, x), right = std::max(right, x);
  }
  if (top < 0) return 0;
  const double across = double(right - left + 1) / ScreenHeight;
  const double down = double(bottom - top + 1) / ScreenWidth;
  int shown = 0;
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) {
      const int u = ScreenHeight - 1 - y, v = x;  // the screen's left edge along the top
      shown += Near(drawing.at(left + int((u + 0.5) * across), top + int((v + 0.5) * down)), screen.rgb(x, y));
    }
  return double(shown) / (ScreenWidth * ScreenHeight);
}

// The share of the picture area's pixels that a colouring sheet's drawing shows in their colours,
// upright. The frame's top and bottom lines are the highest and lowest rows with a dark run across
// more than half the page; the picture lies inside the frame's line, `frameWidth` pixels thick.
inline double ShareShownUpright(const Drawing& drawing, const ShownScreen& screen, const ScreenArea& area,
                                double frameWidth) {
  int top = -1, bottom = -1, left = 0, right = 0;
  for (int y = 0; y < drawing.height; ++y) {
    int run = 0, longest = 0, end = 0;
    for (int x = 0; x < drawing.width; ++x) {
      run = Dark(drawing.at(x, y)) ? run + 1 : 0;
      if (run > longest) longest = run, end = x;
    }
    if (longest * 2 < drawing.width) continue;
    if (top < 0) top = y, left = end - longest + 1, right = end;
    bottom = y;
  }
  if (top < 0 || bottom - top < 4 * frameWidth) return 0;
  const double x0 = left + frameWidth, y0 = top + frameWidth;
  const double across = (right + 1 - left - 2 * frameWidth) / (area.right - area.left + 1);
  const double down = (bottom + 1 - top - 2 * frameWidth) / (area.bottom - area.top + 1);
  int shown = 0, all = 0;
  for (int y = area.top; y <= area.bottom; ++y)
    for (int x = area.left; x <= area.right; ++x, ++all)
      shown += Near(drawing.at(int(x0 + (x - area.left + 0.5) * across), int(y0 + (y - area.top + 0.5) * down)),
                    screen.rgb(x, y));
  return double(shown) / all;
}

// The picture area the colouring sheet shows.
inline constexpr ScreenArea SheetArea{28, 23, 429, 307};

}  // namespace page_reader
