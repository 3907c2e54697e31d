// SPDX-License-Identifier: GPL-3.0-or-later
// zinnaby-replay [--pictures DIR] [--printer FILE] [--gallery DIR] SCRIPT: the whole program on
// the headless machine, driven by a script in virtual time; screenshots, state and sounds on request.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/program.h"
#include "platform/desktop/gallery_folder.h"
#include "platform/display.h"
#include "platform/headless/headless_backend.h"
#include "platform/mouse.h"
#include "platform/mouse_machine.h"
#include "platform/picture_folder.h"
#include "platform/printer_machine.h"
#include "platform/translation.h"
#include "settings/command_line.h"
#include "settings/language.h"
#include "settings/options.h"
#include "settings/settings_files.h"
#include "state/program_state.h"
#include "tools/replay_script.h"

namespace {

// Every printer byte appended to a file.
class FilePrinter : public PrinterSink {
 public:
  explicit FilePrinter(const std::string& path) : out_(path, std::ios::binary | std::ios::app) {}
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

void Written(bool ok, const std::string& path) {
  if (ok) return;
  std::fprintf(stderr, "zinnaby-replay: cannot write %s\n", path.c_str());
  outputFailed = true;
}

void WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path);
  out << text;
  out.close();
  Written(bool(out), path);
}

std::string StateDump() {
  std::ostringstream s;
  s << "CurrentLetter=" << State.CurrentLetter << "\nPaintColour=" << State.PaintColour
    << "\nPencilOn=" << State.PencilOn << "\nSoundOff=" << State.SoundOff << "\nNumberLabels=" << State.NumberLabels
    << "\nPuzzleFinished=" << State.PuzzleFinished << "\nDotsReached=" << State.DotsReached
    << "\nLastClickLetter=" << State.LastClickLetter << "\nReloadPicture=" << State.ReloadPicture << "\nKeyText=";
  for (size_t i = 0; i < State.KeyText.size(); ++i)
    s << (i ? " " : "") << int(static_cast<unsigned char>(State.KeyText[i]));
  s << "\nMouseX=" << Mouse.MouseX << "\nMouseY=" << Mouse.MouseY << "\nDotTable=";
  for (size_t i = 0; i < State.DotTable.size(); ++i) s << (i ? " " : "") << State.DotTable[i];
  s << "\nPage=" << display.activePage << " " << display.visiblePage << "\nMouseLevel=" << mouseDriver.level << "\n";
  return s.str();
}

std::string SoundsDump(const HeadlessBackend& headless) {
  std::ostringstream s;
  char time[32];
  for (const auto& sound : headless.sounds()) {
    std::snprintf(time, sizeof time, "%.3f", sound.time);
    s << time << " " << sound.text << "\n";
  }
  return s.str();
}

struct Locks {
  bool num = false, caps = false;
};

