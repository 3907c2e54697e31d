// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop backend's events, presenting, speaker, voice and clock. Services pump it very often, so a
// pump only counts until the clock is due to be read; events are read every 2 ms and the frame
// is presented at most once a display refresh, and only after a change.
#include "platform/sdl/sdl_backend.h"

#include <poll.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "platform/display.h"
#include "platform/mouse_machine.h"
#include "platform/pointer_play_machine.h"
#include "platform/presenting/frame.h"
#include "platform/presenting/key_map.h"
#include "platform/presenting/speaker.h"
#include "platform/sdl/outside_ends.h"
#include "platform/translation.h"

namespace platform {

// The machine's key map names keys by USB HID usage, as SDL's scan codes do.
static_assert(int(SDL_SCANCODE_A) == KeyA && int(SDL_SCANCODE_0) == Key0 && int(SDL_SCANCODE_F12) == KeyF12 &&
              int(SDL_SCANCODE_KP_0) == Keypad0 && int(SDL_SCANCODE_NONUSBACKSLASH) == KeyNonUsBackslash &&
              int(SDL_SCANCODE_RCTRL) == KeyRightCtrl);

namespace {

using namespace std::chrono_literals;

constexpr unsigned PumpsPerClockRead = 128;
constexpr auto EventInterval = 2ms;
// Input ends a rest at once; a rest that has something timed to watch (the program's clock, a
// kiosk's claim on the focus) lasts this long at most.
constexpr auto TimedRest = 50ms;
// A program that read the clock this recently is timing something (a pause, the hint, the scan).
constexpr auto ClockWatch = 2 * TimedRest;
// A sound device nothing has sounded on for this long rests until the next sound.
constexpr auto SpeakerRestsAfter = 5s;

uint16_t modifiersOf(Uint16 m) {
  return uint16_t((m & KMOD_SHIFT ? ModShift : 0) | (m & KMOD_CTRL ? ModCtrl : 0) | (m & KMOD_ALT ? ModAlt : 0) |
                  (m & KMOD_NUM ? ModNumLock : 0) | (m & KMOD_CAPS ? ModCapsLock : 0));
}

// Key codes of keys without a character are scan codes with a marker bit.
uint32_t layoutCharacterOf(SDL_Keycode sym) { return sym & SDLK_SCANCODE_MASK ? 0 : uint32_t(sym); }

// F11 and Alt+Enter switch between full screen and a window (in a kiosk they do nothing); they
// never reach the program.
bool isFullScreenKey(const SDL_Keysym& k) {
  const bool enter = k.scancode == SDL_SCANCODE_RETURN || k.scancode == SDL_SCANCODE_KP_ENTER;
  return k.scancode == SDL_SCANCODE_F11 || (enter && (k.mod & KMOD_ALT));
}

// Ctrl+Shift+Q, the Q of the layout: the kiosk's exit for a grown-up.
bool isGrownUpsExit(const SDL_Keysym& k) { return k.sym == SDLK_q && (k.mod & KMOD_CTRL) && (k.mod & KMOD_SHIFT); }
bool isPartOfTheGrownUpsExit(const SDL_Keysym& k) {
  return k.sym == SDLK_q || k.scancode == SDL_SCANCODE_LCTRL || k.scancode == SDL_SCANCODE_RCTRL ||
         k.scancode == SDL_SCANCODE_LSHIFT || k.scancode == SDL_SCANCODE_RSHIFT;
}

int waitMilliseconds(std::chrono::steady_clock::duration d) {
  return int(std::chrono::duration_cast<std::chrono::milliseconds>(d).count());
}

// Keeps the sound device's thread out of the mix while it lives.
class MixLock {
 public:
  explicit MixLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
  ~MixLock() { SDL_UnlockAudioDevice(device_); }
  MixLock(const MixLock&) = delete;
  MixLock& operator=(const MixLock&) = delete;

