// SPDX-License-Identifier: GPL-3.0-or-later
// Print and keep in the browser: a finished print lays its page document into the browser's
// print dialog; the gallery keeps the child's pictures in the browser's storage, and the record
// of prints is kept there too.
#pragma once

#include "platform/machine.h"

namespace platform {

class WebPrinter : public PrinterSink {
 public:
  bool send(const uint8_t* data, size_t size) override;
  bool finishJob(const PrintJob& job) override;
  // The test mode collects every byte for its driver.
  void collectForTest(bool on) { collect_ = on; }

 private:
  bool collect_ = false;
};

class WebGallery : public PictureKeeper {
 public:
  void keep(const GalleryPicture& picture) override;
};

// The record of prints in the site's storage, so that a limit holds across reloads.
class WebPrintRecord : public KeptText {
 public:
  bool read(std::string& text, std::string& problem) override;
  bool write(const std::string& text, std::string& problem) override;
  std::string where() const override;
};

extern "C" {
// Keeps the picture the child is colouring in the gallery, before the page starts the program anew.
void zinnabyKeepPicture();
}

}  // namespace platform
