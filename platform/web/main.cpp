// The page's program: the options the browser keeps and its address gives, the web backend on
// the page's canvas, the program on it, and the page told how it ended.
#include "app/program.h"
#include "platform/machine.h"
#include "platform/web/web_backend.h"
#include "platform/web/web_settings.h"

int main() {
  static WebBackend browser;  // the page's callbacks hold it beyond the program's end
  chooseWebOptions();
  browser.open();
  installBackend(browser);
  resetMachine();
  const int exitCode = RunProgram();
  browser.ended(exitCode);
  return exitCode;
}
