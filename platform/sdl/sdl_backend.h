// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop backend: a full-screen (or windowed) SDL window showing the visible page at 4:3,
// the program's own pointer, PC key presses, touches, the speaker's square wave mixed with the
// voice's words, and the time of day; in a kiosk, the lock that keeps the program for a child alone.
#pragma once

#include <SDL.h>

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/desktop_printer.h"
#include "platform/keyboard_machine.h"
#include "platform/machine.h"
#include "platform/presenting/frame.h"
#include "platform/presenting/sound_mix.h"
#include "platform/presenting/touch.h"
#include "platform/sdl/desktop_options.h"
#include "platform/sdl/grown_ups_exit.h"
#include "platform/voice/espeak_voice.h"

namespace platform {

// Which video drivers may show the program, from what the environment names: X11 with DISPLAY,
// Wayland with WAYLAND_DISPLAY, a console driver (KMS/DRM) only when neither is set, and never a
// window-less one unless SDL_VIDEODRIVER asks for it by name.
bool videoDriverWanted(const std::string& driver, bool x11Display, bool waylandDisplay);

class SdlBackend : public Backend {
 public:
  SdlBackend() = default;
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  // Opens the window (and the speaker, if there is one); false with a message when it cannot.
  bool open(const DesktopOptions& options, std::string& error);

  void pump() override;
  void idlePoll(bool busy, Poll poll) override;
  double timeOfDay() override;
  void playNotes(const std::vector<Note>& notes, const std::string& notation) override;
  void beep(int hz, int ticks) override;
  // Made at once and mixed with the speaker's sound.
  void say(const SpokenWord& word) override;
  PrinterSink& printer() override { return *printer_; }
  PictureKeeper& gallery() override { return gallery_ ? *gallery_ : Backend::gallery(); }
  // The printer and the gallery the desktop program chose (see main.cpp).
  void usePrinter(std::unique_ptr<PrinterSink> sink) { printer_ = std::move(sink); }
  void useGallery(PictureKeeper* keeper) { gallery_ = keeper; }
  KeptText& printRecord() override { return printRecord_ ? *printRecord_ : Backend::printRecord(); }
  void usePrintRecord(KeptText* record) { printRecord_ = record; }
  bool endAllowed() override { return !options_.kiosk || (endRequestTaken() && grownUpsExit_.endTaken()); }

  // The window, for reading back what it shows.
  SDL_Window* window() const { return window_; }

 private:
  using Clock = std::chrono::steady_clock;
  // How full screen is reached: the window system's own (a window manager honours it), or the
  // window taking the display's bounds itself (a bare X server has nobody to ask).
  enum class FullScreenWay { System, OwnBounds };

  // Opening (sdl_devices.cpp).
  bool startVideo(std::string& error);
  bool createWindow(std::string& error);
  void setFullScreen(bool on);
  void fitToDisplay();             // the window at its display's bounds
  void openSpeaker();              // at the first sound (a voice: the first frame); again after a rest
  SDL_AudioDeviceID openDevice();  // the device taking the mix; 0 when there is none
  void restSpeaker();              // closed or paused once nothing has sounded for a while

  void restUntilEvent(std::optional<Clock::duration> rest);  // or until the rest is over, if it ends
  void service(Clock::time_point now);                       // reads events when due, ends or presents
  void pollEvents();                                         // asks the window system, then takes the queue
  void takeQueuedEvents();                                   // handles what is queued already
  void handle(const SDL_Event& event);                       // one event to the machine or the window
  void handleWindowEvent(const SDL_WindowEvent& event);
  void handleButton(const SDL_MouseButtonEvent& button);
  void handleFinger(const SDL_TouchFingerEvent& finger);
  void handleKey(const SDL_KeyboardEvent& key);  // a press as a PC key, or the window's own
  void flushPendingKey();                        // the press waiting for its text goes in as it is
  void holdForAnswer();                          // fresh input: present after the program's answer
  // The screen pixel under a window position.
  void toScreen(int windowX, int windowY, int& x, int& y) const;
  void movePointer(int windowX, int windowY);  // the driver's pointer under a window position
  void presentIfDue(Clock::time_point now);    // at most once a refresh, and only after a change
  void present(Clock::time_point now);
  // An idle rest that misses nothing: none while an answer is due; until the next frame, or a
  // short while when something is timed; else until the next event (none).
  std::optional<Clock::duration> restFor(Clock::time_point now) const;
  void waitUntilSounded();                   // until the queued sounds have played
  void cutTuneShort(Clock::time_point now);  // a kept click waits: the speaker falls silent
  void queueSamples(const std::vector<int16_t>& samples, double seconds);
  size_t speakerQueued();                      // the speaker's samples the device has still to take
  bool voiceFor(const std::string& language);  // false, said once, when there is none
  void silence(const std::string& language, const std::string& problem);  // said once: no more words
  void endIfAsked();            // throws ProgramEnded once the window was closed or an end came from outside
  bool holdsTheScreen() const;  // the window shown and focused
  void holdTheScreen(Clock::time_point now);  // a kiosk away from the screen takes it back

  DesktopOptions options_;
  SDL_Window* window_ = nullptr;
  int windowConnection_ = -1;  // the window system's descriptor, which a rest waits on
  FullScreenWay fullScreenWay_ = FullScreenWay::System;
  SDL_AudioDeviceID audio_ = 0;
  bool speakerTried_ = false;
  bool speakerResting_ = false;   // closed (audio_ 0) or paused until the next sound
  Clock::duration openCost_{};    // how long opening the device took: closing it is cheap to undo
  std::vector<uint32_t> scaled_;  // the window's pixels, for a surface of another pixel format

  std::optional<int> ending_;  // the exit status of an end that came: 0 the window closed
  bool fullScreen_ = false;
  unsigned calls_ = 0;  // pumps since the clock was last read
  Clock::time_point lastEvents_{}, lastPresent_{};
  Clock::duration frameInterval_ = std::chrono::microseconds(16667);
  Clock::time_point soundsEnd_{};  // when the tones and tunes queued so far have sounded
  Clock::time_point quietFrom_{};  // when everything queued so far, words too, has sounded
  Clock::time_point clockRead_{};  // when the program last read the time of day
  Clock::duration audioLatency_{};
  SoundMix mix_;  // taken by the device's thread, under SDL's lock
  EspeakVoice voice_;
  std::string voiceMissing_;         // the language that has no voice or lost it, once said
  std::optional<PcKey> pendingKey_;  // a press whose typed text may still follow
  TouchGesture touch_;               // the finger that counts, as the mouse driver sees it
  bool inputHeld_ = false;           // a click or key the program has not answered yet
  Clock::time_point inputAt_{};
  Clock::time_point lastClaim_{};  // when a kiosk last asked for the focus back
  GrownUpsExit grownUpsExit_;      // the keys of a kiosk, for the end a grown-up asks for

  ShownFrame shown_;   // what the window shows now
  bool stale_ = true;  // the window lost its contents (exposed, resized)

  std::unique_ptr<PrinterSink> printer_ = makeDesktopPrinter();  // the system's printers
  PictureKeeper* gallery_ = nullptr;
  KeptText* printRecord_ = nullptr;
};

}  // namespace platform
