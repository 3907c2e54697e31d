// SPDX-License-Identifier: GPL-3.0-or-later
// The page document of a print as the page lays it out, and gallery pictures as the pixels
// the page stores, also the one being coloured when the page starts the program anew. A print
// that Esc stopped opens no dialog.
#include "platform/web/web_print_keep.h"

#include <emscripten/emscripten.h>

#include <cstdlib>

#include "platform/formats/page_document.h"
#include "platform/gallery.h"
#include "platform/web/page.h"

namespace platform {

bool WebPrinter::send(const uint8_t* data, size_t size) {
  if (collect_) pageReplayPrinted(data, int(size));
  return true;
}

bool WebPrinter::finishJob(const PrintJob& job) {
  if (!job.finished) return true;
  const PageDocument page = printedPage(job, pagePaperIsLetter() ? PaperLetter : PaperA4);
  pagePrintStart(page.width, page.height);
  for (const PageLine& line : page.lines) pagePrintLine(line.text.c_str(), line.x, line.baseline, line.size);
  pagePrintImage(page.image.data(), page.columns, page.rows, page.imageX, page.imageY, page.imageWidth,
                 page.imageHeight, page.frame);
  return true;
}

void WebGallery::keep(const GalleryPicture& picture) {
  std::vector<uint32_t> rgb(picture.pixels.size());
  for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = picture.palette[picture.pixels[i]];
  pageKeepPicture(rgb.data(), GalleryPicture::Width, GalleryPicture::Height, picture.letter, picture.child.c_str());
}

bool WebPrintRecord::read(std::string& text, std::string& problem) {
  char* kept = pageKeptPrints();
  text = kept != nullptr ? kept : "";
  std::free(kept);
  // TRANSLATORS: why the record of prints cannot be read or kept in a browser.
  if (kept == nullptr) problem = translated("the browser does not let the page read its storage");
  return kept != nullptr;
}

bool WebPrintRecord::write(const std::string& text, std::string& problem) {
  if (pageKeepPrints(text.c_str()) != 0) return true;
  problem = translated("the browser's storage does not take it");
  return false;
}

// TRANSLATORS: where a browser keeps the record of prints, in a line "the record of prints ...".
std::string WebPrintRecord::where() const { return translated("in this browser"); }

extern "C" EMSCRIPTEN_KEEPALIVE void zinnabyKeepPicture() { keepPicture(); }

}  // namespace platform
