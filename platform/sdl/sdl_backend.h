// The desktop backend: a full-screen (or windowed) SDL window showing the visible page at 4:3,
// the program's own pointer, PC key presses, the speaker's square wave and the time of day.
#pragma once

#include <SDL.h>

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/desktop_printer.h"
#include "platform/frame.h"
#include "platform/keyboard_machine.h"
#include "platform/machine.h"

class SdlBackend : public Backend {
 public:
  struct Options {
    bool fullScreen = true;
    int windowWidth = 960, windowHeight = 720;  // the window when not full screen
  };

  SdlBackend() = default;
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  // Opens the window (and the speaker, if there is one); false with a message when it cannot.
  bool open(const Options& options, std::string& error);

  void pump() override;
  void idlePoll(bool busy) override;
  double timeOfDay() override;
  void playNotes(const std::vector<Note>& notes, const std::string& notation) override;
  void beep(int hz, int ticks) override;
  PrinterSink& printer() override { return *printer_; }
  PictureKeeper& gallery() override { return gallery_ ? *gallery_ : Backend::gallery(); }
  // The printer and the gallery the desktop program chose (see main.cpp).
  void usePrinter(std::unique_ptr<PrinterSink> sink) { printer_ = std::move(sink); }
  void useGallery(PictureKeeper* keeper) { gallery_ = keeper; }

  // The window, for reading back what it shows.
  SDL_Window* window() const { return window_; }

 private:
  using Clock = std::chrono::steady_clock;

  void service(Clock::time_point now);           // reads events when due, ends or presents
  void pollEvents();                             // asks the window system, then takes the queue
  void takeQueuedEvents();                       // handles what is queued already
  void handle(const SDL_Event& event);           // one event to the machine or the window
  void handleKey(const SDL_KeyboardEvent& key);  // a press as a PC key, or the window's own
  void flushPendingKey();                        // the press waiting for its text goes in as it is
  void holdForAnswer();                          // fresh input: present after the program's answer
  void movePointer(int windowX, int windowY);    // the driver's pointer under a window position
  void toggleFullScreen();
  void presentIfDue(Clock::time_point now);  // at most once a refresh, and only after a change
  void present(Clock::time_point now);
  bool makeUpscaled(int timesX, int timesY);             // the whole-number scaled texture, made once
  Clock::duration restFor(Clock::time_point now) const;  // an idle rest that misses no frame
  void waitUntilSounded();                               // until the queued sounds have played
  void queueSamples(const std::vector<int16_t>& samples, double seconds);
  void endIfAsked();  // throws ProgramEnded once a quit was asked for

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* page_ = nullptr;        // the screen, 640 x 350, through the palette
  SDL_Texture* upscaled_ = nullptr;    // the screen at whole-number scales, smoothed from there
  int upscaledX_ = 0, upscaledY_ = 0;  // its scale factors; 0 when scaling directly
  SDL_AudioDeviceID audio_ = 0;
  std::vector<uint32_t> frame_;

  bool quit_ = false;
  bool fullScreen_ = false;
  unsigned calls_ = 0;  // pumps since the clock was last read
  Clock::time_point lastEvents_{}, lastPresent_{};
  Clock::duration frameInterval_ = std::chrono::microseconds(16667);
  Clock::time_point soundsEnd_{};  // when the tones and tunes queued so far have sounded
  Clock::duration audioLatency_{};
  std::optional<PcKey> pendingKey_;  // a press whose typed text may still follow
  bool inputHeld_ = false;           // a click or key the program has not answered yet
  Clock::time_point inputAt_{};

  ShownFrame shown_;   // what the window shows now
  bool stale_ = true;  // the window lost its contents (exposed, resized)

  std::unique_ptr<PrinterSink> printer_ = makeDesktopPrinter();  // the system's printers
  PictureKeeper* gallery_ = nullptr;
};
