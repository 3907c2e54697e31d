// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle maker's program (make.html): a teacher's picture made into the page the game shows,
// the dots put where the game puts them, a puzzle checked as the game checks it, and a zip pack
// read, all by the program's own code; and the maker's texts in the family's language.
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/formats/json_text.h"
#include "platform/formats/zip.h"
#include "platform/puzzle_pack_machine.h"
#include "platform/translation.h"
#include "settings/language.h"
#include "settings/settings_files.h"

using namespace platform;

namespace {

struct Shown {
  ColouringPage page;
  std::vector<uint8_t> image;  // the letter picture, 403 x 287 colour numbers
  std::vector<uint32_t> rgb;   // the same as 0xAABBGGRR, as a canvas takes it
};

Shown shown;
ZipArchive archive;
std::string answer;
std::string language = "en";

const char* said(const std::string& text) {
  answer = text;
  return answer.c_str();
}

std::string list(const std::vector<std::string>& lines) {
  std::string json = "[";
  for (const std::string& line : lines) json += (json.size() > 1 ? "," : "") + jsonQuoted(line);
  return json + "]";
}

}  // namespace

extern "C" {

// The language of the browser's settings and address lines, else of its own languages ("fr:de").
EMSCRIPTEN_KEEPALIVE const char* makerLanguage(const char* settingsLines, const char* browserLanguages) {
  Settings settings;
  std::vector<std::string> problems;
  readSettingsText(settingsLines, "settings", settings, problems);
  const std::string languages = browserLanguages;
  const Environment browser([&](const char* name) {
    return std::strcmp(name, "LANGUAGE") == 0 ? languages.c_str() : static_cast<const char*>(nullptr);
  });
  language = chooseLanguage(settings.resolved().lang, browser);
  return said(language);
}

// The texts are looked up in the catalogue the page has put in this folder.
EMSCRIPTEN_KEEPALIVE void makerUseLanguages(const char* folder) { useLanguage(language, folder); }

EMSCRIPTEN_KEEPALIVE const char* makerTranslated(const char* english) { return said(translated(english)); }

// Makes the picture (PNG bytes) the shown one: {"fault"} or {"width", "height", "fit": [left, top,
// width, height] in the picture area, "outline": whether a fill stops at its lines}.
EMSCRIPTEN_KEEPALIVE const char* makerShowPicture(const uint8_t* png, int size) {
  std::string fault;
  const auto picture = decodePng(png, size_t(size), &fault);
  if (!picture) return said("{\"fault\":" + jsonQuoted(fault) + "}");
  shown.page = packPage(*picture);
  shown.image = inFrame(shown.page);
  shown.rgb.clear();
  for (uint8_t c : shown.image) {
    const uint32_t rgb = registerToRgb(StandardPalette[c]);
    shown.rgb.push_back(0xFF000000u | (rgb & 0xFF) << 16 | (rgb & 0xFF00) | rgb >> 16);
  }
  const PictureFit& fit = shown.page.fit;
  return said("{\"width\":" + std::to_string(picture->width) + ",\"height\":" + std::to_string(picture->height) +
              ",\"fit\":[" + std::to_string(fit.left) + "," + std::to_string(fit.top) + "," +
              std::to_string(fit.width) + "," + std::to_string(fit.height) +
              "],\"outline\":" + (shown.page.hasOutline ? "true" : "false") + "}");
}

// The shown picture's pixels for a canvas (403 x 287).
EMSCRIPTEN_KEEPALIVE const uint32_t* makerPixels() { return shown.rgb.data(); }

// Where the game puts dot (x, y) of the shown picture: the corner of its hit square on the
// screen, as x * 65536 + y.
EMSCRIPTEN_KEEPALIVE int makerDotOnScreen(int x, int y) {
  const PackDot dot = onScreen({x, y}, shown.page.fit);
  return dot.x * 65536 + dot.y;
}

// What the game would make of this letter's files: {"usable": whether it plays them, "faults":
// what it would say, one line each}.
EMSCRIPTEN_KEEPALIVE const char* makerCheck(const uint8_t* png, int size, const char* dots, int letter) {
  std::vector<std::string> faults;
  const bool usable = makePackLetter(std::string(reinterpret_cast<const char*>(png), size_t(size)), dots, char(letter),
                                     faults) != nullptr;
  return said(std::string("{\"usable\":") + (usable ? "true" : "false") + ",\"faults\":" + list(faults) + "}");
}

// Reads a zip pack: {"fault"} or {"files": [[name, fault], ...]}, the bytes of each by makerZipFile.
EMSCRIPTEN_KEEPALIVE const char* makerReadZip(const uint8_t* bytes, int size) {
  archive = readZip(bytes, size_t(size));
  if (!archive.fault.empty()) return said("{\"fault\":" + jsonQuoted(archive.fault) + "}");
  std::string json = "{\"files\":[";
  for (const ZipEntry& entry : archive.entries)
    json += std::string(&entry == &archive.entries.front() ? "" : ",") + "[" + jsonQuoted(entry.name) + "," +
            jsonQuoted(entry.fault) + "]";
  return said(json + "]}");
}

EMSCRIPTEN_KEEPALIVE const uint8_t* makerZipFile(int index) { return archive.entries[size_t(index)].bytes.data(); }
EMSCRIPTEN_KEEPALIVE int makerZipFileSize(int index) { return int(archive.entries[size_t(index)].bytes.size()); }
}

int main() { return 0; }
