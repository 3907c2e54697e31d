// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the desktop's devices: a video driver that can really be seen, the window and its full
// screen with or without a window manager, and the speaker, which may be missing.
#include <dlfcn.h>

#include <algorithm>
#include <cstdio>

#include "platform/environment.h"
#include "platform/presenting/frame.h"
#include "platform/presenting/speaker.h"
#include "platform/sdl/outside_ends.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/x11_full_screen.h"
#include "platform/translation.h"

namespace platform {

namespace {

// The device's thread takes the mix's next samples.
void playMix(void* mix, Uint8* stream, int bytes) {
  static_cast<SoundMix*>(mix)->fill(reinterpret_cast<int16_t*>(stream), size_t(bytes) / sizeof(int16_t));
}

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// ALSA reports a missing sound card on standard error in eight lines of its own; the program's
// one line says it.
void silenceAlsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  static void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);  // stays loaded: SDL opens this one
  if (alsa == nullptr) return;
  auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (setHandler != nullptr) setHandler(ignoreAlsaError);
}

// The window's size when not full screen: as asked, made smaller at 4:3 to fit the desktop.
void fitWindowedSize(int display, int& width, int& height) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0 || (width <= usable.w && height <= usable.h)) return;
  const Letterbox box = fitLetterbox(std::min(width, usable.w), std::min(height, usable.h));
  width = box.width;
  height = box.height;
}

}  // namespace

bool videoDriverWanted(const std::string& driver, bool x11Display, bool waylandDisplay) {
  if (driver == "x11") return x11Display;
  if (driver == "wayland") return waylandDisplay;
  if (driver == "offscreen" || driver == "dummy" || driver == "evdev") return false;
  return !x11Display && !waylandDisplay;
}

SdlBackend::~SdlBackend() {
  if (audio_ != 0) SDL_CloseAudioDevice(audio_);
  stopWatchingEndingSignals();
  // Closing a window waits for the window system to say it is gone: a window system that has
  // gone away never says so, and the process's end closes everything anyway.
  if (windowSystemLost()) return;
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_Quit();
}

bool SdlBackend::open(const DesktopOptions& options, std::string& error) {
  options_ = options;
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");   // a child's first click counts
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");         // touches are taken as they are, once
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");  // the close button is handled here
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");         // every ending signal is handled alike
  watchEndingSignals();
  if (SDL_Init(SDL_INIT_EVENTS) != 0 || !startVideo(error) || !createWindow(error)) {
    if (error.empty()) error = SDL_GetError();
    return false;
  }
  windowConnection_ = watchWindowSystem(window_);
  SDL_StartTextInput();
  SDL_DisplayMode mode;
  if (SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(window_)), &mode) == 0 && mode.refresh_rate > 0)
    frameInterval_ = std::chrono::microseconds(1000000 / mode.refresh_rate);
  lastEvents_ = Clock::now();
  return true;  // the first frame is the program's own, presented as soon as it has drawn
}

// SDL falls back to a window-less driver when no display answers; the program would then run on
// unseen for good. Only a driver that can be seen is tried, unless SDL_VIDEODRIVER names one.
bool SdlBackend::startVideo(std::string& error) {
  // Before the window library starts: it keeps the handler it finds and puts it back before it
  // closes its connections, which is when a late wake-up message reports its gone window.
  x11ForgiveMessagesToGoneWindows();
  const Environment environment;
  if (!environment["SDL_VIDEODRIVER"].empty()) return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  const bool x11 = !environment["DISPLAY"].empty(), wayland = !environment["WAYLAND_DISPLAY"].empty();
  std::string failure;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const char* driver = SDL_GetVideoDriver(i);
    if (driver == nullptr || !videoDriverWanted(driver, x11, wayland)) continue;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    if (failure.empty()) failure = SDL_GetError();
  }
  if (!x11 && !wayland) {
    error = translated("no display to show the window on: neither DISPLAY nor WAYLAND_DISPLAY is set");
  } else {
    const char* variable = x11 ? "DISPLAY" : "WAYLAND_DISPLAY";
    const std::string which = std::string(variable) + "=" + environment[variable];
    // TRANSLATORS: %s is DISPLAY=:0 or the like, then what the window system said.
    error = translated("cannot open the display %s: %s", {which, failure});
  }
  return false;
}