 private:
  SDL_AudioDeviceID device_;
};

}  // namespace

void SdlBackend::pump() {
  if (ending_) endIfAsked();
  if (++calls_ < PumpsPerClockRead) return;
  calls_ = 0;
  service(Clock::now());
}

void SdlBackend::idlePoll(bool busy, Poll poll) {
  calls_ = 0;
  if (busy) inputHeld_ = false;  // the program has answered the input: show it
  Clock::time_point now = Clock::now();
  if (poll == Poll::PrinterVerdict) clockRead_ = now;  // a print's verdict is awaited on a clock
  // Nothing happened since the last empty poll: rest until an event, or what is timed.
  const auto rest = busy ? std::optional(Clock::duration::zero()) : restFor(now);
  if (!rest || waitMilliseconds(*rest) > 0) {
    restUntilEvent(rest);
    takeQueuedEvents();
    now = Clock::now();
    lastEvents_ = now;  // the rest has read the window system's events
  }
  service(now);
  // A voice is readied once the first frame is shown, so that its first word is as quick as the
  // others; without one the device opens at the first sound.
  if (!speakerTried_ && !options_.voiceLanguage.empty() && lastPresent_ != Clock::time_point{}) openSpeaker();
  if (audio_ != 0 && !speakerResting_ && now - quietFrom_ >= SpeakerRestsAfter) restSpeaker();
}

void SdlBackend::service(Clock::time_point now) {
  if (now - lastEvents_ >= EventInterval) {
    pollEvents();
    lastEvents_ = now;
  }
  if (options_.kiosk) {
    holdTheScreen(now);
    if (grownUpsExit_.heldLongEnough(now)) queueEndRequest();  // the about box's key: the end
  }
  endIfAsked();
  presentIfDue(now);
}

// The rest waits on the window system's connection and the wake-up pipe itself: SDL's own wait
// would wake for an event put on its queue from another thread by writing to the window system,
// which is gone when the connection is. Without a connection to wait on it rests a while at most.
void SdlBackend::restUntilEvent(std::optional<Clock::duration> rest) {
  SDL_PumpEvents();  // what the window system has sent, also what Xlib has read already
  if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) return;
  if (windowConnection_ < 0) {
    SDL_Delay(Uint32(waitMilliseconds(std::min(rest.value_or(TimedRest), Clock::duration(TimedRest)))));
    return SDL_PumpEvents();
  }
  pollfd ready[2] = {{windowConnection_, POLLIN, 0}, {wakeDescriptor(), POLLIN, 0}};
  poll(ready, 2, rest ? waitMilliseconds(*rest) : -1);
  takeWakes();
  SDL_PumpEvents();
}

std::optional<SdlBackend::Clock::duration> SdlBackend::restFor(Clock::time_point now) const {
  // The program is about to answer fresh input: no rest until it has, or a frame has passed.
  if (inputHeld_ && now - inputAt_ < frameInterval_) return Clock::duration::zero();
  if (stale_ || shown_.differs(display, mouseDriver))
    return std::clamp<Clock::duration>(lastPresent_ + frameInterval_ - now, Clock::duration::zero(), TimedRest);
  std::optional<Clock::duration> rest;
  // A kiosk away from the screen asks for it again. (A print's verdict wakes the wait itself: main.cpp.)
  const bool timed = now - clockRead_ < ClockWatch || (options_.kiosk && !holdsTheScreen());
  if (timed) rest = TimedRest;
  if (const auto held = grownUpsExit_.holdLeft(now)) rest = std::min(rest.value_or(*held), *held);
  if (audio_ != 0 && !speakerResting_)
    rest = std::clamp<Clock::duration>(quietFrom_ + SpeakerRestsAfter - now, Clock::duration::zero(),
                                       rest.value_or(SpeakerRestsAfter));
  return rest;
}

// Changed: an end from outside (an ending signal, the window system gone) unwinds as the window's
// close does, so that the program's end keeps the picture; its status says what it was.
void SdlBackend::endIfAsked() {
  if (const auto outside = outsideEnd()) ending_ = *outside;
  if (!ending_) return;
  if (audio_ != 0) {
    MixLock lock(audio_);
    mix_.clear();
  }
  throw ProgramEnded{*ending_};
}

double SdlBackend::timeOfDay() {
  clockRead_ = Clock::now();
  const auto now = std::chrono::system_clock::now();
  const auto whole = std::chrono::floor<std::chrono::seconds>(now);
  const std::time_t t = std::chrono::system_clock::to_time_t(whole);
  std::tm local{};
  localtime_r(&t, &local);
  const double fraction = std::chrono::duration<double>(now - whole).count();
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

// ---- events ----

void SdlBackend::pollEvents() {
  SDL_PumpEvents();
  takeQueuedEvents();
}

// Reads what is queued without asking the window system again: each ask costs system calls.
void SdlBackend::takeQueuedEvents() {
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) handle(event);
  flushPendingKey();
}

void SdlBackend::handle(const SDL_Event& event) {
  if (event.type != SDL_TEXTINPUT) flushPendingKey();
  switch (event.type) {
    case SDL_QUIT: ending_ = 1; break;  // the window system has gone (Wayland's way): a kiosk ends too
    case SDL_KEYDOWN: handleKey(event.key); break;
    case SDL_KEYUP: grownUpsExit_.released(event.key.keysym.scancode); break;
    case SDL_TEXTINPUT:
      if (pendingKey_) {
        applyTypedText(*pendingKey_, event.text.text);
        flushPendingKey();
      }
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) movePointer(event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: handleButton(event.button); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handleFinger(event.tfinger); break;
    case SDL_WINDOWEVENT: handleWindowEvent(event.window); break;
    case SDL_DISPLAYEVENT:
      if (fullScreen_ && fullScreenWay_ == FullScreenWay::OwnBounds) fitToDisplay();
      break;
    default: break;
  }
}

