// SPDX-License-Identifier: GPL-3.0-or-later
// The browser backend: the visible page on the page's canvas at 4:3, the program's own pointer,
// key presses, mouse and touch, the speaker's square wave and the voice's words through Web
// Audio, and the print dialog. The program runs in the browser's one thread and gives it back while it waits.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "platform/presenting/frame.h"
#include "platform/presenting/poll_round.h"
#include "platform/web/web_print_keep.h"
#include "platform/web/web_replay.h"

namespace platform {

class WebBackend : public Backend {
 public:
  // Sets up the page, its canvas and its input, once; reads the test mode's script if it has one.
  // The arrow is drawn `pointerScale` times as large; the words of `voiceLanguage` are fetched,
  // none when it is empty.
  void open(int pointerScale, const std::string& voiceLanguage);
  // Tells the page how the program ended, and whether it starts again.
  void ended(int exitCode, bool startsAgain);
  // The page plays a test's script: it ends as the replay tool does.
  bool inTestMode() const { return replay_ != nullptr; }

  void pump() override;
  void idlePoll(bool busy, Poll poll) override;
  double timeOfDay() override;
  void playNotes(const std::vector<Note>& notes, const std::string& notation) override;
  void beep(int hz, int ticks) override;
  PrinterSink& printer() override { return printer_; }
  PictureKeeper& gallery() override { return keepPictures_ ? gallery_ : Backend::gallery(); }
  // Whether the gallery keeps the pictures (gallery = off: not); a change counts at once.
  void keepPictures(bool keep) { keepPictures_ = keep; }
  KeptText& printRecord() override { return printRecord_; }
  void say(const SpokenWord& word) override;
  void tellScreenReader(const std::string& sentence) override;
  void awaitPicture(const std::string& name) override;

  // From the page's events: input has arrived, the window changed, a touch or click position.
  void inputArrived();
  void windowChanged();
  void toScreen(long clientX, long clientY, int& x, int& y) const;

 private:
  void giveBack(double milliseconds);  // presents a changed frame, then lets the browser run
  void deliverReplay(double now);      // the test mode's events due at pageNow() `now`
  void present();
  void queueSound(const std::vector<int16_t>& samples, int rate, double seconds);
  void noteSound(const std::string& sound);

  double opened_ = 0;       // pageNow() when the program started
  double lastYield_ = 0;    // when the browser last had the thread
  unsigned calls_ = 0;      // pumps since the clock was last read
  bool clockRead_ = false;  // since the last empty poll
  PollRound answering_;     // input that came during a rest, until the program's polls have looked
  double soundsEnd_ = 0;    // when the tones and tunes started so far have sounded
  Letterbox box_{0, 0, 640, 350};
  double pixelRatio_ = 1;  // device pixels per CSS pixel
  ShownFrame shown_;
  bool stale_ = true;  // the canvas lost its contents (resized)
  std::vector<uint32_t> frame_;
  int pointerScale_ = 1;
  bool keepPictures_ = true;
  bool pageReady_ = false;  // the page and its input are set up
  WebPrinter printer_;
  WebGallery gallery_;
  WebPrintRecord printRecord_;
  std::unique_ptr<WebReplay> replay_;  // the test mode's script, when the page has one
};

}  // namespace platform
