// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's printer. Each print is handed to a delivery in the background, so that the
// window keeps answering, and the destination decides what it gets: a raw queue or a printer
// device the print's own bytes, a queue with a driver the page document as a PDF. A print that
// reaches no printer is saved as a PDF in the gallery folder, and a parent is told why.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/gallery_folder.h"
#include "platform/machine.h"

namespace platform {

struct DesktopPrinterSettings {
  std::string destination;                                       // empty: PRINTER, LPDEST or the default
  std::vector<std::string> devices{"/dev/usb/lp0", "/dev/lp0"};  // tried when no spooler has a printer
  double timeoutSeconds = 30;                                    // longest a delivery may take before it is given up
  double graceSeconds = 1;                                       // how long a delivery may go on when the program ends
  GalleryFolder* gallery = nullptr;  // where a page that reached no printer is saved; none: not saved
  void (*verdictReady)() = nullptr;  // called from the delivery's thread when a verdict waits to be told
};

std::unique_ptr<PrinterSink> makeDesktopPrinter(const DesktopPrinterSettings& settings = {});

}  // namespace platform
