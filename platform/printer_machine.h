// Resets the printer channel: width 80, column 0.
#pragma once

void resetPrinter();
