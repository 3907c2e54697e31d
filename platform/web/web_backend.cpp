// SPDX-License-Identifier: GPL-3.0-or-later
// The browser backend's pacing, presenting, speaker, voice and printer. The program keeps the
// browser's only thread while it works: every service pumps, and after a slice of work the
// browser gets the thread back for a moment. A poll that finds nothing rests until input or a short while
// has passed. Every wait is measured on the clock, never by counting rests, so a hidden tab,
// whose timers the browser slows down, neither falls behind nor hurries to catch up.
#include "platform/web/web_backend.h"

#include <algorithm>
#include <cstdio>

#include "platform/display.h"
#include "platform/mouse_machine.h"
#include "platform/presenting/speaker.h"
#include "platform/web/page.h"
#include "platform/web/web_input.h"

namespace platform {

namespace {

constexpr unsigned PumpsPerClockRead = 128;
constexpr double BusySliceMs = 12;  // the longest the program keeps the thread while it works
// A rest when a poll finds nothing; input ends it at once. A program that reads the clock is
// waiting for time to pass, and looks again soon.
constexpr double IdleRestMs = 500;
constexpr double ClockRestMs = 10;
constexpr double FrameMs = 16;  // a rest while a tune sounds

// composeFrame's 0xAARRGGBB as the canvas stores it: red, green, blue, alpha in memory order.
void toCanvasOrder(std::vector<uint32_t>& frame) {
  for (uint32_t& p : frame) p = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
}

}  // namespace

// The page and its input are set up at the first start; a start again finds them as they are.
void WebBackend::open(int pointerScale, const std::string& voiceLanguage) {
  pointerScale_ = pointerScale;
  if (!pageReady_) {
    pageStart();
    replay_ = WebReplay::fromPage();
    printer_.collectForTest(replay_ != nullptr);
    listenForInput(*this);
    pageReady_ = true;
  }
  if (!voiceLanguage.empty()) pageVoiceLoad(voiceLanguage.c_str());  // the words only when they are to be said
  windowChanged();
  opened_ = lastYield_ = pageNow();
}

void WebBackend::ended(int exitCode, bool startsAgain) {
  present();
  pageEnded(exitCode, startsAgain ? 1 : 0);
}

void WebBackend::pump() {
  if (replay_) deliverReplay(lastYield_);
  if (++calls_ < PumpsPerClockRead) return;
  calls_ = 0;
  if (pageNow() - lastYield_ >= BusySliceMs) giveBack(0);
}

// The test mode's events due at the page's moment `now`, with the shots they take.
void WebBackend::deliverReplay(double now) {
  if (replay_->deliver((now - opened_) / 1000, [this](int event) {
        present();
        pageReplayShot(event, pointerDrawn(mouseDriver), mouseDriver.x, mouseDriver.y);
      }))
    inputArrived();
}

void WebBackend::idlePoll(bool busy, Poll poll) {
  calls_ = 0;
  if (busy) answering_.answered();
  if (busy || !answering_.mayRest(poll)) {
    if (pageNow() - lastYield_ >= BusySliceMs) giveBack(0);
    return;
  }
  const double rest = clockRead_ ? ClockRestMs : IdleRestMs;
  clockRead_ = false;
  // The test mode's input comes at its moments, which no event announces.
  const double untilNext = replay_ ? replay_->secondsToNext((pageNow() - opened_) / 1000) * 1000 : rest;
  giveBack(std::clamp(untilNext, 0.0, rest));
}

void WebBackend::giveBack(double milliseconds) {
  if (stale_ || shown_.differs(display, mouseDriver)) present();
  pageRest(milliseconds);
  lastYield_ = pageNow();
}

// The page fetches the pictures while the program runs; one not come yet holds the program, and
// the screen stays as it is, until it has come (or the site has none: a missing file).
void WebBackend::awaitPicture(const std::string& name) { pageAwaitPicture(name.c_str()); }

double WebBackend::timeOfDay() {
  clockRead_ = true;
  const double now = pageNow();
  if (replay_) return replay_->clock() + (now - opened_) / 1000;
  return pageTimeOfDay();
}

// ---- presenting ----

void WebBackend::present() {
  shown_.take(display, mouseDriver);
  stale_ = false;
  composeFrame(display, shown_.pointer, mouseDriver.x, mouseDriver.y, frame_, pointerScale_);
  toCanvasOrder(frame_);
  pagePresent(frame_.data());
}

void WebBackend::windowChanged() {
  int width = 0, height = 0;
  pixelRatio_ = pageWindowSize(&width, &height);
  box_ = fitLetterbox(width, height);
  // The canvas holds the screen at the whole-number scales that first reach the box; the
  // browser's smoothing down to the box then touches only the blocks' edges: sharp, even pixels.
  const int timesX = std::max(1, (box_.width + ScreenWidth - 1) / ScreenWidth);
  const int timesY = std::max(1, (box_.height + ScreenHeight - 1) / ScreenHeight);
  pagePlaceCanvas(box_.x, box_.y, box_.width, box_.height, pixelRatio_, timesX, timesY);
  stale_ = true;
  pageWake();
}

void WebBackend::toScreen(long clientX, long clientY, int& x, int& y) const {
  windowToScreen(box_, int(clientX * pixelRatio_), int(clientY * pixelRatio_), x, y);
}

void WebBackend::inputArrived() {
  answering_.inputArrived();
  pageWake();
}

// ---- speaker ----

void WebBackend::queueSound(const std::vector<int16_t>& samples, int rate, double seconds) {
  if (!samples.empty()) pageSound(samples.data(), int(samples.size()), rate);
  soundsEnd_ = std::max(soundsEnd_, pageNow()) + seconds * 1000;
}

// The test mode lists every sound with the time of day it started, as the replay tool does.
void WebBackend::noteSound(const std::string& sound) {
  if (!replay_) return;
  char time[32];
  std::snprintf(time, sizeof time, "%.3f ", timeOfDay());
  pageReplaySound((time + sound).c_str());
}

// Records input and shows the pointer until the tune has sounded, or a kept click cuts it short;
// no service is called. The test mode's input comes at its moments meanwhile, as the page's does.
void WebBackend::playNotes(const std::vector<Note>& notes, const std::string& notation) {
  noteSound("tune " + notation);
  const int rate = pageSoundRate();
  std::vector<int16_t> samples;
  if (rate > 0) appendNotes(samples, notes, rate);
  queueSound(samples, rate, tuneSeconds(notes));
  for (double now = pageNow(); now < soundsEnd_; now = pageNow()) {
    if (replay_) deliverReplay(now);
    if (keptClickWaiting()) {  // Added (keep-clicks): the tune is cut short
      pageStopSpeaker();
      soundsEnd_ = now;
      break;
    }
    if (stale_ || shown_.differs(display, mouseDriver)) present();
    pageRest(std::min(soundsEnd_ - now, FrameMs));
  }
  lastYield_ = pageNow();
  calls_ = 0;
}

void WebBackend::beep(int hz, int ticks) {
  noteSound("beep " + std::to_string(hz) + " " + std::to_string(ticks));
  const int rate = pageSoundRate();
  std::vector<int16_t> samples;
  if (rate > 0) appendTone(samples, hz, beepSeconds(ticks), rate);
  queueSound(samples, rate, beepSeconds(ticks));
}

// ---- voice ----

// The page's live region says it for a screen reader.
void WebBackend::tellScreenReader(const std::string& sentence) { pageTell(sentence.c_str()); }

void WebBackend::say(const SpokenWord& word) {
  noteSound("say " + word.language + " " + word.text);
  pageSay(word.text.c_str(), word.afterWordBefore ? 1 : 0);
}

}  // namespace platform
