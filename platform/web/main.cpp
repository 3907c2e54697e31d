// The page's program: the options its address gives, the web backend on the page's canvas, the
// program on it, and the page told how it ended.
#include <cstdio>
#include <cstdlib>

#include "app/program.h"
#include "platform/machine.h"
#include "platform/settings/settings_files.h"
#include "platform/web/page.h"
#include "platform/web/web_backend.h"

namespace {

// ?name=value in the address, as a settings file's lines; a line that cannot be used is told
// on the console and ignored.
void ChooseOptions() {
  Settings settings;
  std::vector<std::string> problems;
  char* text = pageSettingsText();
  readSettingsText(text, "the page's address", settings, problems);
  std::free(text);
  for (const std::string& problem : problems) std::fprintf(stderr, "zinnaby: %s\n", problem.c_str());
  setOptions(settings.resolved());
}

}  // namespace

int main() {
  static WebBackend browser;  // the page's callbacks hold it beyond the program's end
  ChooseOptions();
  browser.open();
  installBackend(browser);
  resetMachine();
  const int exitCode = RunProgram();
  browser.ended(exitCode);
  return exitCode;
}
