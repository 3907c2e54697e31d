// The desktop backend's window, events, presenting, speaker and clock. Services pump it very
// often, so a pump only counts until the clock is due to be read; events are read every 2 ms
// and the frame is presented at most once a display refresh, and only after a change.
#include "platform/sdl/sdl_backend.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "platform/display.h"
#include "platform/frame.h"
#include "platform/key_map.h"
#include "platform/mouse_machine.h"
#include "platform/speaker.h"

// The machine's key map names keys by USB HID usage, as SDL's scan codes do.
static_assert(SDL_SCANCODE_A == KeyA && SDL_SCANCODE_0 == Key0 && SDL_SCANCODE_F12 == KeyF12 &&
              SDL_SCANCODE_KP_0 == Keypad0 && SDL_SCANCODE_NONUSBACKSLASH == KeyNonUsBackslash &&
              SDL_SCANCODE_RCTRL == KeyRightCtrl);

namespace {

using namespace std::chrono_literals;

constexpr unsigned PumpsPerClockRead = 128;
constexpr auto EventInterval = 2ms;
constexpr auto IdleRest = 10ms;

// The window size that fits the desktop, kept at 4:3.
void fitToDesktop(int& width, int& height) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return;
  if (width <= usable.w && height <= usable.h) return;
  const Letterbox box = fitLetterbox(std::min(width, usable.w), std::min(height, usable.h));
  width = box.width;
  height = box.height;
}

uint16_t modifiersOf(Uint16 m) {
  return uint16_t((m & KMOD_SHIFT ? ModShift : 0) | (m & KMOD_CTRL ? ModCtrl : 0) | (m & KMOD_ALT ? ModAlt : 0) |
                  (m & KMOD_NUM ? ModNumLock : 0) | (m & KMOD_CAPS ? ModCapsLock : 0));
}

// Key codes of keys without a character are scan codes with a marker bit.
uint32_t layoutCharacterOf(SDL_Keycode sym) { return sym & SDLK_SCANCODE_MASK ? 0 : uint32_t(sym); }

int waitMilliseconds(std::chrono::steady_clock::duration d) {
  return int(std::chrono::duration_cast<std::chrono::milliseconds>(d).count());
}

}  // namespace

SdlBackend::~SdlBackend() {
  if (audio_ != 0) SDL_CloseAudioDevice(audio_);
  if (upscaled_ != nullptr) SDL_DestroyTexture(upscaled_);
  if (page_ != nullptr) SDL_DestroyTexture(page_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_Quit();
}

bool SdlBackend::open(const Options& options, std::string& error) {
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");  // a child's first click counts
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = SDL_GetError();
    return false;
  }
  int width = options.windowWidth, height = options.windowHeight;
  fitToDesktop(width, height);
  fullScreen_ = options.fullScreen;
  const Uint32 flags = SDL_WINDOW_RESIZABLE | (fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window_ = SDL_CreateWindow("Zinnaby", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (window_ != nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_TARGETTEXTURE);
  if (window_ != nullptr && renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ != nullptr)
    page_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, ScreenWidth, ScreenHeight);
  if (page_ == nullptr) {
    error = SDL_GetError();
    return false;
  }
  SDL_SetTextureScaleMode(page_, SDL_ScaleModeNearest);
  SDL_ShowCursor(SDL_DISABLE);  // the program draws its own arrow
  SDL_StartTextInput();
  SDL_DisplayMode mode;
  if (SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(window_)), &mode) == 0 && mode.refresh_rate > 0)
    frameInterval_ = std::chrono::microseconds(1000000 / mode.refresh_rate);

  SDL_AudioSpec want{}, have{};
  want.freq = SpeakerRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 1024;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (audio_ != 0) {
    SDL_PauseAudioDevice(audio_, 0);
    // The last samples taken from the queue still sound for about one device buffer.
    audioLatency_ = std::chrono::microseconds(int64_t(have.samples) * 1000000 / std::max(have.freq, 1));
  } else {
    std::fprintf(stderr, "zinnaby: no sound device (%s); the tunes play silently\n", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);  // and no thread watches for one
  }
  lastEvents_ = Clock::now();
  present(lastEvents_);
  return true;
}

