// SPDX-License-Identifier: GPL-3.0-or-later
// The page's input events through emscripten's html5 callbacks: keys, mouse and touch to the
// machine, window changes to the backend.
#pragma once

namespace platform {

class WebBackend;

// Starts listening; every event wakes the backend's rest.
void listenForInput(WebBackend& backend);

}  // namespace platform
