// SPDX-License-Identifier: GPL-3.0-or-later
// zinnaby-settings-docs [--check] SOURCE: the documents made from the table of settings, written
// into the source tree (make docs): in docs/settings.md the table and its notes and what the
// browser offers, in zinnaby(6) the options, in zinnaby-replay(1) the options it takes as the
// program does. Each part lies between two comment lines that name it; the rest of each document
// is written by hand. With --check nothing is written, and the status is 1 when a document
// differs from what it would be.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "settings/command_line.h"
#include "settings/settings.h"
#include "start/desktop_command.h"

namespace {

constexpr size_t Width = 99;  // the documents' lines, as their writers keep them

// The words of the text in lines of at most `width` characters, each line after the first
// starting with `indent`.
std::string wrapped(const std::string& text, const std::string& indent = "", size_t width = Width) {
  std::istringstream words(text);
  std::string out, line;
  for (std::string word; words >> word;) {
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      out += line + "\n";
      line = indent;
    }
    line += (line.empty() || line == indent ? "" : " ") + word;
  }
  return out + line + "\n";
}

std::string capitalised(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = char(text[0] - 'a' + 'A');
  return text;
}

// "`a`, `b` or `c`"
std::string namesOf(const std::vector<std::string>& names, const std::string& last) {
  std::string text;
  for (size_t i = 0; i < names.size(); ++i)
    text += (i == 0 ? "" : i + 1 == names.size() ? " " + last + " " : ", ") + names[i];
  return text;
}

std::string settingsTable() {
  std::string text = "| setting | what it does | allowed | default |\n| --- | --- | --- | --- |\n";
  for (const SettingInfo& s : settingTable())
    text += "| `" + s.name + "` | " + s.help + " | " + s.allowed + " | " + s.defaultText + " |\n";
  return text;
}

// Each note a point of a list.
std::string settingsNotes() {
  std::string text;
  for (const SettingInfo& s : settingTable())
    if (!s.note.empty()) text += wrapped("- " + s.note, "  ");
  return text;
}

std::string browserSettings() {
  std::vector<std::string> live, desktop, limits;
  std::string forms;
  for (const SettingInfo& s : settingTable()) {
    if (s.live) live.push_back("`" + s.name + "`");
    if (s.restricts && s.desktopOnly.empty()) limits.push_back("`" + s.name + "`");
    if (!s.desktopOnly.empty()) desktop.push_back("`" + s.name + "` (" + s.desktopOnly + ")");
    if (s.inBrowser)
      forms += " There `" + s.name + "` is " + s.inBrowser->allowed + " (" + s.inBrowser->defaultText +
               " by default): " + s.inBrowser->help + ".";
  }
  return wrapped("A change of " + namesOf(live, "or") +
                 " counts at once; a change of any other (marked &#8635;) starts Zinnaby again, and the picture "
                 "being coloured is kept in **Pictures** first.") +
         "\n" + wrapped("The desktop's own settings are not offered there: " + namesOf(desktop, "and") + "." + forms) +
         "\n" +
         wrapped(
             "A setting can also be given in the page's address, for that visit only, over the kept ones: "
             "`index.html?hint=5&voice=on`. A limit a grown-up set (" +
             namesOf(limits, "or") +
             ") the address can make stricter, never looser: `?print=on` does not print when `print = "
             "off` was saved, and `?prints-per-hour=0` lifts no limit. Beside each row the window says "
             "what the address asked for, and whether it was refused.");
}

// Roff text: the hyphens of options and of `code` (in bold) as the minus signs one types, a
// backslash kept, no line starting as a request.
std::string roff(const std::string& text) {
  std::string out;
  bool code = false, option = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    option = c == '-' ? option || i == 0 || text[i - 1] == ' ' || text[i - 1] == '(' : option && c != ' ';
    if (c == '\\')
      out += "\\e";
    else if (c == '-' && (code || option))
      out += "\\-";
    else if (c == '`')
      out += (code = !code) ? "\\fB" : "\\fR";
    else
      out += c;
  }
  std::string lines = wrapped(out);
  for (size_t at = 0; at != std::string::npos; at = lines.find('\n', at + 1))
    if (const size_t start = at == 0 ? 0 : at + 1;
        start < lines.size() && (lines[start] == '.' || lines[start] == '\''))
      lines.insert(start, "\\&");
  return lines;
}

