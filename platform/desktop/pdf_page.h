// SPDX-License-Identifier: GPL-3.0-or-later
// The page document as a one-page PDF, through cairo: what a printer with a driver is given,
// and what is saved when no printer is set up.
#pragma once

#include <string>

#include "platform/formats/page_document.h"

namespace platform {

// The PDF's bytes; empty when cairo could not make it.
std::string pdfPage(const PageDocument& page);
// Why cairo makes no pages: the loader's words; empty when it can.
std::string cairoProblem();

// The paper of the user's locale (LC_PAPER), with half-inch margins: Letter or A4.
Paper localPaper();

}  // namespace platform
