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

namespace platform {

namespace {

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

void drawImage(cairo_t* cr, const PageDocument& page) {
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, page.columns);
  std::vector<uint32_t> pixels(size_t(stride / 4) * page.rows);
  for (int y = 0; y < page.rows; ++y)
    for (int x = 0; x < page.columns; ++x)
      pixels[size_t(y) * (stride / 4) + x] = page.image[size_t(y) * page.columns + x];
  cairo_surface_t* image = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                               CAIRO_FORMAT_RGB24, page.columns, page.rows, stride);
  cairo_save(cr);
  cairo_translate(cr, page.imageX, page.imageY);
  cairo_scale(cr, page.imageWidth / page.columns, page.imageHeight / page.rows);
  cairo_set_source_surface(cr, image, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_finish(image);
  cairo_surface_destroy(image);
}

// The frame's line lies just outside the image, so it covers none of it.
void drawFrame(cairo_t* cr, const PageDocument& page) {
  if (page.frame <= 0) return;
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, page.frame);
  cairo_rectangle(cr, page.imageX - page.frame / 2, page.imageY - page.frame / 2, page.imageWidth + page.frame,
                  page.imageHeight + page.frame);
  cairo_stroke(cr);
}

void drawLines(cairo_t* cr, const PageDocument& page) {
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_source_rgb(cr, 0, 0, 0);
  for (const PageLine& line : page.lines) {
    cairo_set_font_size(cr, line.size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, line.text.c_str(), &extents);
    cairo_move_to(cr, line.x - extents.x_advance / 2, line.baseline);
    cairo_show_text(cr, line.text.c_str());
  }
}

}  // namespace

std::string pdfPage(const PageDocument& page) {
  std::string bytes;
  cairo_surface_t* pdf = cairo_pdf_surface_create_for_stream(appendBytes, &bytes, page.width, page.height);
  cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_TITLE, "Zinnaby");
  cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_CREATOR, "Zinnaby");
  cairo_t* cr = cairo_create(pdf);
  drawImage(cr, page);
  drawFrame(cr, page);
  drawLines(cr, page);
  cairo_show_page(cr);
  const bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(cr);
  cairo_surface_finish(pdf);
  const bool finished = cairo_surface_status(pdf) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(pdf);
  return drawn && finished ? bytes : std::string();
}

Paper localPaper() {
  const locale_t locale = newlocale(LC_PAPER_MASK, "", nullptr);
  if (locale == nullptr) return PaperA4;
  const auto widthMm = reinterpret_cast<intptr_t>(nl_langinfo_l(_NL_PAPER_WIDTH, locale));
  freelocale(locale);
  return widthMm == 216 ? PaperLetter : PaperA4;
}

}  // namespace platform
