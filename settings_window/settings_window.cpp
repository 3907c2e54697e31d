// SPDX-License-Identifier: GPL-3.0-or-later
// The window's screen and its input: the title, the rows, what the chosen row does and allows,
// the keys and the buttons; the box of the files' problems, shown first when there are any; the
// keys and clicks that move, change, type, save and leave.
#include "settings_window/settings_window.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "platform/environment.h"
#include "platform/formats/utf8.h"
#include "platform/regular_file.h"
#include "platform/services.h"
#include "settings_window/window_rows.h"

namespace {

enum Colour { Black = 0, Blue = 1, Cyan = 3, LightGrey = 7, DarkGrey = 8, Green = 10, Yellow = 14, White = 15 };
constexpr int Columns = 80, Rows = 25;
constexpr int FirstRow = 2;  // of the settings; the title is above
constexpr int LabelColumn = 3, LabelCells = 28, ValueColumn = 32, ValueCells = 34, MarkColumn = 68;
constexpr int KeysRow = 24, ButtonsRow = 25;
constexpr int FilesColumn = 2, FilesCells = 40, SaveColumn = 55, SaveCells = 12, CancelColumn = 68, CancelCells = 12;

// Blanks on the paper's colour first, then the text: a cell is never left half drawn.
void printCells(int row, int column, const std::string& text, int cells, int ink, int paper) {
  printInColours(row, column, paddedText(0, text, cells), ink, paper);
}

// "~/.config/..." for a file in the home folder.
std::string shortened(const std::string& path) {
  const std::string home = platform::Environment().home() + "/";
  return home.size() > 1 && path.rfind(home, 0) == 0 ? "~/" + path.substr(home.size()) : path;
}

// The button of the files' page that F1 shows, for a mouse.
std::string filesButton() {
  // TRANSLATORS: the title of the settings window's page of the settings files, and its button;
  // at most 36 characters.
  return "  " + translated("The settings files") + "  ";
}
int filesButtonCells() { return std::min(textCells(filesButton()), FilesCells); }

class SettingsWindow {
 public:
  explicit SettingsWindow(const SettingsWindowFiles& files) : files_(files), rows_(files.inForce.settings) {}
  void run();

 private:
  int count() const { return int(rows_.rows().size()); }
  int lastRow() const { return FirstRow + count() - 1; }
  void drawAll();
  void drawTitle();
  void drawRow(int index);
  void drawInfo();
  void drawKeys();
  void showFilesBox();
  void choose(int index);
  void change(int direction);
  void startTyping();
  bool key(const std::string& key);  // false: the window is done
  bool typingKey(const std::string& key);
  bool click(int x, int y);
  bool save();