bool SdlBackend::createWindow(std::string& error) {
  const std::string driver = SDL_GetCurrentVideoDriver();
  // Pixels go straight to the window where the window system takes them so: no GL driver, which
  // would cost some hundred megabytes for one small picture.
  if (driver == "x11" || driver == "dummy" || driver == "offscreen")
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  fullScreenWay_ = driver == "x11" && !x11HonoursFullScreen() ? FullScreenWay::OwnBounds : FullScreenWay::System;
  fullScreen_ = options_.fullScreen || options_.kiosk;
  int width = options_.windowWidth, height = options_.windowHeight;
  Uint32 flags = SDL_WINDOW_RESIZABLE | (options_.kiosk ? SDL_WINDOW_ALWAYS_ON_TOP : 0);
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  SDL_Rect bounds;
  if (fullScreen_ && fullScreenWay_ == FullScreenWay::OwnBounds && SDL_GetDisplayBounds(0, &bounds) == 0) {
    flags |= SDL_WINDOW_BORDERLESS;  // its size as a window is worked out when it becomes one
    x = bounds.x, y = bounds.y, width = bounds.w, height = bounds.h;
  } else {
    fitWindowedSize(0, width, height);  // also the size a full-screen window goes back to
    if (fullScreen_) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  }
  window_ = SDL_CreateWindow(options_.title.c_str(), x, y, width, height, flags);
  if (window_ == nullptr || SDL_GetWindowSurface(window_) == nullptr) {
    error = SDL_GetError();
    return false;
  }
  if (options_.kiosk) {  // the window manager's keys (switching, closing) come here, and go nowhere
    SDL_SetHint(SDL_HINT_GRAB_KEYBOARD, "1");
    // SDL's own ways out of a full-screen grab: Alt+Tab, and losing the focus, minimise the window.
    SDL_SetHint(SDL_HINT_ALLOW_ALT_TAB_WHILE_GRABBED, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetWindowGrab(window_, SDL_TRUE);
    x11ShowOnEveryDesktop(window_);
  }
  return true;
}

// Changed: the kiosk takes the screen back when another window took the focus, or the window was
// minimised, hidden, moved to another desktop or the bare desktop shown, asking again every
// quarter of a second until it has it.
bool SdlBackend::holdsTheScreen() const {
  const Uint32 flags = SDL_GetWindowFlags(window_);
  return (flags & SDL_WINDOW_INPUT_FOCUS) && !(flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

void SdlBackend::holdTheScreen(Clock::time_point now) {
  constexpr auto AskAgain = std::chrono::milliseconds(250);
  if (holdsTheScreen() || now - lastClaim_ < AskAgain) return;
  const Uint32 flags = SDL_GetWindowFlags(window_);
  lastClaim_ = now;
  // On X11 the window library's own restore waits for the window to be shown, for ever when the
  // window manager keeps it on another desktop: the window manager is asked without waiting.
  if (!x11TakeTheScreenBack(window_) && (flags & SDL_WINDOW_MINIMIZED)) SDL_RestoreWindow(window_);
  SDL_RaiseWindow(window_);
  SDL_SetWindowInputFocus(window_);
  stale_ = true;
}

void SdlBackend::setFullScreen(bool on) {
  fullScreen_ = on;
  stale_ = true;
  if (fullScreenWay_ == FullScreenWay::System) {
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    return;
  }
  SDL_SetWindowBordered(window_, on ? SDL_FALSE : SDL_TRUE);
  if (on) {
    fitToDisplay();
    return;
  }
  int width = options_.windowWidth, height = options_.windowHeight;
  fitWindowedSize(std::max(0, SDL_GetWindowDisplayIndex(window_)), width, height);
  SDL_SetWindowSize(window_, width, height);
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void SdlBackend::fitToDisplay() {
  SDL_Rect bounds;
  if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &bounds) != 0) return;
  SDL_SetWindowPosition(window_, bounds.x, bounds.y);
  SDL_SetWindowSize(window_, bounds.w, bounds.h);
  stale_ = true;
}

// Opening a sound device maps the sound system's libraries and can take a tenth of a second (a
// sound server that does not answer), so it waits for the first sound, or for the first frame
// when a voice is to be readied; what the program drew before the sound is shown first. A
// device that rests is opened again, or carries on, at the next sound.
void SdlBackend::openSpeaker() {
  if (speakerResting_) {
    speakerResting_ = false;
    if (audio_ != 0)
      SDL_PauseAudioDevice(audio_, 0);
    else
      audio_ = openDevice();  // a device gone meanwhile: the tunes play silently, as without one
    quietFrom_ = Clock::now();
    return;
  }
  if (speakerTried_) return;
  speakerTried_ = true;
  if (stale_ || shown_.differs(display, mouseDriver)) present(Clock::now());
  silenceAlsa();
  const Clock::time_point start = Clock::now();
  audio_ = openDevice();
  openCost_ = Clock::now() - start;
  quietFrom_ = Clock::now();
  if (audio_ != 0) {
    // The voice ready before the first word, or its lack said at once.
    if (!options_.voiceLanguage.empty()) voiceFor(options_.voiceLanguage);
    return;
  }
  // TRANSLATORS: %s is what the sound system said.
  const std::string line = translated("no sound device (%s); the tunes play silently", {SDL_GetError()});
  std::fprintf(stderr, "zinnaby: %s\n", line.c_str());
}

SDL_AudioDeviceID SdlBackend::openDevice() {
  SDL_AudioSpec want{}, have{};
  want.freq = SpeakerRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = playMix;
  want.userdata = &mix_;
  const SDL_AudioDeviceID device =
      SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 ? SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0) : 0;
  if (device == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);  // and no thread watches for one
    return 0;
  }
  SDL_PauseAudioDevice(device, 0);
  // The last samples taken from the queue still sound for about one device buffer.
  audioLatency_ = std::chrono::microseconds(int64_t(have.samples) * 1000000 / std::max(have.freq, 1));
  return device;
}

// Changed: a sound device wakes its thread for every buffer it plays, silence too. Once nothing
// has sounded for a while it rests: closed, with the sound system, where it opened quickly (the
// next tune cannot hear it open again), else paused.
void SdlBackend::restSpeaker() {
  constexpr auto QuickOpen = std::chrono::milliseconds(20);
  speakerResting_ = true;
  if (openCost_ >= QuickOpen) return SDL_PauseAudioDevice(audio_, 1);
  SDL_CloseAudioDevice(audio_);
  audio_ = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace platform
