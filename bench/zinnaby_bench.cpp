// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the print streams, the page document, the gallery's picture, the flood fill, the
// block save and restore and a teacher's puzzle on the headless machine: each a row of the figures' table (min, median
// and max of the repetitions, the load at the time) against its target, a time or a ratio to
// memset or memcpy in the same run. The runs' own report goes to standard error.
#include <benchmark/benchmark.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/desktop/gallery_folder.h"
#include "platform/desktop/pdf_page.h"
#include "platform/desktop/png_file.h"
#include "platform/display.h"
#include "platform/formats/png.h"
#include "platform/headless/headless_backend.h"
#include "platform/puzzle_pack_machine.h"
#include "platform/sdl/scripted_input.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/services.h"
#include "printing/printing.h"
#include "puzzle/puzzle.h"
#include "state/program_state.h"
#include "tests/support/coloured_picture.h"
#include "tests/support/scene_pictures.h"

using namespace platform;

namespace {

constexpr size_t AreaPixels = size_t(AreaRight - AreaLeft + 1) * (AreaBottom - AreaTop + 1);
constexpr size_t BlockBytes = 403 * 287;

HeadlessBackend machine;
CapturePrinter printer;

void FreshScreen() {
  installBackend(machine);
  machine.usePrinter(printer);
  resetMachine();
  initScreen();
  drawBox(AreaLeft - 1, AreaTop - 1, AreaRight + 1, AreaBottom + 1, 0);
}

void ColouredScreen() {
  FreshScreen();
  paintColouredPicture();
}

void PrintStream(benchmark::State& state, void (*stream)()) {
  ColouredScreen();
  for (auto _ : state) {
    printer.bytes.clear();
    stream();
    benchmark::DoNotOptimize(printer.bytes.data());
  }
  state.counters["bytes"] = double(printer.bytes.size());
}

void LaserJetStream(benchmark::State& state) { PrintStream(state, LaserJetRaster); }
void EpsonStream(benchmark::State& state) { PrintStream(state, EpsonRaster); }

// The Epson stream on the desktop backend, with no window system: the print's thousands of Esc
// tests are work, never the rests of an idle wait.
void EpsonStreamDesktop(benchmark::State& state) {
  useWindowlessDrivers("none");
  SdlBackend desktop;
  DesktopOptions window;
  window.fullScreen = false;
  std::string error;
  if (!desktop.open(window, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  auto capture = std::make_unique<CapturePrinter>();
  CapturePrinter& sent = *capture;
  desktop.usePrinter(std::move(capture));
  installBackend(desktop);
  resetMachine();
  initScreen();
  paintColouredPicture();
  for (auto _ : state) {
    sent.bytes.clear();
    EpsonRaster();
    benchmark::DoNotOptimize(sent.bytes.data());
  }
  installBackend(machine);
}

// What a queue with a driver gets: the screen as it is, laid out on the page, made a PDF.
void PageDocumentPdf(benchmark::State& state) {
  ColouredScreen();
  const std::vector<std::string> header = {"Zinnaby", "Version 3.0", "by Ivo Pardle"};
  size_t bytes = 0;
  for (auto _ : state) {
    const std::string pdf = pdfPage(makePageDocument(shownScreen(), header, PaperA4));
    bytes = pdf.size();
    benchmark::DoNotOptimize(pdf.data());
  }
  state.counters["bytes"] = double(bytes);
}

// A picture kept: the picture area at the 4:3 look, written as a new PNG file in the folder.
void GalleryPng(benchmark::State& state) {
  ColouredScreen();
  const auto folder = std::filesystem::temp_directory_path() / "zinnaby-bench-gallery";
  GalleryFolder gallery(folder.string());
  for (auto _ : state) {
    gallery.keep(galleryPicture(shownScreen(), 'A'));
    state.PauseTiming();
    std::filesystem::remove_all(folder);
    state.ResumeTiming();
  }
}

void FloodFillArea(benchmark::State& state) {
  FreshScreen();
  fillBox(AreaLeft, AreaTop, AreaRight, AreaBottom, 15);
  int colour = 15;
  for (auto _ : state) {
    colour = colour == 15 ? 14 : 15;  // a fill with the area's own colour would change nothing
    floodFill(AreaLeft, AreaTop, colour, 0);
  }
  state.counters["pixels"] = double(AreaPixels);
}

void MemsetArea(benchmark::State& state) {
  std::vector<uint8_t> pixels(AreaPixels);
  int value = 15;
  for (auto _ : state) {
    value ^= 1;
    std::memset(pixels.data(), value, pixels.size());
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
}

void SaveBlock(benchmark::State& state) {
  ColouredScreen();
  PixelBlock block(58800);
  for (auto _ : state) saveBlock(0, 0, 402, 286, block);
}

void RestoreBlock(benchmark::State& state) {
  ColouredScreen();
  PixelBlock block(58800);
  saveBlock(AreaLeft, AreaTop, AreaLeft + 402, AreaTop + 286, block);
  for (auto _ : state) restoreBlock(0, 0, block, BlockCopy);
}

void MemcpyBlock(benchmark::State& state) {
  std::vector<uint8_t> from(BlockBytes, 7), to(BlockBytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), BlockBytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}

// A letter change as the keyboard makes it: the table filled, the dots, labels and rings drawn.
void LetterChange(benchmark::State& state) {
  FreshScreen();
  State.LabelBuffer = PixelBlock(140);
  State.NumberLabels = 1;
  int letter = 0;
  for (auto _ : state) {
    State.CurrentLetter = 'A' + letter;
    letter = (letter + 1) % 26;
    FillDotTable();
    DrawDots();
    mouseShow();
  }
}

// A teacher's puzzle: a photo of 2000 x 2000 pixels as a PNG file (libpng's, grain and all), and
// 50 dots round its house and sun, in a pack folder of its own.
struct TeacherPack {
  std::string folder = (std::filesystem::temp_directory_path() / "zinnaby-bench-pack").string();
  std::string png, dots;

  TeacherPack() {
    std::filesystem::create_directories(folder);
    const RgbPicture photo = scene::Photo(2000, 2000);
    std::vector<uint32_t> rgb(size_t(photo.width) * photo.height);
    for (size_t i = 0; i < rgb.size(); ++i)
      rgb[i] = uint32_t(photo.rgb[3 * i]) << 16 | photo.rgb[3 * i + 1] << 8 | photo.rgb[3 * i + 2];
    writePng(folder + "/A.png", photo.width, photo.height, rgb);
    std::ifstream in(folder + "/A.png", std::ios::binary);
    png.assign(std::istreambuf_iterator<char>(in), {});
    for (int k = 0; k < 50; ++k) {
      const double angle = 6.2832 * k / 50;
      dots += std::to_string(int(1000 + 900 * std::cos(angle))) + " " +
              std::to_string(int(1000 - 900 * std::sin(angle))) + "\n";
    }
    std::ofstream(folder + "/A.dots") << dots;
  }
};

const TeacherPack& Pack() {
  static const TeacherPack pack;
  return pack;
}

// The letter's files made its puzzle, as the first time the letter is chosen: the PNG decoded,
// the picture reduced to its colouring page, the dots placed.
void TeacherLetterLoad(benchmark::State& state) {
  const TeacherPack& pack = Pack();
  for (auto _ : state) {
    std::vector<std::string> faults;
    auto letter = makePackLetter(pack.png, pack.dots, 'A', faults);
    benchmark::DoNotOptimize(letter.get());
  }
  state.counters["bytes"] = double(pack.png.size());
}

// The same PNG decoded by libpng to red, green and blue: the baseline of the load.
void LibpngDecode(benchmark::State& state) {
  const TeacherPack& pack = Pack();
  std::vector<uint8_t> rgb;
  for (auto _ : state) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    png_image_begin_read_from_memory(&image, pack.png.data(), pack.png.size());
    image.format = PNG_FORMAT_RGB;
    rgb.resize(PNG_IMAGE_SIZE(image));
    png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr);
    benchmark::DoNotOptimize(rgb.data());
  }
}

// A letter change to the teacher's 50-dot puzzle once it is loaded: the labels placed clear of
// its lines, dots and labels.
void TeacherLetterChange(benchmark::State& state) {
  FreshScreen();
  std::string fault;
  usePuzzlePack(openPack(Pack().folder, fault));
  State.LabelBuffer = PixelBlock(140);
  State.NumberLabels = 1;
  State.CurrentLetter = 'A';
  FillDotTable();  // reads the letter's files
  for (auto _ : state) {
    FillDotTable();
    DrawDots();
    mouseShow();
  }
  usePuzzlePack(nullptr);
}

BENCHMARK(LetterChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(TeacherLetterChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(TeacherLetterLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(LibpngDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(LaserJetStream)->Unit(benchmark::kMillisecond);
BENCHMARK(EpsonStream)->Unit(benchmark::kMillisecond);
BENCHMARK(EpsonStreamDesktop)->Unit(benchmark::kMillisecond);
BENCHMARK(PageDocumentPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(GalleryPng)->Unit(benchmark::kMillisecond);
BENCHMARK(FloodFillArea)->Unit(benchmark::kMicrosecond);
BENCHMARK(MemsetArea)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveBlock)->Unit(benchmark::kMicrosecond);
BENCHMARK(RestoreBlock)->Unit(benchmark::kMicrosecond);
BENCHMARK(MemcpyBlock)->Unit(benchmark::kMicrosecond);

// The console report, keeping every repetition's time per iteration for the figures.
class Recorder : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      seconds_[run.run_name.function_name].push_back(run.GetAdjustedRealTime() /
                                                     benchmark::GetTimeUnitMultiplier(run.time_unit));
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::vector<double> seconds(const std::string& name, double scale = 1) const {
    auto found = seconds_.find(name);
    std::vector<double> values = found == seconds_.end() ? std::vector<double>{} : found->second;
    for (double& v : values) v *= scale;
    std::sort(values.begin(), values.end());
    return values;
  }

 private:
  std::map<std::string, std::vector<double>> seconds_;
};

double Median(const std::vector<double>& sorted) { return sorted[(sorted.size() - 1) / 2]; }

std::string Spread(const std::vector<double>& sorted, const char* unit) {
  char text[96];
  std::snprintf(text, sizeof text, "%.2f / %.2f / %.2f %s (%zu runs)", sorted.front(), Median(sorted), sorted.back(),
                unit, sorted.size());
  return text;
}

// One row of the figures' table: min / median / max, the peer in the same run, the machine's
// load, and the target, which the median must meet.
void Row(const char* what, const std::vector<double>& sorted, const char* unit, const std::string& peer,
         double target) {
  if (sorted.empty()) return;  // filtered out of this run
  double load = 0;
  if (FILE* file = std::fopen("/proc/loadavg", "r")) {
    if (std::fscanf(file, "%lf", &load) != 1) load = 0;
    std::fclose(file);
  }
  std::printf("| %s | %s | %s | %.2f of %u cores | under %g %s | %s |\n", what, Spread(sorted, unit).c_str(),
              peer.c_str(), load, std::thread::hardware_concurrency(), target, unit,
              Median(sorted) < target ? "yes" : "NO");
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Recorder recorder;
  recorder.SetOutputStream(&std::cerr);  // the runs' own report; standard output has the figures
  recorder.SetErrorStream(&std::cerr);
  benchmark::RunSpecifiedBenchmarks(&recorder);
  benchmark::Shutdown();
  // Each repetition against the baseline's median, which goes beside it.
  auto ratio = [&](const char* name, const char* baseline, const char* shown, std::string& peer, bool inMs = false) {
    const std::vector<double> base = recorder.seconds(baseline, inMs ? 1e3 : 1e6);
    if (base.empty()) return std::vector<double>{};
    peer = std::string(shown) + " " + Spread(base, inMs ? "ms" : "us");
    std::vector<double> values = recorder.seconds(name, inMs ? 1e3 : 1e6);
    for (double& v : values) v /= Median(base);
    return values;
  };
  const std::string none = "(none)";
  Row("a letter change (fill table, draw dots, labels, rings)", recorder.seconds("LetterChange", 1e3), "ms", none, 1);
  Row("a letter change to a teacher's puzzle of 50 dots, once loaded (labels placed clear of its lines)",
      recorder.seconds("TeacherLetterChange", 1e3), "ms", none, 1);
  std::string loadPeer;
  auto load = ratio("TeacherLetterLoad", "LibpngDecode", "libpng's decode of the same file", loadPeer, true);
  Row("a teacher's letter loaded: a 2000 x 2000 PNG (a photo, 8.2 MB) decoded and made a colouring page, 50 dots "
      "placed, times libpng's decode of the same file",
      load, "x", loadPeer, 3);
  Row("a LaserJet stream of the whole screen, printer excluded", recorder.seconds("LaserJetStream", 1e3), "ms", none,
      5);
  Row("an Epson stream of the whole screen, printer excluded", recorder.seconds("EpsonStream", 1e3), "ms", none, 5);
  Row("an Epson stream of the whole screen on the desktop backend, printer excluded",
      recorder.seconds("EpsonStreamDesktop", 1e3), "ms", none, 10);
  Row("the page document made as a PDF (screen, layout on A4, cairo)", recorder.seconds("PageDocumentPdf", 1e3), "ms",
      none, 50);
  Row("a gallery picture saved as a PNG (804 x 782, new file)", recorder.seconds("GalleryPng", 1e3), "ms", none, 20);
  std::string peer;
  auto fill = ratio("FloodFillArea", "MemsetArea", "memset", peer);
  Row("flood fill of the whole empty picture area (402 x 285), times a memset of its pixels", fill, "x", peer, 10);
  auto save = ratio("SaveBlock", "MemcpyBlock", "memcpy", peer);
  Row("save of the 403 x 287 block, times a memcpy of its bytes", save, "x", peer, 4);
  auto restore = ratio("RestoreBlock", "MemcpyBlock", "memcpy", peer);
  Row("restore of the 403 x 287 block, times a memcpy of its bytes", restore, "x", peer, 4);
  return 0;
}