void SdlBackend::handleWindowEvent(const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_CLOSE && !options_.kiosk) ending_ = 0;
  // A bare X server moves nobody's window: a full-screen window that lands on another display
  // takes that display's bounds itself.
  if (event.event == SDL_WINDOWEVENT_DISPLAY_CHANGED && fullScreen_ && fullScreenWay_ == FullScreenWay::OwnBounds)
    fitToDisplay();
  stale_ = true;  // shown, exposed, resized, restored: draw the frame again
}

void SdlBackend::handleButton(const SDL_MouseButtonEvent& event) {
  const int button = event.button == SDL_BUTTON_LEFT ? 0 : event.button == SDL_BUTTON_RIGHT ? 1 : -1;
  // The window library makes a click up from every touch; the touch itself is taken instead.
  if (button < 0 || event.which == SDL_TOUCH_MOUSEID) return;
  int x = 0, y = 0;
  toScreen(event.x, event.y, x, y);
  pointerAtButton(x, y);
  holdForAnswer();
  if (event.type == SDL_MOUSEBUTTONDOWN)
    buttonPressed(button);
  else
    buttonReleased(button);
}

// A finger on the screen goes through the same gesture as in the browser: a tap is one click
// where it touched, a drag a click where it started and one where it lifted, the pointer following.
void SdlBackend::handleFinger(const SDL_TouchFingerEvent& finger) {
  int width = 0, height = 0, x = 0, y = 0;
  SDL_GetWindowSize(window_, &width, &height);
  toScreen(int(finger.x * float(width)), int(finger.y * float(height)), x, y);
  holdForAnswer();
  if (finger.type == SDL_FINGERDOWN)
    touch_.start(long(finger.fingerId), x, y);
  else if (finger.type == SDL_FINGERMOTION)
    touch_.move(long(finger.fingerId), x, y);
  else
    touch_.lift(long(finger.fingerId), x, y);
}

void SdlBackend::handleKey(const SDL_KeyboardEvent& key) {
  const SDL_Keysym& k = key.keysym;
  if (isFullScreenKey(k)) {
    if (key.repeat == 0 && !options_.kiosk) setFullScreen(!fullScreen_);
    return;
  }
  if (options_.kiosk && key.repeat == 0) {
    const auto press = grownUpsExit_.pressed(k.scancode, isGrownUpsExit(k), isPartOfTheGrownUpsExit(k), Clock::now());
    if (press == GrownUpsExit::Press::AsksForTheEnd) queueEndRequest();  // the about box, then the end
    if (press != GrownUpsExit::Press::Passes) return;
  } else if (options_.kiosk && (grownUpsExit_.swallowsRepeats() || isGrownUpsExit(k))) {
    return;
  }
  const uint16_t modifiers = modifiersOf(k.mod);
  const uint32_t character = layoutCharacterOf(k.sym);
  const auto pc = pcKeyFor(k.scancode, character, modifiers);
  if (!pc) return;
  holdForAnswer();
  if (takesTypedText(k.scancode, character, modifiers))
    pendingKey_ = pc;  // the text event that follows says what the layout typed
  else
    keyPressed(*pc);
}

void SdlBackend::holdForAnswer() {
  inputHeld_ = true;
  inputAt_ = Clock::now();
}

void SdlBackend::flushPendingKey() {
  if (!pendingKey_) return;
  const PcKey key = *pendingKey_;
  pendingKey_.reset();
  keyPressed(key);
}

void SdlBackend::toScreen(int windowX, int windowY, int& x, int& y) const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  windowToScreen(fitLetterbox(width, height), windowX, windowY, x, y);
}

void SdlBackend::movePointer(int windowX, int windowY) {
  int x = 0, y = 0;
  toScreen(windowX, windowY, x, y);
  pointerMoved(x, y);
}

// ---- presenting ----

void SdlBackend::presentIfDue(Clock::time_point now) {
  if (now - lastPresent_ < frameInterval_) return;
  // Fresh input waits for the program's answer, so that the frame showing it is not held back
  // by one spent on the pointer's move just before.
  if (inputHeld_ && now - inputAt_ < frameInterval_) return;
  if (stale_ || shown_.differs(display, mouseDriver)) present(now);
}

