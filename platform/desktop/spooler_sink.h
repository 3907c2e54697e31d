// SPDX-License-Identifier: GPL-3.0-or-later
// The print spooler's command for machines without a reachable CUPS scheduler: the raw bytes
// of a print as one job for `lp -o raw` (or `lpr -o raw`), or straight to a printer device
// when neither is installed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/delivery.h"

namespace platform {

// Runs lp, else lpr, with the bytes as its input; nothing when neither is on PATH. A spooler
// that outlives its patience is stopped; so is one whose program ends, even by a signal.
std::optional<Verdict> printWithSpoolerCommand(const std::string& destination, const std::string& bytes,
                                               Patience& patience);

// Writes the bytes to the first of the devices that opens; nothing when none does.
std::optional<Verdict> printOnDevice(const std::vector<std::string>& devices, const std::string& bytes,
                                     Patience& patience);

}  // namespace platform