std::string manualEntry(const std::string& option, const std::string& valueName, const std::string& text) {
  std::string name;
  for (char c : option) name += c == '-' ? std::string("\\-") : std::string(1, c);
  const std::string head = valueName.empty() ? ".B " + name : ".BI " + name + " \" " + valueName + "\"";
  return ".TP\n" + head + "\n" + roff(text);
}

std::string manualOptions() {
  std::string text;
  for (const SettingInfo& s : settingTable()) {
    const std::string values = " (" + s.allowed + "; default: " + s.defaultText + ").";
    text +=
        manualEntry("--" + s.name, s.valueName, capitalised(s.help) + values + (s.note.empty() ? "" : " " + s.note));
    for (const OptionAlias& a : optionAliases())
      if (a.setting == s.name) text += manualEntry(a.option, "", capitalised(a.help) + ".");
  }
  for (const ProgramOption& o : desktopProgramOptions())
    text += manualEntry(o.name, o.valueName, capitalised(o.help) + ".");
  return text;
}

// The settings the replay tool's page describes itself, for they mean more to the tool.
const std::vector<std::string> OwnInTheReplayPage = {"pictures", "gallery", "lang"};

// zinnaby-replay(1): every other option of the program, in a sentence.
std::string replayOptions() {
  std::vector<std::string> lines;
  auto add = [&](const std::string& option, const std::string& valueName) {
    std::string name;
    for (char c : option) name += c == '-' ? std::string("\\-") : std::string(1, c);
    lines.push_back(valueName.empty() ? ".BR " + name + " ," : ".BI " + name + " \" " + valueName + "\" ,");
  };
  for (const SettingInfo& s : settingTable()) {
    if (std::find(OwnInTheReplayPage.begin(), OwnInTheReplayPage.end(), s.name) == OwnInTheReplayPage.end())
      add("--" + s.name, s.valueName);
    for (const OptionAlias& a : optionAliases())
      if (a.setting == s.name) add(a.option, "");
  }
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string line = lines[i];
    if (i + 2 == lines.size()) line.erase(line.size() - 2);  // "... N" and
    if (i + 1 == lines.size()) line.replace(line.size() - 1, 1, ".");
    text += line + "\n" + (i + 2 == lines.size() ? "and\n" : "");
  }
  return text;
}

struct Part {
  std::string file;        // from the source's root
  std::string begin, end;  // the comment lines around it
  std::function<std::string()> make;
};

std::vector<Part> parts() {
  const std::string made = "made by make docs from the table of settings (settings/settings.cpp): ";
  auto markdown = [&](const std::string& name, std::function<std::string()> make) {
    return Part{"docs/settings.md", "<!-- " + made + name + " -->", "<!-- end of " + name + " -->", std::move(make)};
  };
  return {markdown("the table", settingsTable), markdown("the notes", settingsNotes),
          markdown("the browser", browserSettings),
          Part{"packaging/zinnaby.6", ".\\\" " + made + "the options", ".\\\" end of the options", manualOptions},
          Part{"packaging/zinnaby-replay.1", ".\\\" " + made + "the other options", ".\\\" end of the other options",
               replayOptions}};
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The document with the part made anew; "" when its comment lines are not there.
std::string withPart(const std::string& document, const Part& part) {
  const size_t begin = document.find(part.begin + "\n");
  const size_t end = document.find(part.end + "\n", begin);
  if (begin == std::string::npos || end == std::string::npos) return "";
  const size_t from = begin + part.begin.size() + 1;
  return document.substr(0, from) + part.make() + document.substr(end);
}

}  // namespace

int main(int argc, char** argv) {
  const bool check = argc == 3 && std::string(argv[1]) == "--check";
  if (argc != 2 && !check) {
    std::fprintf(stderr, "usage: zinnaby-settings-docs [--check] SOURCE\n");
    return 2;
  }
  const std::string source = argv[argc - 1];
  int status = 0;
  for (const Part& part : parts()) {
    const std::string path = source + "/" + part.file, document = readFile(path), made = withPart(document, part);
    if (made.empty()) {
      std::fprintf(stderr, "zinnaby-settings-docs: %s lacks the lines %s and %s\n", path.c_str(), part.begin.c_str(),
                   part.end.c_str());
      return 1;
    }
    if (made == document) continue;
    if (check) {
      std::fprintf(stderr, "%s: %s is not what the table of settings makes of it: run make docs\n", path.c_str(),
                   part.begin.c_str());
      status = 1;
      continue;
    }
    std::ofstream out(path, std::ios::binary);
    out << made;
    if (!out) {
      std::fprintf(stderr, "zinnaby-settings-docs: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return status;
}
