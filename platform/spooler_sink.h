// The desktop's printer: each print becomes one raw job for the system's print spooler (lp, else
// lpr), or goes straight to a printer device when no spooler is installed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/machine.h"

struct SpoolerSettings {
  std::string destination;                                       // empty: the spooler's own default
  std::vector<std::string> devices{"/dev/usb/lp0", "/dev/lp0"};  // tried in turn without a spooler
  double timeoutSeconds = 30;                                    // longest wait for the printer to take data
};

std::unique_ptr<PrinterSink> makeSpoolerSink();
std::unique_ptr<PrinterSink> makeSpoolerSink(const SpoolerSettings& settings);