void SdlBackend::pump() {
  if (quit_) endIfAsked();
  if (++calls_ < PumpsPerClockRead) return;
  calls_ = 0;
  service(Clock::now());
}

void SdlBackend::idlePoll(bool busy) {
  calls_ = 0;
  if (busy) inputHeld_ = false;  // the program has answered the input: show it
  Clock::time_point now = Clock::now();
  // Nothing happened since the last empty poll: rest until an event or the next frame.
  const int rest = busy ? 0 : waitMilliseconds(restFor(now));
  if (rest > 0) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, rest) == 1) {
      handle(event);
      takeQueuedEvents();
    }
    now = Clock::now();
    lastEvents_ = now;  // the wait has read the window system's events
  }
  service(now);
}

void SdlBackend::service(Clock::time_point now) {
  if (now - lastEvents_ >= EventInterval) {
    pollEvents();
    lastEvents_ = now;
  }
  endIfAsked();
  presentIfDue(now);
}

SdlBackend::Clock::duration SdlBackend::restFor(Clock::time_point now) const {
  // The program is about to answer fresh input: no rest until it has, or a frame has passed.
  if (inputHeld_ && now - inputAt_ < frameInterval_) return Clock::duration::zero();
  if (!stale_ && !shown_.differs(display, mouseDriver)) return IdleRest;
  return std::clamp<Clock::duration>(lastPresent_ + frameInterval_ - now, Clock::duration::zero(), IdleRest);
}

void SdlBackend::endIfAsked() {
  if (!quit_) return;
  if (audio_ != 0) SDL_ClearQueuedAudio(audio_);
  throw ProgramEnded{0};
}

double SdlBackend::timeOfDay() {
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
    case SDL_QUIT: quit_ = true; break;
    case SDL_KEYDOWN: handleKey(event.key); break;
    case SDL_TEXTINPUT:
      if (pendingKey_) {
        applyTypedText(*pendingKey_, event.text.text);
        flushPendingKey();
      }
      break;
    case SDL_MOUSEMOTION: movePointer(event.motion.x, event.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int button = event.button.button == SDL_BUTTON_LEFT ? 0 : event.button.button == SDL_BUTTON_RIGHT ? 1 : -1;
      if (button < 0) break;
      movePointer(event.button.x, event.button.y);
      holdForAnswer();
      if (event.type == SDL_MOUSEBUTTONDOWN)
        buttonPressed(button);
      else
        buttonReleased(button);
      break;
    }
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
      stale_ = true;  // shown, exposed, resized, restored: draw the frame again
      break;
    case SDL_RENDER_TARGETS_RESET: stale_ = true; break;
    case SDL_RENDER_DEVICE_RESET:
      // The textures are gone with the device; make them anew for the next frame.
      if (upscaled_ != nullptr) SDL_DestroyTexture(upscaled_);
      upscaled_ = nullptr;
      upscaledX_ = upscaledY_ = 0;
      if (page_ != nullptr) SDL_DestroyTexture(page_);
      page_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, ScreenWidth,
                                ScreenHeight);
      if (page_ != nullptr) SDL_SetTextureScaleMode(page_, SDL_ScaleModeNearest);
      stale_ = true;
      break;
    default: break;
  }
}