void Schedule(HeadlessBackend& headless, const ReplayScript& script, Locks& locks) {
  for (const ReplayCommand& c : script.commands) {
    std::function<void()> action;
    switch (c.kind) {
      case ReplayCommand::Key:
        action = [&locks, name = c.name] { keyPressed(*KeyForName(name, locks.num, locks.caps)); };
        break;
      case ReplayCommand::Lock: action = [&locks, c] { (c.name == "num" ? locks.num : locks.caps) = c.on; }; break;
      case ReplayCommand::Move: action = [c] { pointerMoved(c.x, c.y); }; break;
      case ReplayCommand::Click:
      case ReplayCommand::RightClick:
        action = [c] {
          const int button = c.kind == ReplayCommand::Click ? 0 : 1;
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
      case ReplayCommand::Shot: action = [path = c.name] { Written(writeScreenshot(path), path); }; break;
      case ReplayCommand::State: action = [path = c.name] { WriteText(path, StateDump()); }; break;
      case ReplayCommand::Sounds: action = [&headless, path = c.name] { WriteText(path, SoundsDump(headless)); }; break;
    }
    headless.at(script.clock + c.moment, action);
  }
}

const std::vector<ProgramOption> Own = {
    {"--printer", "FILE", "append every byte sent to the printer to FILE"},
    {"--settings", "FILE", "read the settings from FILE (no settings file is read without it)"},
};

int Usage(const std::string& problem) {
  if (!problem.empty()) std::fprintf(stderr, "zinnaby-replay: %s\n", problem.c_str());
  std::fprintf(stderr, "usage: zinnaby-replay [OPTION]... SCRIPT\n%s", optionLines(Own).c_str());
  return 2;
}

// The settings of --settings FILE, then of the command line; false (with the usage) on a fault.
bool ChooseOptions(const CommandLine& line) {
  Settings settings;
  std::vector<std::string> problems;
  if (line.own.count("--settings")) readSettingsFile(line.own.at("--settings"), settings, problems, true);
  for (const std::string& problem : problems) std::fprintf(stderr, "zinnaby-replay: %s\n", problem.c_str());
  if (const std::string problem = applyCommandLine(line, settings); !problem.empty()) return Usage(problem), false;
  Options chosen = settings.resolved();
  // A script shows the same screens whoever runs it: English unless --lang says otherwise.
  if (chosen.lang.empty()) chosen.lang = "en";
  setOptions(chosen);
  useLanguage(chooseLanguage(chosen.lang), findLanguageFolder(placesOfThisProgram("")));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const CommandLine line = readCommandLine({argv + 1, argv + argc}, Own);
  if (!line.problem.empty()) return Usage(line.problem);
  if (line.operands.size() != 1) return Usage(line.operands.empty() ? "no script" : "one script only");
  if (!ChooseOptions(line)) return 2;
  const std::string scriptFile = line.operands.front();
  const std::string printerFile = line.own.count("--printer") ? line.own.at("--printer") : "";
  const std::string galleryFolder =
      options().gallery.empty() ? "" : std::filesystem::absolute(options().gallery).string();
  std::string error;
  auto script = ReadReplayScript(scriptFile, error);
  if (!script) {
    std::fprintf(stderr, "zinnaby-replay: %s: %s\n", scriptFile.c_str(), error.c_str());
    return 2;
  }
  // Output files are named relative to where the tool was started, not the pictures folder.
  for (ReplayCommand& c : script->commands)
    if (c.kind == ReplayCommand::Shot || c.kind == ReplayCommand::State || c.kind == ReplayCommand::Sounds)
      c.name = std::filesystem::absolute(c.name).string();
  std::unique_ptr<FilePrinter> printer;
  if (!printerFile.empty()) {
    printer = std::make_unique<FilePrinter>(std::filesystem::absolute(printerFile).string());
    if (!printer->ok()) {
      std::fprintf(stderr, "zinnaby-replay: cannot write %s\n", printerFile.c_str());
      return 2;
    }
  }
  // Without --pictures the folder is found as the desktop program finds it.
  const PictureFolder found = findPictureFolder(placesOfThisProgram(options().pictures));
  if (found.folder.empty()) std::fprintf(stderr, "zinnaby-replay: %s\n", found.problem.c_str());
  if (!found.folder.empty() && chdir(found.folder.c_str()) != 0) {
    std::fprintf(stderr, "zinnaby-replay: cannot enter %s\n", found.folder.c_str());
    return 2;
  }
  HeadlessBackend headless(script->clock);
  installBackend(headless);
  resetMachine();
  keepEachRelease(options().keepClicks);
  choosePrintedPage(options().printPage == Options::PrintPage::Picture ? PrintedPage::ColouringSheet
                                                                       : PrintedPage::Screen);
  if (printer) headless.usePrinter(*printer);
  GalleryFolder gallery(galleryFolder);
  if (!galleryFolder.empty()) headless.useGallery(&gallery);
  Locks locks;
  Schedule(headless, *script, locks);
  // Every command runs, however far a tune carries the program past the script's end, and the
  // program runs on for a second after the last.
  headless.stopAt(script->clock + script->end + 1.0, 1.0);
  const int status = RunProgram();
  return outputFailed && (status == 0 || status == 3) ? 4 : status;
}
