// SPDX-License-Identifier: GPL-3.0-or-later
// One PDF page: the page document's image drawn with sharp pixels (no smoothing when it is
// scaled), its frame, and the lines centred above it.
#include "platform/desktop/pdf_page.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <langinfo.h>
#include <locale.h>

#include <cstdint>
#include <vector>

#include "platform/shared_library.h"

namespace platform {

namespace {

// What makes a page, from libcairo.so.2 when the first page is made.
// clang-format off
#define CAIRO_FUNCTIONS(F) \
  F(cairo_create) F(cairo_destroy) F(cairo_format_stride_for_width) F(cairo_get_source) \
  F(cairo_image_surface_create_for_data) F(cairo_move_to) F(cairo_paint) F(cairo_pattern_set_filter) \
  F(cairo_pdf_surface_create_for_stream) F(cairo_pdf_surface_set_metadata) F(cairo_rectangle) F(cairo_restore) \
  F(cairo_save) F(cairo_scale) F(cairo_select_font_face) F(cairo_set_font_size) F(cairo_set_line_width) \
  F(cairo_set_source_rgb) F(cairo_set_source_surface) F(cairo_show_page) F(cairo_show_text) F(cairo_status) \
  F(cairo_stroke) F(cairo_surface_destroy) F(cairo_surface_finish) F(cairo_surface_status) \
  F(cairo_text_extents) F(cairo_translate)
// clang-format on
struct Cairo {
  static constexpr const char* File = "libcairo.so.2";
  CAIRO_FUNCTIONS(LIBRARY_FUNCTION)
  void findIn(SharedLibrary& library) { CAIRO_FUNCTIONS(FIND_FUNCTION) }
};

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

void drawImage(const Cairo& cairo, cairo_t* cr, const PageDocument& page) {
  const int stride = cairo.cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, page.columns);
  std::vector<uint32_t> pixels(size_t(stride / 4) * page.rows);
  for (int y = 0; y < page.rows; ++y)
    for (int x = 0; x < page.columns; ++x)
      pixels[size_t(y) * (stride / 4) + x] = page.image[size_t(y) * page.columns + x];
  cairo_surface_t* image = cairo.cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_RGB24, page.columns, page.rows, stride);
  cairo.cairo_save(cr);
  cairo.cairo_translate(cr, page.imageX, page.imageY);
  cairo.cairo_scale(cr, page.imageWidth / page.columns, page.imageHeight / page.rows);
  cairo.cairo_set_source_surface(cr, image, 0, 0);
  cairo.cairo_pattern_set_filter(cairo.cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo.cairo_paint(cr);
  cairo.cairo_restore(cr);
  cairo.cairo_surface_finish(image);
  cairo.cairo_surface_destroy(image);
}

// The frame's line lies just outside the image, so it covers none of it.
void drawFrame(const Cairo& cairo, cairo_t* cr, const PageDocument& page) {
  if (page.frame <= 0) return;
  cairo.cairo_set_source_rgb(cr, 0, 0, 0);
  cairo.cairo_set_line_width(cr, page.frame);
  cairo.cairo_rectangle(cr, page.imageX - page.frame / 2, page.imageY - page.frame / 2, page.imageWidth + page.frame,
                        page.imageHeight + page.frame);
  cairo.cairo_stroke(cr);
}

void drawLines(const Cairo& cairo, cairo_t* cr, const PageDocument& page) {
  cairo.cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo.cairo_set_source_rgb(cr, 0, 0, 0);
  for (const PageLine& line : page.lines) {
    cairo.cairo_set_font_size(cr, line.size);
    cairo_text_extents_t extents;
    cairo.cairo_text_extents(cr, line.text.c_str(), &extents);
    cairo.cairo_move_to(cr, line.x - extents.x_advance / 2, line.baseline);
    cairo.cairo_show_text(cr, line.text.c_str());
  }
}

}  // namespace

std::string pdfPage(const PageDocument& page) {
  std::string problem;
  const Cairo* library = loadedFunctions<Cairo>(problem);
  if (library == nullptr) return "";
  const Cairo& cairo = *library;
  std::string bytes;
  cairo_surface_t* pdf = cairo.cairo_pdf_surface_create_for_stream(appendBytes, &bytes, page.width, page.height);
  cairo.cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_TITLE, "Zinnaby");
  cairo.cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_CREATOR, "Zinnaby");
  cairo_t* cr = cairo.cairo_create(pdf);
  drawImage(cairo, cr, page);
  drawFrame(cairo, cr, page);
  drawLines(cairo, cr, page);
  cairo.cairo_show_page(cr);
  const bool drawn = cairo.cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  cairo.cairo_destroy(cr);
  cairo.cairo_surface_finish(pdf);
  const bool finished = cairo.cairo_surface_status(pdf) == CAIRO_STATUS_SUCCESS;
  cairo.cairo_surface_destroy(pdf);
  return drawn && finished ? bytes : std::string();
}

std::string cairoProblem() {
  std::string problem;
  loadedFunctions<Cairo>(problem);
  return problem;
}

Paper localPaper() {
  const locale_t locale = newlocale(LC_PAPER_MASK, "", nullptr);
  if (locale == nullptr) return PaperA4;
  const auto widthMm = reinterpret_cast<intptr_t>(nl_langinfo_l(_NL_PAPER_WIDTH, locale));
  freelocale(locale);
  return widthMm == 216 ? PaperLetter : PaperA4;
}

}  // namespace platform
