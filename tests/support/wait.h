// SPDX-License-Identifier: GPL-3.0-or-later
// Waiting for what a test needs: a condition asked again and again until it holds, with a limit
// that only a hang reaches, so that a slow or busy machine makes a test slower, never red.
#pragma once

#include <chrono>
#include <thread>

// Longer than anything a loaded machine takes for one step of a test.
inline constexpr std::chrono::seconds HangLimit{60};

// True once `holds()` is true; false when `limit` passed first. Between two asks it sleeps
// `pause` (none when asking does the work, say by pumping the backend).
template <class Condition>
bool WaitUntil(Condition holds, std::chrono::steady_clock::duration limit = HangLimit,
               std::chrono::steady_clock::duration pause = std::chrono::milliseconds(2)) {
  for (const auto end = std::chrono::steady_clock::now() + limit;;) {
    if (holds()) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    if (pause > pause.zero()) std::this_thread::sleep_for(pause);
  }
}
