// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop input put on the event queue as if the window system had delivered it, and the
// window read back: lets tests drive the real desktop backend on a window-less video driver.
#pragma once

#include <cstdint>

#include "platform/sdl/sdl_backend.h"

namespace platform {

// Chooses the window-less video driver and this audio driver ("dummy", "disk", or a missing one).
void useWindowlessDrivers(const char* audioDriver);
// Where the "disk" audio driver writes every sample the device plays (16-bit, mono).
void writeDiskSoundTo(const char* file);

// A key press (see key_map.h for positions and modifiers), then the text it typed, if any.
void queueKeyPress(uint16_t position, uint32_t layoutCharacter, uint16_t modifiers, const char* typed = nullptr);
void queueKeyRelease(uint16_t position, uint32_t layoutCharacter, uint16_t modifiers);
void queuePointer(int windowX, int windowY);                        // a pointer move
void queueButton(int button, bool down, int windowX, int windowY);  // 0 left, 1 right, 2 middle
// A finger touching, moving or lifting at a window position, with the mouse events the window
// library makes up from it.
enum class Touch { Down, Move, Up };
void queueTouch(const SdlBackend& desktop, Touch touch, int finger, int windowX, int windowY, bool firstFinger = true);
void queueWindowClose(const SdlBackend& desktop);  // the window's close button
void queueQuit();                                  // the system asks the program to end
void dropQueuedInput();
// Whether input waits on the queue that the backend has not taken yet; safe from any thread.
bool inputQueued();

// The window's pixel as 0xRRGGBB, as last presented.
uint32_t windowPixel(const SdlBackend& desktop, int x, int y);
bool windowIsFullScreen(const SdlBackend& desktop);

}  // namespace platform
