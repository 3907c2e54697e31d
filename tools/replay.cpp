// SPDX-License-Identifier: GPL-3.0-or-later
// zinnaby-replay [--pictures DIR] [--printer FILE] [--gallery DIR] SCRIPT: the whole program on
// the headless machine, driven by a script in virtual time; screenshots, state and sounds on request.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "platform/desktop/gallery_folder.h"
#include "platform/display.h"
#include "platform/headless/headless_backend.h"
#include "platform/mouse.h"
#include "platform/mouse_machine.h"
#include "settings/command_line.h"
#include "settings/settings_files.h"
#include "start/folders.h"
#include "start/start_up.h"
#include "state/program_state.h"
#include "tools/replay_script.h"

using namespace platform;

namespace {

// Every printer byte appended to a file.
class FilePrinter : public PrinterSink {
 public:
  // Append mode keeps what the file already holds, so a second run with the same FILE adds after
  // the bytes of the first.
  explicit FilePrinter(const std::string& path) : out_(path, std::ios::binary | std::ios::app) {}
  // The flush after each block puts the bytes in the file at once and lets a failed write show in
  // this very result. A stream that has failed stays failed, so later sends return false too.
  bool send(const uint8_t* data, size_t size) override {
    out_.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    out_.flush();
    return bool(out_);
  }
  bool ok() const { return bool(out_); }

 private:
  std::ofstream out_;
};

// A shot, state or sounds file that cannot be written is said at once and ends the run with 4.
bool outputFailed = false;

// A failure sets the flag and nothing clears it, so one bad file marks the whole run while later
// commands still go ahead; main reads the flag once RunProgram has returned.
void Written(bool ok, const std::string& path) {
  if (ok) return;
  std::fprintf(stderr, "zinnaby-replay: cannot write %s\n", path.c_str());
  outputFailed = true;
}

// The stream is closed before it is tested, since text still in its buffer may fail to reach the
// disk just then. A file that could not be opened ends in the same test.
void WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path);
  out << text;
  out.close();
  Written(bool(out), path);
}

// Reads the program's globals as they stand at the call, so it must run inside a scheduled action
// and not while the script is being scheduled.
std::string StateDump() {
  std::ostringstream s;
  s << "CurrentLetter=" << State.CurrentLetter << "\nPaintColour=" << State.PaintColour
    << "\nPencilOn=" << State.PencilOn << "\nSoundOff=" << State.SoundOff << "\nNumberLabels=" << State.NumberLabels
    << "\nPuzzleFinished=" << State.PuzzleFinished << "\nDotsReached=" << State.DotsReached
    << "\nLastClickLetter=" << State.LastClickLetter << "\nReloadPicture=" << State.ReloadPicture << "\nKeyText=";
  // Key text is written as character codes, so that control characters and zero bytes stay
  // readable: "A" gives 65. The cast keeps codes above 127 positive.
  for (size_t i = 0; i < State.KeyText.size(); ++i)
    s << (i ? " " : "") << int(static_cast<unsigned char>(State.KeyText[i]));
  s << "\nMouseX=" << Mouse.MouseX << "\nMouseY=" << Mouse.MouseY << "\nDotTable=";
  for (size_t i = 0; i < State.DotTable.size(); ++i) s << (i ? " " : "") << State.DotTable[i];
  s << "\nPage=" << display.activePage << " " << display.visiblePage << "\nMouseLevel=" << mouseDriver.level << "\n";
  return s.str();
}

// One line for each sound, its time to the millisecond and then its text, as held by the backend
// when the action runs.
std::string SoundsDump(const HeadlessBackend& headless) {
  std::ostringstream s;
  char time[32];
  for (const auto& sound : headless.sounds()) {
    std::snprintf(time, sizeof time, "%.3f", sound.time);
    s << time << " " << sound.text << "\n";
  }
  return s.str();
}

// The lock state as the run has reached it. Scheduled actions hold a reference to it, so it must
// live until RunProgram returns.
struct Locks {
  bool num = false, caps = false;
};

// Turns each command into an action queued on the backend. The actions outlive the loop, so they
// hold copies of the command or its name; just the locks and the backend are held by reference.
void Schedule(HeadlessBackend& headless, const ReplayScript& script, Locks& locks) {
  for (const ReplayCommand& c : script.commands) {
    std::function<void()> action;
    switch (c.kind) {
      case ReplayCommand::Key:
        // The name is resolved when the action runs, so lock commands before it count. The result
        // needs no test: the parser has refused unknown names, and the locks never decide whether
        // a name is known.
        action = [&locks, name = c.name] { keyPressed(*KeyForName(name, locks.num, locks.caps)); };
        break;
      // Any name but "num" means Caps Lock here; the parser lets through "num" and "caps" alone.
      case ReplayCommand::Lock: action = [&locks, c] { (c.name == "num" ? locks.num : locks.caps) = c.on; }; break;
      case ReplayCommand::Move: action = [c] { pointerMoved(c.x, c.y); }; break;
      case ReplayCommand::Click:
      case ReplayCommand::RightClick:
        action = [c] {
          const int button = c.kind == ReplayCommand::Click ? 0 : 1;
          // The pointer moves first, so that the press falls on the command's own position. Move,
          // press and release share one moment.
          pointerMoved(c.x, c.y);
          buttonPressed(button);
          buttonReleased(button);
        };
        break;
      case ReplayCommand::Press:
        action = [c] {
          pointerMoved(c.x, c.y);
          buttonPressed(0);
        };
        break;
      case ReplayCommand::Release:
        action = [c] {
          pointerMoved(c.x, c.y);
          buttonReleased(0);
        };
        break;
      // The path was made absolute in main, so the change to the pictures folder does not move the
      // file.
      case ReplayCommand::Shot: action = [path = c.name] { Written(writeScreenshot(path), path); }; break;
      case ReplayCommand::State: action = [path = c.name] { WriteText(path, StateDump()); }; break;
      case ReplayCommand::Sounds: action = [&headless, path = c.name] { WriteText(path, SoundsDump(headless)); }; break;
    }
    // Moments count from the script's start, the backend from midnight: with the default clock of
    // 28800, a command at 0.05 runs at 28800.05.
    headless.at(script.clock + c.moment, action);
  }
}