void SdlBackend::present(Clock::time_point now) {
  const bool pointer = pointerDrawn(mouseDriver);
  shown_.take(display, mouseDriver);
  stale_ = false;
  lastPresent_ = now;
  SDL_Surface* surface = SDL_GetWindowSurface(window_);  // made anew after the window's size changed
  if (surface == nullptr) return;
  const int x = mouseDriver.x, y = mouseDriver.y;
  const auto rows = [&](int row, uint32_t* out) {
    composeRow(display, pointer, x, y, row, out, options_.pointerScale);
  };
  const Uint32 format = surface->format->format;
  const bool sameLayout = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  if (sameLayout) {
    scaleFrame(rows, surface->w, surface->h, static_cast<uint32_t*>(surface->pixels), surface->pitch / 4);
  } else {
    scaled_.resize(size_t(surface->w) * surface->h);
    scaleFrame(rows, surface->w, surface->h, scaled_.data(), surface->w);
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, scaled_.data(), surface->w * 4, format,
                      surface->pixels, surface->pitch);
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  SDL_UpdateWindowSurface(window_);
  // The program draws its own arrow. The system's is hidden once the first frame is shown: hiding
  // it looks for a blank cursor in the cursor themes' files, which the first frame need not wait for.
  if (SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE) SDL_ShowCursor(SDL_DISABLE);
}

// ---- speaker ----

void SdlBackend::queueSamples(const std::vector<int16_t>& samples, double seconds) {
  if (audio_ != 0) {
    MixLock lock(audio_);
    mix_.queueSpeaker(samples);
  }
  const auto length = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  soundsEnd_ = std::max(soundsEnd_, Clock::now()) + length;
  quietFrom_ = std::max(quietFrom_, soundsEnd_);
}

void SdlBackend::playNotes(const std::vector<Note>& notes, const std::string&) {
  openSpeaker();
  std::vector<int16_t> samples;
  if (audio_ != 0) appendNotes(samples, notes);
  queueSamples(samples, tuneSeconds(notes));
  waitUntilSounded();
}

void SdlBackend::beep(int hz, int ticks) {
  openSpeaker();
  std::vector<int16_t> samples;
  if (audio_ != 0) appendTone(samples, hz, beepSeconds(ticks));
  queueSamples(samples, beepSeconds(ticks));
}

// Keeps the window alive and records input until the tune has sounded, or a kept click cuts it
// short; no service is called. The clock keeps the tune's length whatever pace the device takes
// its samples at; a device that stops taking them holds the program a second at most.
void SdlBackend::waitUntilSounded() {
  const Clock::time_point end = soundsEnd_ - audioLatency_, giveUp = soundsEnd_ + std::chrono::seconds(1);
  for (;;) {
    pollEvents();
    endIfAsked();
    const Clock::time_point now = Clock::now();
    if (keptClickWaiting()) return cutTuneShort(now);  // Added (keep-clicks)
    presentIfDue(now);
    const bool drained = audio_ == 0 || speakerQueued() == 0;
    if ((now >= end && drained) || now >= giveUp) break;
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, std::clamp(waitMilliseconds(end - now), 1, 4)) == 1) {
      handle(event);
      takeQueuedEvents();
    }
  }
  lastEvents_ = Clock::now();
  calls_ = 0;
}

// Added (keep-clicks): the child has clicked again, so the program never falls behind by more
// than the tune that plays.
void SdlBackend::cutTuneShort(Clock::time_point now) {
  if (audio_ != 0) {
    MixLock lock(audio_);
    mix_.stopSpeaker();
  }
  soundsEnd_ = now;
  lastEvents_ = now;
  calls_ = 0;
}

size_t SdlBackend::speakerQueued() {
  MixLock lock(audio_);
  return mix_.speakerQueued();
}

// ---- voice ----

// A word takes about a millisecond to make, so it is made here and then plays from the mix
// while the program goes on; the tune before it has ended already. With no sound device it is
// silent, as the tunes are; a voice given up is silent from then on.
void SdlBackend::say(const SpokenWord& word) {
  openSpeaker();
  if (audio_ == 0 || !voiceFor(word.language)) return;
  std::string problem;
  const std::vector<int16_t> spoken = voice_.speak(word.text, word.letterName, problem);
  if (!problem.empty()) return silence(word.language, problem);
  const std::vector<int16_t> samples = resampled(spoken, voice_.rate(), SpeakerRate);
  quietFrom_ = std::max(quietFrom_, Clock::now() + std::chrono::milliseconds(samples.size() * 1000 / SpeakerRate));
  MixLock lock(audio_);
  mix_.say(samples, word.afterWordBefore);
}

bool SdlBackend::voiceFor(const std::string& language) {
  if (language == voiceMissing_) return false;
  std::string problem;
  if (voice_.choose(language, problem)) return true;
  silence(language, problem);
  return false;
}

void SdlBackend::silence(const std::string& language, const std::string& problem) {
  // TRANSLATORS: on the terminal; %s is why the voice cannot speak, partly in espeak-ng's words.
  const std::string line = translated("%s; the words stay silent", {problem});
  std::fprintf(stderr, "zinnaby: %s\n", line.c_str());
  voiceMissing_ = language;
}

}  // namespace platform
