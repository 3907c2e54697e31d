// SPDX-License-Identifier: GPL-3.0-or-later
// The spooler's command and the printer device: the job's bytes written without blocking, the
// spooler's own words read back for the verdict, and the spooler stopped when patience ends.
#include "platform/desktop/spooler_sink.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>

extern char** environ;

namespace platform {

namespace {

using namespace std::chrono_literals;

// The path of an executable program of that name on PATH, or "".
std::string findOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  const std::string dirs = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
  size_t start = 0;
  for (;;) {
    const size_t end = std::min(dirs.find(':', start), dirs.size());
    const std::string dir = end > start ? dirs.substr(start, end - start) : ".";
    const std::string candidate = dir + "/" + name;
    struct stat info;
    if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(candidate.c_str(), X_OK) == 0)
      return candidate;
    if (end == dirs.size()) return "";
    start = end + 1;
  }
}

// Writes everything while the reader takes it; false with errno set when it stops taking it
// or patience ends (ETIMEDOUT).
bool writeAll(int fd, const std::string& bytes, Patience& patience) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += size_t(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n == 0 || errno != EAGAIN) return false;
    if (patience.over()) {
      errno = ETIMEDOUT;
      return false;
    }
    pollfd writable{fd, POLLOUT, 0};
    // Some printer drivers always poll ready and still say "busy": do not spin on them.
    if (poll(&writable, 1, std::min(50, patience.millisecondsLeft())) > 0) std::this_thread::sleep_for(2ms);
  }
  return true;
}

// The spooler's words in the C locale, so that its verdict can be read.
std::vector<std::string> spoolerEnvironment() {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e)
    if (std::strncmp(*e, "LC_ALL=", 7) != 0 && std::strncmp(*e, "LANGUAGE=", 9) != 0) env.push_back(*e);
  env.push_back("LC_ALL=C");
  return env;
}

struct Spooler {
  pid_t pid = -1;
  int input = -1;   // its standard input
  int output = -1;  // its standard error
};

std::vector<char*> pointers(std::vector<std::string>& texts) {
  std::vector<char*> list;
  for (std::string& text : texts) list.push_back(text.data());
  list.push_back(nullptr);
  return list;
}

// Starts the spooler. Between fork and exec only calls that are safe there; the spooler gets
// a signal when the thread that started it ends, however the program ends.
Spooler startSpooler(std::vector<std::string> args) {
  std::vector<std::string> env = spoolerEnvironment();
  std::vector<char*> argv = pointers(args), envp = pointers(env);
  int in[2], err[2];
  if (pipe2(in, O_CLOEXEC) != 0) return {};
  if (pipe2(err, O_CLOEXEC) != 0) {
    close(in[0]);
    close(in[1]);
    return {};
  }
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(127);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    signal(SIGPIPE, SIG_DFL);
    const int devNull = open("/dev/null", O_WRONLY);
    dup2(in[0], STDIN_FILENO);
    dup2(devNull, STDOUT_FILENO);  // lp announces the request id, which nobody reads
    dup2(err[1], STDERR_FILENO);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  close(in[0]);
  close(err[1]);
  if (pid < 0) {
    close(in[1]);
    close(err[0]);
    return {};
  }
  fcntl(in[1], F_SETFL, O_NONBLOCK);
  fcntl(err[0], F_SETFL, O_NONBLOCK);
  return {pid, in[1], err[0]};
}

void readWhatIsThere(int fd, std::string& into) {
  char chunk[512];
  for (ssize_t n; into.size() < 4096 && (n = read(fd, chunk, sizeof chunk)) > 0;) into.append(chunk, size_t(n));
}

// Waits for the spooler's end; false once patience is over, with the spooler stopped.
bool waitForEnd(const Spooler& spooler, Patience& patience, int& status, std::string& said) {
  for (;;) {
    readWhatIsThere(spooler.output, said);
    const pid_t done = waitpid(spooler.pid, &status, WNOHANG);
    if (done == spooler.pid) return true;
    if (done < 0 && errno != EINTR) {  // reaped elsewhere: its verdict is lost, the bytes went out
      status = 0;
      return true;
    }
    if (patience.over()) break;
    std::this_thread::sleep_for(5ms);
  }
  kill(spooler.pid, SIGTERM);
  for (int i = 0; i < 40 && waitpid(spooler.pid, &status, WNOHANG) == 0; ++i) std::this_thread::sleep_for(5ms);
  if (waitpid(spooler.pid, &status, WNOHANG) == 0) {
    kill(spooler.pid, SIGKILL);
    while (waitpid(spooler.pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  return false;
}

// What the spooler's own words say went wrong.
Cause causeFromWords(const std::string& said) {
  const struct {
    const char* words;
    Cause cause;
  } known[] = {{"no default destination", Cause::NoDefault},
               {"does not exist", Cause::NotFound},
               {"not accepting jobs", Cause::NotAccepting},
               {"scheduler is not running", Cause::SpoolerDown},
               {"connection refused", Cause::SpoolerDown}};
  std::string lower = said;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  for (const auto& k : known)
    if (lower.find(k.words) != std::string::npos) return k.cause;
  return Cause::Refused;
}

std::string firstLine(const std::string& text) {
  const std::string line = text.substr(0, text.find('\n'));
  return line.empty() ? "no message" : line;
}

}  // namespace

std::optional<Verdict> printWithSpoolerCommand(const std::string& destination, const std::string& bytes,
                                               Patience& patience) {
  std::vector<std::string> args;
  if (std::string lp = findOnPath("lp"); !lp.empty()) {
    args = {lp, "-o", "raw"};
    if (!destination.empty()) args.insert(args.end(), {"-d", destination});
  } else if (std::string lpr = findOnPath("lpr"); !lpr.empty()) {
    args = {lpr, "-o", "raw"};
    if (!destination.empty()) args.insert(args.end(), {"-P", destination});
  } else {
    return std::nullopt;
  }
  const std::string command = args[0].substr(args[0].rfind('/') + 1);
  const Spooler spooler = startSpooler(args);
  if (spooler.pid < 0) return Verdict{Cause::Refused, destination, "cannot start " + args[0]};
  const bool written = writeAll(spooler.input, bytes, patience);
  const int writeError = errno;
  close(spooler.input);
  int status = 0;
  std::string said;
  const bool ended = waitForEnd(spooler, patience, status, said);
  readWhatIsThere(spooler.output, said);
  close(spooler.output);
  if (!ended || (!written && writeError == ETIMEDOUT))
    return Verdict{Cause::NoAnswer, destination, command + " did not finish in time"};
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && written) return Verdict{Cause::Printed, destination, ""};
  if (!written && said.empty()) said = "it stopped reading the job (" + std::string(std::strerror(writeError)) + ")";
  return Verdict{causeFromWords(said), destination, command + ": " + firstLine(said)};
}

std::optional<Verdict> printOnDevice(const std::vector<std::string>& devices, const std::string& bytes,
                                     Patience& patience) {
  for (const std::string& device : devices) {
    const int fd = open(device.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    const bool written = writeAll(fd, bytes, patience);
    const int error = errno;
    close(fd);
    if (written) return Verdict{Cause::Printed, device, ""};
    const Cause cause = error == ENOSPC ? Cause::OutOfPaper : error == ETIMEDOUT ? Cause::NoAnswer : Cause::Refused;
    return Verdict{cause, device, device + ": " + std::strerror(error)};
  }
  return std::nullopt;
}

}  // namespace platform
