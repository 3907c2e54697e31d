// SPDX-License-Identifier: GPL-3.0-or-later
// Printing tests: the program's state with a capturing printer, keys pressed at virtual moments,
// the streams' fixed parts as the printer receives them, and the screen read back as text.
#pragma once

#include <memory>
#include <string>

#include "platform/printer_machine.h"
#include "printing/printing.h"
#include "tests/support/coloured_picture.h"
#include "tests/support/program_fixture.h"
#include "tests/support/screen_text.h"

namespace print_test {

constexpr PcKey EscKey{0x01, false, 0, 27};
constexpr PcKey OneKey{0x02, false, 0, '1'};
constexpr PcKey TwoKey{0x03, false, 0, '2'};
constexpr PcKey XKey{0x2D, false, 0, 'x'};

inline const std::string Header = std::string(42, ' ') + "Zinnaby\r\n" + std::string(40, ' ') + "Version 3.0\r\n" +
                                  std::string(39, ' ') + "by Ivo Pardle\r\n";
inline const std::string LaserJetStart = "\x1b*p640x300Y\x1b*t75R\x1b*r1A\r\n";
inline const std::string LaserJetRow = "\x1b*b44W";
inline const std::string LaserJetEnd =
    "\x1b*rB\x1b"
    "E\r\n";
inline const std::string EpsonStart = "\x1b@\r\n" + std::string("\r\n\r\n\r\n\r\n\r\n\r\n") +
                                      "\x1b"
                                      "A\x08\r\n";
inline const std::string EpsonLineStart = std::string(11, ' ') + "\x1bK\x5e\x01";
inline const std::string EpsonEnd =
    "\x1b"
    "A\x0c";

// Where the data bytes of LaserJet row k or Epson line k start in a whole stream.
inline size_t LaserJetData(int k) { return Header.size() + LaserJetStart.size() + k * (LaserJetRow.size() + 44) + 6; }
inline size_t EpsonData(int k) { return EpsonStart.size() + k * (EpsonLineStart.size() + 350 + 2) + 15; }

}  // namespace print_test

class PrintTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    headless().usePrinter(printer);
  }

  std::string sent() const { return std::string(printer.bytes.begin(), printer.bytes.end()); }

  // Runs the action once `seconds` of virtual time have passed from now.
  void after(double seconds, std::function<void()> action) { headless().at(headless().now() + seconds, action); }
  void pressAfter(double seconds, PcKey key) {
    after(seconds, [key] { keyPressed(key); });
  }

  // The text of the picture area's rows, where a box shows.
  static std::string areaText() {
    std::string text;
    for (int row = 2; row <= 22; ++row) text += CellText(row, 4, 50) + "\n";
    return text;
  }

  // The text of the picture area's rows while a box waits for its key, read `seconds` from now
  // into `box`.
  void boxAfter(double seconds) {
    box = std::make_shared<std::string>();
    after(seconds, [text = box] { *text = areaText(); });
  }

  // PrintPicture as the print zone runs it: the zone puts AreaSave back when it returns.
  void printFromPanel() {
    PrintPicture();
    restoreBlock(AreaLeft, AreaTop, State.AreaSave, BlockCopy);
  }

  // The whole stream of a print chosen with this menu key.
  std::string printWith(PcKey key) {
    printer.bytes.clear();
    pressAfter(0.05, key);
    printFromPanel();
    return sent();
  }

  static Display::Page screen() { return display.pages[0]; }

  // True when the two screens agree inside the picture area (inside = true) or outside it.
  static bool sameArea(const Display::Page& a, const Display::Page& b, bool inside = true) {
    for (int y = 0; y < ScreenHeight; ++y)
      for (int x = 0; x < ScreenWidth; ++x) {
        const bool inArea = x >= AreaLeft && x <= AreaRight && y >= AreaTop && y <= AreaBottom;
        if (inArea == inside && a[y * ScreenWidth + x] != b[y * ScreenWidth + x]) return false;
      }
    return true;
  }

  CapturePrinter printer;
  std::shared_ptr<std::string> box;
};
