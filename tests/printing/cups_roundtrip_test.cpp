// A LaserJet print through a real CUPS queue: a raw queue whose device is a socket this test
// listens on receives the job byte for byte. Skipped when no CUPS scheduler is running.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <vector>

#include "platform/spooler_sink.h"
#include "tests/printing/print_fixture.h"

extern char** environ;

namespace {

// Runs a program found on PATH, no shell between; its output (both streams) and whether it exited 0.
bool RunProgram(const std::vector<std::string>& args, std::string& output) {
  int ends[2];
  if (pipe(ends) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, ends[0]);
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid;
  const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(ends[1]);
  output.clear();
  char chunk[512];
  for (ssize_t n; error == 0 && (n = read(ends[0], chunk, sizeof chunk)) > 0;) output.append(chunk, size_t(n));
  close(ends[0]);
  if (error != 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool SchedulerRunning() {
  std::string output;
  RunProgram({"lpstat", "-r"}, output);
  return output.find("scheduler is running") != std::string::npos;
}

// Everything one connection to the socket delivers, waiting at most `limit` for it to begin and end.
std::string Receive(int listener, std::chrono::seconds limit, std::string& problem) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  auto left = [&] {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return int(std::max<int64_t>(0, ms.count()));
  };
  pollfd waiting{listener, POLLIN, 0};
  const int connection = poll(&waiting, 1, left()) > 0 ? accept(listener, nullptr, nullptr) : -1;
  if (connection < 0) {
    problem = "CUPS never delivered the job";
    return "";
  }
  std::string received;
  char chunk[4096];
  for (;;) {
    pollfd readable{connection, POLLIN, 0};
    if (poll(&readable, 1, left()) <= 0) {
      problem = "the job did not end in time";
      break;
    }
    const ssize_t n = read(connection, chunk, sizeof chunk);
    if (n <= 0) break;
    received.append(chunk, size_t(n));
  }
  close(connection);
  return received;
}

}  // namespace

class CupsRoundTrip : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    if (!SchedulerRunning())
      GTEST_SKIP() << "no CUPS scheduler is running (lpstat -r): start cupsd to print through a real queue";
    listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(listen(listener, 1), 0);
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size), 0);
    queue = "zinnaby-roundtrip-" + std::to_string(getpid());
    const std::string device = "socket://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    std::string output;
    added = RunProgram({"lpadmin", "-p", queue, "-E", "-v", device, "-m", "raw"}, output);
    if (!added && output.find("Forbidden") != std::string::npos)
      GTEST_SKIP() << "CUPS does not let this user add a queue (lpadmin: Forbidden): run as root or in group lpadmin";
    ASSERT_TRUE(added) << "lpadmin could not add the queue: " << output;
  }

  void TearDown() override {
    std::string output;
    if (added) {
      EXPECT_TRUE(RunProgram({"lpadmin", "-x", queue}, output)) << output;
    }
    if (listener >= 0) close(listener);
    PrintTest::TearDown();
  }

  int listener = -1;
  std::string queue;
  bool added = false;
};

TEST_F(CupsRoundTrip, ALaserJetPrintArrivesByteForByte) {
  paintColouredPicture();
  const std::string expected = printWith(print_test::OneKey);
  ASSERT_EQ(expected.size(), 32190u);
  auto spooler = makeSpoolerSink(SpoolerSettings{queue});
  headless().usePrinter(*spooler);
  const double start = headless().now();
  pressAfter(0.05, print_test::OneKey);
  pressAfter(10, print_test::XKey);  // closes the fault box, if the spooler refused the job
  printFromPanel();
  ASSERT_LT(headless().now() - start, 10) << "the spooler refused the job";
  std::string problem;
  const std::string received = Receive(listener, std::chrono::seconds(30), problem);
  EXPECT_EQ(problem, "");
  EXPECT_EQ(received.size(), expected.size());
  EXPECT_TRUE(received == expected) << "the job arrived changed";
}
