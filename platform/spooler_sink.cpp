// Printer bytes to the system's print spooler, one raw job per print: `lp -o raw` (or `lpr -o raw`)
// started directly with its standard input a pipe, or a printer device when neither is installed.
#include "platform/spooler_sink.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr size_t ChunkBytes = 4096;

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

// A write whose closed pipe comes back as EPIPE instead of a SIGPIPE that would end the program.
ssize_t writeWithoutSigpipe(int fd, const uint8_t* data, size_t size) {
  sigset_t pipeOnly, old;
  sigemptyset(&pipeOnly);
  sigaddset(&pipeOnly, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipeOnly, &old);
  const ssize_t n = write(fd, data, size);
  const int error = errno;
  if (n < 0 && error == EPIPE && !sigismember(&old, SIGPIPE)) {
    const timespec now{0, 0};
    while (sigtimedwait(&pipeOnly, nullptr, &now) == SIGPIPE) {
    }
  }
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
  errno = error;
  return n;
}

class SpoolerSink : public PrinterSink {
 public:
  explicit SpoolerSink(SpoolerSettings settings) : settings_(std::move(settings)) {}
  ~SpoolerSink() override { abandon(); }
  SpoolerSink(const SpoolerSink&) = delete;
  SpoolerSink& operator=(const SpoolerSink&) = delete;

  bool send(const uint8_t* data, size_t size) override {
    if (fd_ < 0 && !startJob()) return refuse("Device fault");
    buffer_.insert(buffer_.end(), data, data + size);
    return buffer_.size() < ChunkBytes || flush();
  }

  bool finishJob(const PrintJob&) override {
    if (fd_ < 0) return true;  // nothing was sent since the last job
    if (!flush()) return false;
    close(fd_);
    fd_ = -1;
    if (child_ < 0) return true;
    int status = 0;
    if (!waitForChild(timeout(), status)) return refuse("Device timeout");
    // The spooler said no: no such printer, no scheduler, a queue that rejects jobs.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return refuse("Device fault");
    return true;
  }

  std::string condition() const override { return condition_; }

 private:
  Clock::duration timeout() const {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(settings_.timeoutSeconds));
  }

  bool startJob() {
    std::vector<std::string> args;
    if (std::string lp = findOnPath("lp"); !lp.empty()) {
      args = {lp, "-o", "raw"};
      if (!settings_.destination.empty()) args.insert(args.end(), {"-d", settings_.destination});
    } else if (std::string lpr = findOnPath("lpr"); !lpr.empty()) {
      args = {lpr, "-o", "raw"};
      if (!settings_.destination.empty()) args.insert(args.end(), {"-P", settings_.destination});
    }
    if (!args.empty()) return spawnSpooler(args);
    for (const std::string& device : settings_.devices) {
      fd_ = open(device.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC);
      if (fd_ >= 0) return true;
    }
    return false;
  }

  bool spawnSpooler(const std::vector<std::string>& args) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
    // lp announces the request id on its output, which nobody reads.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, pipeOnly;
    sigemptyset(&none);
    sigemptyset(&pipeOnly);
    sigaddset(&pipeOnly, SIGPIPE);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &pipeOnly);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int error = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    close(ends[0]);
    if (error != 0) {
      close(ends[1]);
      return false;
    }
    fcntl(ends[1], F_SETFL, O_NONBLOCK);
    fd_ = ends[1];
    child_ = pid;
    return true;
  }

  // Writes the buffered bytes; the printer may pause, but not for longer than the timeout.
  bool flush() {
    size_t done = 0;
    Clock::time_point deadline = Clock::now() + timeout();
    bool readyWithoutProgress = false;
    while (done < buffer_.size()) {
      const ssize_t n = writeWithoutSigpipe(fd_, buffer_.data() + done, buffer_.size() - done);
      if (n > 0) {
        done += size_t(n);
        deadline = Clock::now() + timeout();
        readyWithoutProgress = false;
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && errno == ENOSPC) return refuse("Out of paper");
      if (n == 0 || errno != EAGAIN) return refuse("Device fault");
      if (Clock::now() >= deadline) return refuse("Device timeout");
      // Some printer drivers always poll ready and still say "busy": do not spin on them.
      if (readyWithoutProgress) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      pollfd writable{fd_, POLLOUT, 0};
      readyWithoutProgress = poll(&writable, 1, 50) > 0;
    }
    buffer_.clear();
    return true;
  }

  // Waits for the spooler to end; false (and the child stopped) when it takes longer than allowed.
  bool waitForChild(Clock::duration allowed, int& status) {
    const Clock::time_point deadline = Clock::now() + allowed;
    for (;;) {
      const pid_t done = waitpid(child_, &status, WNOHANG);
      if (done == child_) break;
      if (done < 0 && errno != EINTR) {  // reaped elsewhere: its verdict is lost, the bytes went out
        status = 0;
        break;
      }
      if (Clock::now() >= deadline) {
        kill(child_, SIGKILL);
        while (waitpid(child_, &status, 0) < 0 && errno == EINTR) {
        }
        child_ = -1;
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    child_ = -1;
    return true;
  }

  // The job ends without printing: the spooler is stopped before it sees the end of its input.
  void abandon() {
    if (child_ > 0) kill(child_, SIGTERM);
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    buffer_.clear();
    int status = 0;
    if (child_ > 0) waitForChild(std::chrono::seconds(1), status);
  }

  bool refuse(const char* condition) {
    condition_ = condition;
    abandon();
    return false;
  }

  SpoolerSettings settings_;
  int fd_ = -1;       // the spooler's input or the device; -1 between jobs
  pid_t child_ = -1;  // the spooler of the current job
  std::vector<uint8_t> buffer_;
  std::string condition_ = "Device fault";
};

}  // namespace

std::unique_ptr<PrinterSink> makeSpoolerSink() { return makeSpoolerSink(SpoolerSettings{}); }

std::unique_ptr<PrinterSink> makeSpoolerSink(const SpoolerSettings& settings) {
  return std::make_unique<SpoolerSink>(settings);
}