// These names are also the keys looked up in line.own, so a renamed option must change in
// ChooseOptions and main as well.
const std::vector<ProgramOption> Own = {
    {"--printer", "FILE", "append every byte sent to the printer to FILE"},
    {"--settings", "FILE", "read the settings from FILE (no settings file is read without it)"},
};

// Returns the exit status 2, so that main can print and leave in one statement. An empty problem
// prints the usage alone.
int Usage(const std::string& problem) {
  if (!problem.empty()) std::fprintf(stderr, "zinnaby-replay: %s\n", problem.c_str());
  std::fprintf(stderr, "usage: zinnaby-replay [OPTION]... SCRIPT\n%s", optionLines(Own).c_str());
  return 2;
}

// The replay tool's steps: its settings only from --settings FILE and its command line; the
// script and the output files named where the tool was started; the headless machine.
class ReplayStart : public ProgramStart {
 public:
  ReplayStart(int argc, char** argv) : line_(readCommandLine({argv + 1, argv + argc}, Own)) {}

  // The settings of --settings FILE, then of the command line. A script shows the same screens
  // whoever runs it: English unless --lang says otherwise.
  Options settings() override {
    Settings settings;
    if (!line_.problem.empty()) return usage(line_.problem);
    if (line_.operands.size() != 1) return usage(line_.operands.empty() ? "no script" : "one script only");
    std::vector<std::string> problems;
    if (line_.own.count("--settings")) readSettingsFile(line_.own.at("--settings"), settings, problems, true);
    for (const std::string& problem : problems) std::fprintf(stderr, "zinnaby-replay: %s\n", problem.c_str());
    if (const std::string problem = applyCommandLine(line_, settings); !problem.empty()) return usage(problem);
    Options chosen = settings.resolved();
    if (chosen.lang.empty()) chosen.lang = "en";
    return chosen;
  }

  std::string languageFolder(const std::string&) override { return languageFolderOfThisProgram(); }

  // The usage for a bad command line; the script, the printer's file and the gallery's folder,
  // all named from where the tool was started, before it enters the pictures folder.
  std::optional<int> answer() override {
    if (!usageProblem_.empty()) return Usage(usageProblem_);
    const std::string scriptFile = line_.operands.front();
    std::string error;
    script_ = ReadReplayScript(scriptFile, error);
    if (!script_) {
      std::fprintf(stderr, "zinnaby-replay: %s: %s\n", scriptFile.c_str(), error.c_str());
      return 2;
    }
    for (ReplayCommand& c : script_->commands)
      if (c.kind == ReplayCommand::Shot || c.kind == ReplayCommand::State || c.kind == ReplayCommand::Sounds)
        c.name = std::filesystem::absolute(c.name).string();
    if (line_.own.count("--printer")) {
      const std::string printerFile = line_.own.at("--printer");
      printer_ = std::make_unique<FilePrinter>(std::filesystem::absolute(printerFile).string());
      if (!printer_->ok()) {
        std::fprintf(stderr, "zinnaby-replay: cannot write %s\n", printerFile.c_str());
        return 2;
      }
    }
    if (!options().gallery.empty()) gallery_.emplace(std::filesystem::absolute(options().gallery).string());
    return std::nullopt;
  }

  // Without --pictures the folder is found as the desktop program finds it.
  bool enterPictures(const Options& options) override {
    return enterPictureFolder(options.pictures, options.puzzles, "zinnaby-replay");
  }

  Backend* openBackend(const Options&, const std::string&) override { return &headless_.emplace(script_->clock); }

  // Every command runs, however far a tune carries the program past the script's end, and the
  // program runs on for a second after the last.
  void equip(const Options&) override {
    if (printer_) headless_->usePrinter(*printer_);
    if (gallery_) headless_->useGallery(&*gallery_);
    Schedule(*headless_, *script_, locks_);
    headless_->stopAt(script_->clock + script_->end + 1.0, 1.0);
  }

  int ended(int status) override { return outputFailed && (status == 0 || status == 3) ? 4 : status; }

 private:
  Options usage(const std::string& problem) {
    usageProblem_ = problem;
    return Options{};
  }

  CommandLine line_;
  std::string usageProblem_;  // a bad command line: the usage is the answer
  std::optional<ReplayScript> script_;
  std::unique_ptr<FilePrinter> printer_;
  std::optional<GalleryFolder> gallery_;
  Locks locks_;
  std::optional<HeadlessBackend> headless_;
};

}  // namespace

int main(int argc, char** argv) {
  ReplayStart replay(argc, argv);
  return startProgram(replay);
}
