// SPDX-License-Identifier: GPL-3.0-or-later
// Added (children): the names screen of a class. Nine big name buttons a page, each with its
// number key and the child's own colour; the arrows (keys and buttons) turn the pages, and Exit
// (or Esc) is the program's Exit. A name is chosen by a tap or click on its button or by its
// number; with keyboard play or the scan the buttons are the targets.
#include <algorithm>

#include "platform/services.h"
#include "screens/screens.h"
#include "settings/options.h"
#include "state/program_state.h"

namespace {

constexpr int PerPage = 9, Columns = 3;
constexpr int ButtonWidth = 192, ButtonHeight = 80, Left = 20, Top = 34, Gap = 8;
constexpr int BarTop = 302, BarBottom = 344;  // the row of the arrows and Exit
constexpr Zone PreviousZone{20, BarTop, 120, BarBottom}, NextZone{132, BarTop, 232, BarBottom};
constexpr Zone ExitButton{480, BarTop, 620, BarBottom};
constexpr int Background = 1, TitleRows = 28;
// The children's colours, one each in turn; the first seven light, so the name is black on them.
constexpr int Colours[] = {14, 10, 11, 12, 13, 9, 7, 2, 3, 4, 5, 6};
constexpr int LightColours = 7;
constexpr int NameScale = 2, NumberScale = 2;
constexpr int ScanRadius = 14, ScanColour = 13;

const std::vector<std::string>* shown = nullptr;  // the names while the screen is up
int page = 0;
int pagesTurned = 0;  // by the arrow keys since the screen last looked

int Pages() { return (int(shown->size()) + PerPage - 1) / PerPage; }

Zone ButtonZone(int slot) {
  const int x = Left + (slot % Columns) * (ButtonWidth + Gap), y = Top + (slot / Columns) * (ButtonHeight + Gap);
  return {x, y, x + ButtonWidth - 1, y + ButtonHeight - 1};
}

int SlotsOnPage() { return std::min(PerPage, int(shown->size()) - page * PerPage); }

bool Inside(const Zone& z, int x, int y) { return z.left <= x && x <= z.right && z.top <= y && y <= z.bottom; }

// The text `scale` times as large with its top-left corner at (x, y): drawn by the font on the
// hidden page 1, then each of its pixels as a square on page 0.
void BigText(int x, int y, const std::string& text, int colour, int scale) {
  const int cells = std::min(textCells(text), 78);
  setPages(1, 0);
  fillBox(0, 14, 8 * (cells + 1), 27, 0);
  printAt(2, 1, paddedText(0, text, cells));
  std::vector<ScreenPoint> lit;
  for (int py = 14; py < 28; ++py)
    for (int px = 0; px < 8 * cells; ++px)
      if (readPixel(px, py) != 0) lit.push_back({px, py - 14});
  setPages(0, 0);
  for (const ScreenPoint& p : lit)
    fillBox(x + p.x * scale, y + p.y * scale, x + p.x * scale + scale - 1, y + p.y * scale + scale - 1, colour);
}

void Button(const Zone& z, int colour, int textColour, const std::string& text) {
  fillBox(z.left, z.top, z.right, z.bottom, colour);
  drawBox(z.left, z.top, z.right, z.bottom, 0);
  const int cells = textCells(text), scale = 8 * cells * NameScale <= z.right - z.left - 8 ? NameScale : 1;
  BigText((z.left + z.right + 1 - 8 * cells * scale) / 2, (z.top + z.bottom + 1 - 14 * scale) / 2, text, textColour,
          scale);
}

// The arrow buttons, drawn as the panel's are: a triangle pointing the way the page turns.
void Arrow(const Zone& z, int direction) {
  fillBox(z.left, z.top, z.right, z.bottom, 4);
  drawBox(z.left, z.top, z.right, z.bottom, 0);
  const int cx = (z.left + z.right) / 2, cy = (z.top + z.bottom) / 2;
  for (int dx = -20; dx <= 20; ++dx) {
    const int half = (20 - dx * direction) / 3;
    drawLine(cx + dx, cy - half, cx + dx, cy + half, 14);
  }
}

void Draw() {
  mouseHide();
  fillBox(0, 0, 639, 349, Background);
  fillBox(0, 0, 639, TitleRows - 1, 0);
  // TRANSLATORS: the title of a class's names screen; at most 70 characters.
  const std::string title = translated("Who is playing? Tap your name.");
  printAt(1, std::max(1, 41 - textCells(title) / 2), title);
  for (int slot = 0; slot < SlotsOnPage(); ++slot) {
    const int child = page * PerPage + slot;
    const int colour = Colours[child % std::size(Colours)];
    const int text = child % std::size(Colours) < LightColours ? 0 : 15;
    const Zone z = ButtonZone(slot);
    Button(z, colour, text, (*shown)[size_t(child)]);
    BigText(z.left + 6, z.top + 4, std::to_string(slot + 1), text, NumberScale);
  }
  if (Pages() > 1) {
    Arrow(PreviousZone, -1);
    Arrow(NextZone, +1);
    // TRANSLATORS: which page of names is shown: "2 / 4".
    printAt(23, 32, translated("%s / %s", {std::to_string(page + 1), std::to_string(Pages())}));
  }
  // TRANSLATORS: the button that ends Zinnaby on the names screen; at most 14 characters.
  Button(ExitButton, 12, 0, translated("Exit"));
  mouseShow();
}

void TurnPage(int by) {
  page = ((page + by) % Pages() + Pages()) % Pages();
  Draw();
}

void NextPageKey() { ++pagesTurned; }
void PreviousPageKey() { --pagesTurned; }

std::vector<ScreenPoint> Targets() {
  std::vector<ScreenPoint> targets;
  for (int slot = 0; slot < SlotsOnPage(); ++slot) {
    const Zone z = ButtonZone(slot);
    targets.push_back({(z.left + z.right) / 2, (z.top + z.bottom) / 2});
  }
  if (Pages() > 1)
    for (const Zone& z : {PreviousZone, NextZone}) targets.push_back({(z.left + z.right) / 2, (z.top + z.bottom) / 2});
  targets.push_back({(ExitButton.left + ExitButton.right) / 2, (ExitButton.top + ExitButton.bottom) / 2});
  return targets;
}

void TargetKey() {
  if (!shown) return;
  if (const int steps = targetSteps(); steps != 0) {
    const ScreenPoint next = nextTarget(Targets(), steps, false);
    pointTo(next.x, next.y);
  }
}

void ScanStepKey() {
  if (!shown) return;
  const ScreenPoint next = nextTarget(Targets(), +1, scanClicked());
  pointTo(next.x, next.y);
  showRing(Ring::Scan, next.x, next.y, ScanRadius, ScanColour);
}

// The arrows turn the pages here, F1 does nothing; the main loop arms its own keys again.
void ArmKeys() {
  defineHotKey(15, CursorBlockKey, 75);
  defineHotKey(16, CursorBlockKey, 77);
  for (const auto& [key, handler] : {std::pair<int, HotKeyHandler>{15, PreviousPageKey},
                                     {12, PreviousPageKey},
                                     {16, NextPageKey},
                                     {13, NextPageKey}}) {
    onHotKey(key, handler);
    enableHotKey(key);
  }
  onHotKey(1, nullptr);
  if (options().keyboardPlay) onTargetKeys(TargetKey);
  if (options().scan > 0) onScanStep(options().scan, ScanStepKey);
}

// What a click at (x, y) chose: a child's number from 0, or -1 for nothing, -2 for Exit.
int Clicked(int x, int y) {
  for (int slot = 0; slot < SlotsOnPage(); ++slot)
    if (Inside(ButtonZone(slot), x, y)) return page * PerPage + slot;
  if (Inside(ExitButton, x, y)) return -2;
  if (Pages() > 1 && Inside(PreviousZone, x, y)) TurnPage(-1);
  if (Pages() > 1 && Inside(NextZone, x, y)) TurnPage(+1);
  return -1;
}

}  // namespace

int ChooseChild(const std::vector<std::string>& names) {
  shown = &names;
  page = 0;
  pagesTurned = 0;
  ArmKeys();
  Draw();
  int chosen = -1;
  while (chosen == -1) {
    if (pagesTurned != 0) {
      const int by = pagesTurned;
      pagesTurned = 0;
      if (Pages() > 1) TurnPage(by);
    }
    const std::string key = readKey();
    if (key == "\x1b") chosen = -2;
    if (key.size() == 1 && key[0] >= '1' && key[0] < char('1' + SlotsOnPage()))
      chosen = page * PerPage + (key[0] - '1');
    if (key.size() == 2 && key[0] == 0 && (key[1] == 75 || key[1] == 77)) TurnPage(key[1] == 75 ? -1 : +1);
    mouseReleaseCount();
    if (chosen == -1 && Mouse.MouseButtons != 0) chosen = Clicked(Mouse.MouseX, Mouse.MouseY);
  }
  shown = nullptr;
  hideRing(Ring::Scan);
  offPointerPlay();  // the title waits for a key, as it does without a class
  mouseHide();
  clearScreen();
  return chosen;
}
