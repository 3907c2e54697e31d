// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop printer on its own: stand-in spoolers on a private PATH, no CUPS scheduler unless
// a test asks for the real one, no printer device, and deliveries awaited in real time.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>

#include "platform/desktop/desktop_printer.h"
#include "tests/support/wait.h"

// The tests drive the machine: its names come without platform::.
using namespace platform;

namespace sink_test {

namespace fs = std::filesystem;

inline std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::string EveryByte(size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = char(i * 7 % 256);
  return bytes;
}

inline bool Send(PrinterSink& sink, const std::string& bytes) {
  return sink.send(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

inline PrintJob Finished(bool finished = true) {
  PrintJob job;
  job.finished = finished;
  return job;
}

// Waits until the sink has delivered or refused what it was handed; false after `limit`.
inline bool Delivered(PrinterSink& sink, std::chrono::steady_clock::duration limit = HangLimit) {
  return WaitUntil([&] { return !sink.jobOnItsWay(); }, limit);
}

// One print handed over and delivered: its refusal, if any.
inline std::optional<PrinterFault> Print(PrinterSink& sink, const std::string& bytes,
                                         const PrintJob& job = Finished()) {
  EXPECT_TRUE(Send(sink, bytes));
  EXPECT_TRUE(sink.finishJob(job));
  EXPECT_TRUE(Delivered(sink));
  return sink.laterRefusal();
}

// The process whose id is in the file is gone (a zombie counts as gone), or goes.
inline bool Ended(const fs::path& pidFile) {
  const pid_t pid = std::atoi(ReadFile(pidFile).c_str());
  return pid > 0 && WaitUntil([pid] {
           const std::string stat = ReadFile("/proc/" + std::to_string(pid) + "/stat");
           return stat.empty() || stat.find(") Z") != std::string::npos;
         });
}

// The desktop printer, with the test told the moment a print is handed over to it.
class WatchedPrinter : public PrinterSink {
 public:
  WatchedPrinter(std::unique_ptr<PrinterSink> sink, std::function<void()> handedOver)
      : sink_(std::move(sink)), handedOver_(std::move(handedOver)) {}
  bool send(const uint8_t* data, size_t size) override { return sink_->send(data, size); }
  bool finishJob(const PrintJob& job) override {
    const bool taken = sink_->finishJob(job);
    handedOver_();
    return taken;
  }
  bool jobOnItsWay() override { return sink_->jobOnItsWay(); }
  std::optional<PrinterFault> laterRefusal() override { return sink_->laterRefusal(); }
  std::string delivered() override { return sink_->delivered(); }
  std::string condition() const override { return sink_->condition(); }
  PrinterFault refusal() const override { return sink_->refusal(); }

 private:
  std::unique_ptr<PrinterSink> sink_;
  std::function<void()> handedOver_;
};

}  // namespace sink_test

// Stand-in spoolers on a private PATH, a dead CUPS scheduler, no device; begin() and end() frame a test.
class StandInPrinting {
 public:
  void begin() {
    char pattern[] = "/tmp/zinnaby-spooler-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    sink_test::fs::create_directory(dir / "bin");
    Save("PATH", (dir / "bin").string());
    // A scheduler's socket that nobody listens on any more: the fallback, unless a test says otherwise.
    const std::string socketPath = (dir / "no-scheduler.sock").string();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
    const int dead = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(bind(dead, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << socketPath;
    close(dead);
    Save("CUPS_SERVER", socketPath);
    Save("PRINTER", "");
    Save("LPDEST", "");
    settings.devices = {};
  }
  void end() {
    for (const auto& [name, value] : saved) {
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
    sink_test::fs::remove_all(dir);
  }

  // Sets an environment variable for this test ("" unsets it).
  void Save(const std::string& name, const std::string& value) {
    if (!saved.count(name)) {
      const char* old = std::getenv(name.c_str());
      saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value.empty())
      unsetenv(name.c_str());
    else
      setenv(name.c_str(), value.c_str(), 1);
  }

  // A stand-in spooler: a script that records its arguments and its process id, then runs
  // `body` on its input.
  void Program(const std::string& name, const std::string& body) {
    const sink_test::fs::path file = dir / "bin" / name;
    const std::string count = (dir / "count").string();
    std::ofstream(file) << "#!/bin/sh\nPATH=/usr/bin:/bin\n"
                        << "n=$(($(cat " << count << " 2>/dev/null || echo 0) + 1))\n"
                        << "echo $n > " << count << "\n"
                        << "echo \"$@\" > " << dir.string() << "/args$n\n"
                        << "echo $$ > " << dir.string() << "/pid$n\n"
                        << body << "\n";
    chmod(file.c_str(), 0755);
  }
  // A spooler that keeps each job in job1, job2, ...
  void KeepingSpooler(const std::string& name) { Program(name, "cat > " + dir.string() + "/job$n"); }

  std::string Job(int n) const { return sink_test::ReadFile(dir / ("job" + std::to_string(n))); }
  std::string Args(int n) const { return sink_test::ReadFile(dir / ("args" + std::to_string(n))); }
  bool Started(int n) const { return sink_test::fs::exists(dir / ("args" + std::to_string(n))); }

  sink_test::fs::path dir;
  DesktopPrinterSettings settings;
  std::map<std::string, std::optional<std::string>> saved;
};

class SinkTest : public ::testing::Test, public StandInPrinting {
 protected:
  void SetUp() override { begin(); }
  void TearDown() override { end(); }
};