void SdlBackend::handleKey(const SDL_KeyboardEvent& key) {
  const SDL_Keysym& k = key.keysym;
  const bool enter = k.scancode == SDL_SCANCODE_RETURN || k.scancode == SDL_SCANCODE_KP_ENTER;
  if (k.scancode == SDL_SCANCODE_F11 || (enter && (k.mod & KMOD_ALT))) {
    if (key.repeat == 0) toggleFullScreen();
    return;  // the window's own keys, never the program's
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

void SdlBackend::movePointer(int windowX, int windowY) {
  int width = 0, height = 0, x = 0, y = 0;
  SDL_GetWindowSize(window_, &width, &height);
  windowToScreen(fitLetterbox(width, height), windowX, windowY, x, y);
  pointerMoved(x, y);
}

void SdlBackend::toggleFullScreen() {
  fullScreen_ = !fullScreen_;
  SDL_SetWindowFullscreen(window_, fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  stale_ = true;
}

// ---- presenting ----

void SdlBackend::presentIfDue(Clock::time_point now) {
  if (now - lastPresent_ < frameInterval_) return;
  // Fresh input waits for the program's answer, so that the frame showing it is not held back
  // by one spent on the pointer's move just before.
  if (inputHeld_ && now - inputAt_ < frameInterval_) return;
  if (stale_ || shown_.differs(display, mouseDriver)) present(now);
}

bool SdlBackend::makeUpscaled(int timesX, int timesY) {
  if (upscaled_ != nullptr && upscaledX_ == timesX && upscaledY_ == timesY) return true;
  if (upscaled_ != nullptr) SDL_DestroyTexture(upscaled_);
  upscaled_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, ScreenWidth * timesX,
                                ScreenHeight * timesY);
  upscaledX_ = upscaled_ != nullptr ? timesX : 0;
  upscaledY_ = upscaled_ != nullptr ? timesY : 0;
  if (upscaled_ != nullptr) SDL_SetTextureScaleMode(upscaled_, SDL_ScaleModeLinear);
  return upscaled_ != nullptr;
}

void SdlBackend::present(Clock::time_point now) {
  const bool pointer = mouseDriver.level == 0;
  shown_.take(display, mouseDriver);
  stale_ = false;
  lastPresent_ = now;
  if (page_ == nullptr) return;
  composeFrame(display, pointer, mouseDriver.x, mouseDriver.y, frame_);
  SDL_UpdateTexture(page_, nullptr, frame_.data(), ScreenWidth * int(sizeof(uint32_t)));

  int outputWidth = 0, outputHeight = 0;
  SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
  const Letterbox box = fitLetterbox(outputWidth, outputHeight);
  const SDL_Rect target{box.x, box.y, box.width, box.height};
  int timesX = 1, timesY = 1;
  sharpScale(box, timesX, timesY);
  // Whole-number blocks first, smoothed only at their edges on the way to the letterbox: sharp
  // pixels of even sizes whatever the ratio.
  SDL_Texture* source = page_;
  if (makeUpscaled(timesX, timesY) && SDL_SetRenderTarget(renderer_, upscaled_) == 0) {
    SDL_RenderCopy(renderer_, page_, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    source = upscaled_;
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, source, nullptr, &target);
  SDL_RenderPresent(renderer_);
}

// ---- speaker ----

void SdlBackend::queueSamples(const std::vector<int16_t>& samples, double seconds) {
  if (audio_ != 0) SDL_QueueAudio(audio_, samples.data(), Uint32(samples.size() * sizeof(int16_t)));
  const auto length = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  soundsEnd_ = std::max(soundsEnd_, Clock::now()) + length;
}

void SdlBackend::playNotes(const std::vector<Note>& notes, const std::string&) {
  std::vector<int16_t> samples;
  if (audio_ != 0) appendNotes(samples, notes);
  queueSamples(samples, tuneSeconds(notes));
  waitUntilSounded();
}

void SdlBackend::beep(int hz, int ticks) {
  std::vector<int16_t> samples;
  if (audio_ != 0) appendTone(samples, hz, beepSeconds(ticks));
  queueSamples(samples, beepSeconds(ticks));
}

// Keeps the window alive and records input until the tune has sounded; no service is called.
// The clock keeps the tune's length whatever pace the device takes its samples at; a device
// that stops taking them holds the program a second at most.
void SdlBackend::waitUntilSounded() {
  const Clock::time_point end = soundsEnd_ - audioLatency_, giveUp = soundsEnd_ + std::chrono::seconds(1);
  for (;;) {
    pollEvents();
    endIfAsked();
    const Clock::time_point now = Clock::now();
    presentIfDue(now);
    const bool drained = audio_ == 0 || SDL_GetQueuedAudioSize(audio_) == 0;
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