  const SettingsWindowFiles& files_;
  WindowRows rows_;
  int chosen_ = 0;
  bool typing_ = false;
  std::string typed_;
  std::string said_;  // a line of what went wrong, until the next change
};

void SettingsWindow::drawAll() {
  initScreen();
  drawTitle();
  for (int i = 0; i < count(); ++i) drawRow(i);
  drawInfo();
  drawKeys();
}

void SettingsWindow::drawTitle() {
  // TRANSLATORS: the settings window's name: its title, its window's, its entry in the desktop's
  // menu and the action of the program's entry (a right click on it) that opens it.
  const std::string title = " " + translated("Zinnaby settings");
  const std::string file = shortened(files_.userFile) + " ";
  printCells(1, 1, title, Columns, White, Blue);
  if (textCells(title) + textCells(file) < Columns)
    printCells(1, Columns + 1 - textCells(file), file, textCells(file), LightGrey, Blue);
}

void SettingsWindow::drawRow(int index) {
  const WindowRow& row = rows_.rows()[size_t(index)];
  const bool chosen = index == chosen_, locked = !row.lockedBy.empty();
  const int paper = chosen ? (locked ? LightGrey : Cyan) : Black;
  const int ink = locked ? DarkGrey : chosen ? Black : LightGrey;
  const int screenRow = FirstRow + index;
  printCells(screenRow, 1, "", Columns, ink, paper);
  const std::string label = row.setting.label.empty() ? row.setting.name : translated(row.setting.label);
  printCells(screenRow, LabelColumn, label, LabelCells, ink, paper);
  if (chosen && typing_) {  // the end of the text, where the typing is
    const std::u32string typed = utf8::decode(typed_ + "_");
    const size_t shown = std::min(typed.size(), size_t(ValueCells - 4));
    printCells(screenRow, ValueColumn + 2, utf8::encode(typed.substr(typed.size() - shown)), ValueCells - 4, Black,
               White);
    return;
  }
  const std::string value = rows_.shown(size_t(index));
  const bool steps = chosen && !locked && !rows_.typed(size_t(index));
  const int valueInk = locked ? DarkGrey : row.value != row.given ? Yellow : White;  // a change stands out
  printCells(screenRow, ValueColumn, steps ? "< " + value + " >" : "  " + value, ValueCells, valueInk, paper);
  // TRANSLATORS: beside a setting the computer's settings file locks; at most 12 characters.
  if (locked) printCells(screenRow, MarkColumn, translated("locked"), Columns + 1 - MarkColumn, DarkGrey, paper);
}

// What the chosen row does and allows, whether it is locked or typed; then a line of what went
// wrong, or how many lines of the files cannot be used.
void SettingsWindow::drawInfo() {
  const WindowRow& row = rows_.rows()[size_t(chosen_)];
  struct Line {
    std::string text;
    int ink, keep;  // the lines that do not fit go, the lowest `keep` first
  };
  std::vector<Line> lines;
  auto add = [&](const std::string& text, int ink, int keep) {
    for (const std::string& part : textLines(text, Columns - 2)) lines.push_back({part, ink, keep});
  };
  const std::vector<std::string> help = textLines(translated(row.setting.help), Columns - 2);
  for (size_t i = 0; i < help.size(); ++i) lines.push_back({help[i], White, i == 0 ? 4 : 1});
  const std::string byDefault = rows_.shownDefault(size_t(chosen_));
  if (row.setting.onOff || !row.setting.choices.empty())  // the steps show what is allowed
    // TRANSLATORS: a setting's default in the settings window, "on" or "screen" as translated.
    add(translated("default: %s", {byDefault}), LightGrey, 2);
  else
    add(translated("allowed: %s; default: %s", {translated(row.setting.allowed), byDefault}), LightGrey, 2);
  if (!row.lockedBy.empty())
    // TRANSLATORS: %s is the computer's settings file.
    add(translated("Locked by %s: its value holds for every account.", {row.lockedBy}), Yellow, 5);
  else if (rows_.typed(size_t(chosen_)))
    add(typing_ ? translated(
                      // TRANSLATORS: for a folder or a list of names; Enter and Esc are the keys.
                      "Type it, then Enter; Esc leaves it as it was.")
                : translated("Enter: type it."),
        LightGrey, 3);
  if (!said_.empty())
    add(said_, Yellow, 6);
  else if (!files_.inForce.problems.empty())
    // TRANSLATORS: %s is a number, 1 or more; F1 is the key.
    add(translated("Lines of the settings files that cannot be used: %s (F1 shows them)",
                   {std::to_string(files_.inForce.problems.size())}),
        Yellow, 6);
  const int first = lastRow() + 1, room = KeysRow - first;
  while (int(lines.size()) > room) {  // the end of a text that does not fit goes before its start
    const auto least = std::min_element(lines.rbegin(), lines.rend(), [](auto& a, auto& b) { return a.keep < b.keep; });
    lines.erase(std::next(least).base());
  }
  for (int r = 0; r < room; ++r) {
    const bool shown = r < int(lines.size());
    printCells(first + r, 2, shown ? lines[size_t(r)].text : "", Columns - 2, shown ? lines[size_t(r)].ink : White,
               Black);
  }
}

void SettingsWindow::drawKeys() {
  // TRANSLATORS: the keys of the settings window, on one line of at most 78 characters.
  printCells(KeysRow, 2, translated("Up, Down: choose   Left, Right, Space: change   Ctrl+S: save   Esc: leave"),
             Columns - 2, DarkGrey, Black);
  printCells(ButtonsRow, 1, "", Columns, Black, Black);
  printCells(ButtonsRow, FilesColumn, filesButton(), filesButtonCells(), Black, Cyan);
  // TRANSLATORS: the settings window's buttons, at most 10 characters each.
  printCells(ButtonsRow, SaveColumn, "  " + translated("Save"), SaveCells, Black, Green);
  printCells(ButtonsRow, CancelColumn, "  " + translated("Cancel"), CancelCells, Black, LightGrey);
}

// The files in force, their locks and each line that cannot be used, over the whole screen until
// a key or a click.
void SettingsWindow::showFilesBox() {
  initScreen();
  printCells(1, 1, filesButton().substr(1), Columns, White, Blue);
  int row = 3;
  for (const std::string& part : textLines(settingsCheck(files_.inForce), Columns - 4))
    if (row < Rows - 1) printCells(row++, 3, part, Columns - 4, White, Black);
  printCells(Rows, 3, translated("Press a key to go back"), Columns - 4, DarkGrey, Black);
  for (;;) {
    if (!readKey().empty()) break;
    mouseReleaseCount();
    if (Mouse.MouseButtons > 0) break;
  }
  drawAll();
}

void SettingsWindow::choose(int index) {
  const int before = chosen_;
  chosen_ = (index + count()) % count();
  said_.clear();
  drawRow(before);
  drawRow(chosen_);
  drawInfo();
}

void SettingsWindow::change(int direction) {
  said_.clear();
  if (rows_.step(size_t(chosen_), direction)) {
    drawRow(chosen_);
  } else if (rows_.typed(size_t(chosen_)) && rows_.rows()[size_t(chosen_)].lockedBy.empty()) {
    return startTyping();
  } else {
    beep(1000, 1);
  }
  drawInfo();
}

void SettingsWindow::startTyping() {
  if (!rows_.rows()[size_t(chosen_)].lockedBy.empty()) return beep(1000, 1);
  typing_ = true;
  typed_ = rows_.rows()[size_t(chosen_)].value;
  said_.clear();
  drawRow(chosen_);
  drawInfo();
}

bool SettingsWindow::typingKey(const std::string& key) {
  if (key == "\r" || key == "\x13") {
    said_ = rows_.type(size_t(chosen_), typed_);
    if (said_.empty()) typing_ = false;
    drawRow(chosen_);
    drawInfo();
    return said_.empty() && key == "\x13" ? !save() : true;
  }
  if (key == "\x1b") {
    typing_ = false;
    said_.clear();
  } else if (key == "\b") {
    if (!typed_.empty()) typed_.pop_back();
  } else if (key.size() == 1 && key[0] >= 32 && key[0] < 127) {
    typed_ += key;
  }
  drawRow(chosen_);
  drawInfo();
  return true;
}

// The keys: Up, Down, Tab and Shift+Tab move, Home and End to the first and last row; Left,
// Right and Space change; Enter types a folder or a list; F1 shows the files; Ctrl+S saves,
// Esc leaves.
bool SettingsWindow::key(const std::string& key) {
  if (typing_) return typingKey(key);
  if (key == std::string("\0H", 2) || key == std::string("\0\x0F", 2))
    choose(chosen_ - 1);
  else if (key == std::string("\0P", 2) || key == "\t")
    choose(chosen_ + 1);
  else if (key == std::string("\0G", 2))
    choose(0);
  else if (key == std::string("\0O", 2))
    choose(count() - 1);
  else if (key == std::string("\0K", 2))
    change(-1);
  else if (key == std::string("\0M", 2) || key == " ")
    change(+1);
  else if (key == "\r" && rows_.typed(size_t(chosen_)))
    startTyping();
  else if (key == std::string("\0;", 2))
    showFilesBox();
  else if (key == "\x13")
    return !save();
  else if (key == "\x1b")
    return false;
  return true;
}

// A click on a row chooses it; on its value, the left half steps it back and the right half on,
// or, for a folder or a list, starts typing; the buttons show the files, save and leave.
bool SettingsWindow::click(int x, int y) {
  const int row = y / 14 + 1, column = x / 8 + 1;
  if (row == ButtonsRow && column >= SaveColumn && column < SaveColumn + SaveCells) {
    if (typing_) return typingKey("\x13");
    return !save();
  }
  if (row == ButtonsRow && column >= CancelColumn && column < CancelColumn + CancelCells) return false;
  if (row == ButtonsRow && !typing_ && column >= FilesColumn && column < FilesColumn + filesButtonCells())
    showFilesBox();
  if (row < FirstRow || row > lastRow()) return true;
  if (typing_ && row - FirstRow != chosen_) typingKey("\r");
  if (typing_) return true;
  if (row - FirstRow != chosen_) choose(row - FirstRow);
  if (column < ValueColumn || column >= ValueColumn + ValueCells) return true;
  if (rows_.typed(size_t(chosen_)))
    startTyping();
  else
    change(column < ValueColumn + ValueCells / 2 ? -1 : +1);
  return true;
}

// Writes the changes into the user's file as it is now, every other line kept; true when done.
// A file that cannot be written is said in the window, which stays with the changes.
bool SettingsWindow::save() {
  const auto changes = rows_.changes();
  if (changes.empty()) return true;
  std::string text, error;
  struct stat info {};
  const bool none = ::stat(files_.userFile.c_str(), &info) != 0 && errno == ENOENT;
  // A file that cannot be read whole is not written over: its lines would be lost.
  const bool readable = none || platform::ReadRegularFile(files_.userFile, text, [](const std::string& bytes) {
                                  return bytes.size() <= 64 * 1024;
                                }).outcome == platform::RegularFileRead::Whole;
  // TRANSLATORS: why the settings window does not write over this account's settings file.
  if (!readable) error = translated("it cannot be read whole");
  if (readable && platform::WriteFileWhole(files_.userFile, settingsTextWith(text, changes), error)) {
    // TRANSLATORS: said on the terminal once the settings window has saved; %s is the file.
    std::printf("zinnaby-settings: %s\n", translated("the settings are saved in %s", {files_.userFile}).c_str());
    return true;
  }
  // TRANSLATORS: %1$s is the settings file, %2$s why it cannot be written.
  said_ = translated("The settings cannot be saved in %1$s: %2$s", {shortened(files_.userFile), error});
  drawInfo();
  return false;
}

void SettingsWindow::run() {
  mouseReset();
  drawAll();
  mouseShow();
  if (!files_.inForce.problems.empty()) showFilesBox();
  for (;;) {
    if (const std::string pressed = readKey(); !pressed.empty() && !key(pressed)) return;
    mouseReleaseCount();
    if (Mouse.MouseButtons > 0 && !click(Mouse.MouseX, Mouse.MouseY)) return;
  }
}

}  // namespace

int RunSettingsWindow(const SettingsWindowFiles& files) {
  try {
    SettingsWindow(files).run();
  } catch (const ProgramEnded& end) {  // the window's close: nothing is written
    return end.exitCode;
  } catch (const CallingError& error) {
    std::fprintf(stderr, "zinnaby-settings: %s\n", error.message.c_str());
    return 70;
  }
  return 0;
}
