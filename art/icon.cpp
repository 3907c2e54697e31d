// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon: a star joined dot to dot and coloured in, and the crayon that coloured it,
// in the program's colours. One drawing, painted with cairo at every size a desktop's icon theme
// and a browser ask for, and written once more as SVG for the scalable theme folder.
#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "art/art.h"
#include "platform/display.h"

using namespace platform;

namespace {

// The drawing lies on a 64-unit square; the theme's sizes scale it.
constexpr double Units = 64;
constexpr int ThemeSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

void SetColour(cairo_t* cr, Colour colour) {
  const uint32_t rgb = registerToRgb(StandardPalette[colour]);
  cairo_set_source_rgb(cr, (rgb >> 16 & 255) / 255.0, (rgb >> 8 & 255) / 255.0, (rgb & 255) / 255.0);
}

void Path(cairo_t* cr, const std::vector<Place>& corners) {
  cairo_move_to(cr, corners[0].x, corners[0].y);
  for (size_t i = 1; i < corners.size(); ++i) cairo_line_to(cr, corners[i].x, corners[i].y);
  cairo_close_path(cr);
}

void FillAndOutline(cairo_t* cr, const std::vector<Place>& corners, Colour fill) {
  Path(cr, corners);
  SetColour(cr, fill);
  cairo_fill_preserve(cr);
  SetColour(cr, Black);
  cairo_stroke(cr);
}

// The star's ten corners, outer and inner in turn, the first at the top.
std::vector<Place> StarCorners() {
  const Place centre{25.5, 27.5};
  std::vector<Place> corners;
  for (int k = 0; k < 10; ++k) {
    const double angle = -Pi / 2 + k * Pi / 5, radius = k % 2 == 0 ? 22 : 9;
    corners.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
  }
  return corners;
}

void PaintStar(cairo_t* cr) {
  const auto corners = StarCorners();
  FillAndOutline(cr, corners, Yellow);
  // The dots the child joined, over the lines.
  for (const Place& p : corners) {
    cairo_arc(cr, p.x, p.y, 1.9, 0, 2 * Pi);
    cairo_fill(cr);
  }
}

// A crayon coming in from beyond the lower right corner, its tip at the dot it reached.
void PaintCrayon(cairo_t* cr) {
  const Place tip{39.5, 46.5};
  const double length = std::hypot(29, 24), ux = -29 / length, uy = -24 / length, half = 6;
  // From the tip back along the crayon, `across` to its right.
  auto along = [&](double back, double across = 0) {
    return Place{tip.x - ux * back - uy * across, tip.y - uy * back + ux * across};
  };
  const double shoulder = 10, end = 48;  // where the sharpened tip ends; the end lies off the icon
  FillAndOutline(cr, {along(shoulder, half), along(end, half), along(end, -half), along(shoulder, -half)}, LightRed);
  FillAndOutline(cr, {tip, along(shoulder, half), along(shoulder, -half)}, Red);
  // The paper wrapper's two black bands.
  for (double at : {length - 21, length - 14}) {
    const Place a = along(at, half), b = along(at, -half);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
  }
  cairo_stroke(cr);
}

// The icon on a square of `size` device units. A maskable icon (whose corners a launcher may cut
// to any shape) spreads the paper to the edges, has no frame, and keeps the star and crayon
// inside the middle circle every mask leaves.
void PaintIcon(cairo_t* cr, double size, bool maskable) {
  cairo_scale(cr, size / Units, size / Units);
  cairo_rectangle(cr, 0, 0, Units, Units);
  cairo_clip(cr);
  SetColour(cr, White);
  cairo_paint(cr);
  // Lines stay at least a device pixel wide, so the small sizes keep their outlines.
  cairo_set_line_width(cr, std::max(1.4, Units / size));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (maskable) {
    cairo_translate(cr, Units / 2, Units / 2);
    cairo_scale(cr, 0.78, 0.78);
    cairo_translate(cr, -Units / 2, -Units / 2);
  }
  PaintStar(cr);
  PaintCrayon(cr);
  if (maskable) return;
  const double frame = std::max(2.0, Units / size);
  SetColour(cr, Blue);
  cairo_set_line_width(cr, frame);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  cairo_rectangle(cr, frame / 2, frame / 2, Units - frame, Units - frame);
  cairo_stroke(cr);
}

bool WritePng(const std::filesystem::path& path, int size, bool maskable) {
  std::filesystem::create_directories(path.parent_path());
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, size, size);
  cairo_t* cr = cairo_create(surface);
  PaintIcon(cr, size, maskable);
  cairo_destroy(cr);
  const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return written;
}

bool WriteSvg(const std::filesystem::path& path) {
  std::filesystem::create_directories(path.parent_path());
  cairo_surface_t* surface = cairo_svg_surface_create(path.c_str(), Units, Units);
  cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
  cairo_t* cr = cairo_create(surface);
  PaintIcon(cr, Units, false);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const bool written = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return written;
}

}  // namespace

bool WriteIcons(const std::string& folder) {
  const std::filesystem::path theme = std::filesystem::path(folder) / "icons/hicolor";
  bool written = WriteSvg(theme / "scalable/apps/zinnaby.svg");
  for (int size : ThemeSizes) {
    const std::string square = std::to_string(size) + "x" + std::to_string(size);
    written = WritePng(theme / square / "apps/zinnaby.png", size, false) && written;
  }
  // The browser's app: the sizes its manifest names.
  const std::filesystem::path web = std::filesystem::path(folder) / "icons/web";
  written = WritePng(web / "zinnaby-192.png", 192, false) && written;
  written = WritePng(web / "zinnaby-512.png", 512, false) && written;
  return WritePng(web / "zinnaby-maskable.png", 512, true) && written;
}
