// SPDX-License-Identifier: GPL-3.0-or-later
// A CUPS scheduler of a test's own (tests/support/private-cups.sh) in a fresh folder under
// $TMPDIR, started by start() and stopped with the object, also should the test process die.
// Meanwhile every libcups client of the process and the programs it starts (lpadmin, lpstat)
// reach it through CUPS_SERVER, and anyone may add queues to it.
#pragma once

#include <cups/cups.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/wait.h"

class PrivateCups {
 public:
  PrivateCups() = default;
  PrivateCups(const PrivateCups&) = delete;
  PrivateCups& operator=(const PrivateCups&) = delete;

  // Starts the scheduler and waits until it answers: "" then, else why it could not.
  std::string start() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/zinnaby-cups-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) return "cannot make a folder for the scheduler from " + pattern;
    dir_ = pattern;
    std::string problem;
    for (int attempt = 0; attempt < 3; ++attempt)  // another program may take the chosen port first
      if ((problem = launch()).empty()) break;
    if (!problem.empty()) return problem;
    for (const char* name : {"CUPS_SERVER", "IPP_PORT"})
      if (const char* value = std::getenv(name)) saved_.emplace_back(name, value);
    setenv("CUPS_SERVER", server().c_str(), 1);
    setenv("IPP_PORT", std::to_string(std::atoi(read("port").c_str())).c_str(), 1);
    cupsSetServer(nullptr);  // libcups keeps the server it read first: this thread reads it again
    answering_ = true;
    return "";
  }

  ~PrivateCups() {
    if (answering_) {
      unsetenv("CUPS_SERVER");
      unsetenv("IPP_PORT");
      for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
      cupsSetServer(nullptr);
    }
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      if (!Exited(pid_, HangLimit)) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
      }
    }
    if (!dir_.empty()) {
      std::error_code ignored;
      std::filesystem::remove_all(dir_, ignored);
    }
  }

  std::string server() const { return (dir_ / "cups.sock").string(); }
  // The scheduler's own words so far, for a failure message.
  std::string log() const { return read("logs/start") + read("logs/error_log"); }

 private:
  std::string read(const char* name) const {
    std::ifstream in(dir_ / name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // True once the process has ended (and is reaped), waiting at most `limit`.
  static bool Exited(pid_t pid, std::chrono::steady_clock::duration limit) {
    return WaitUntil([pid] { return waitpid(pid, nullptr, WNOHANG) == pid; }, limit);
  }

  // Runs the script, which becomes cupsd; "" once the scheduler accepts connections on its socket.
  std::string launch() {
    // The script lies beside this header.
    const std::string script = (std::filesystem::path(__FILE__).parent_path() / "private-cups.sh").string();
    const std::string dir = dir_.string(), output = dir + "/logs/start";
    std::filesystem::create_directory(dir_ / "logs");
    const char* argv[] = {script.c_str(), dir.c_str(), nullptr};
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGTERM);  // the scheduler ends with the test, however it ends
      if (getppid() != parent) _exit(1);
      const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(out, STDOUT_FILENO);
      dup2(out, STDERR_FILENO);
      execv(script.c_str(), const_cast<char**>(argv));
      _exit(127);
    }
    if (pid_ < 0) return "cannot start " + script;
    bool ended = false;
    const bool answered = WaitUntil([&] {
      ended = waitpid(pid_, nullptr, WNOHANG) == pid_;
      return ended || Answers();
    });
    if (answered && !ended) return "";
    if (ended) {
      pid_ = -1;
      return "the scheduler ended as it started:\n" + log();
    }
    return "the scheduler did not answer on " + server() + " within a minute:\n" + log();
  }

  bool Answers() const {
    const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    server().copy(address.sun_path, sizeof address.sun_path - 1);
    const bool connected = connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return connected;
  }

  std::filesystem::path dir_;
  pid_t pid_ = -1;
  bool answering_ = false;                                  // started, with the settings pointing to it
  std::vector<std::pair<std::string, std::string>> saved_;  // the settings it replaced
};
