// Speed of the print streams, the page document, the gallery's picture, the flood fill and the
// block save and restore on the headless machine, each shown against its target: a time, or a
// ratio to memset or memcpy in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <vector>

#include "platform/desktop/gallery_folder.h"
#include "platform/desktop/pdf_page.h"
#include "platform/display.h"
#include "platform/headless/headless_backend.h"
#include "platform/services.h"
#include "printing/printing.h"
#include "puzzle/puzzle.h"
#include "state/program_state.h"
#include "tests/support/coloured_picture.h"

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

BENCHMARK(LetterChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(LaserJetStream)->Unit(benchmark::kMillisecond);
BENCHMARK(EpsonStream)->Unit(benchmark::kMillisecond);
BENCHMARK(PageDocumentPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(GalleryPng)->Unit(benchmark::kMillisecond);
BENCHMARK(FloodFillArea)->Unit(benchmark::kMicrosecond);
BENCHMARK(MemsetArea)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveBlock)->Unit(benchmark::kMicrosecond);
BENCHMARK(RestoreBlock)->Unit(benchmark::kMicrosecond);
BENCHMARK(MemcpyBlock)->Unit(benchmark::kMicrosecond);

// The console report, keeping the fastest time per iteration of each benchmark for the summary.
class Recorder : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      auto [entry, fresh] = seconds_.try_emplace(run.run_name.function_name, seconds);
      if (!fresh && seconds < entry->second) entry->second = seconds;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  double seconds(const std::string& name) const {
    auto found = seconds_.find(name);
    return found == seconds_.end() ? 0 : found->second;
  }

 private:
  std::map<std::string, double> seconds_;
};

void Verdict(const char* what, double value, const char* unit, double target) {
  if (value <= 0) return;  // filtered out of this run
  std::printf("%-36s %8.2f %-2s target under %4.1f %-2s %s\n", what, value, unit, target, unit,
              value < target ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Recorder recorder;
  benchmark::RunSpecifiedBenchmarks(&recorder);
  benchmark::Shutdown();
  auto ratio = [&](const char* name, const char* baseline) {
    const double base = recorder.seconds(baseline);
    return base > 0 ? recorder.seconds(name) / base : 0;
  };
  std::printf("\nAgainst the targets:\n");
  Verdict("letter change (table, dots, labels)", recorder.seconds("LetterChange") * 1e3, "ms", 1);
  Verdict("LaserJet stream, printer excluded", recorder.seconds("LaserJetStream") * 1e3, "ms", 5);
  Verdict("Epson stream, printer excluded", recorder.seconds("EpsonStream") * 1e3, "ms", 5);
  Verdict("page document made as a PDF", recorder.seconds("PageDocumentPdf") * 1e3, "ms", 50);
  Verdict("gallery picture saved as a PNG", recorder.seconds("GalleryPng") * 1e3, "ms", 20);
  Verdict("flood fill of the area / memset", ratio("FloodFillArea", "MemsetArea"), "x", 10);
  Verdict("save 403 x 287 block / memcpy", ratio("SaveBlock", "MemcpyBlock"), "x", 4);
  Verdict("restore 403 x 287 block / memcpy", ratio("RestoreBlock", "MemcpyBlock"), "x", 4);
  return 0;
}
