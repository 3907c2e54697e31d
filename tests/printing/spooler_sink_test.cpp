// The desktop's printer sink against stand-in spoolers on a private PATH: one raw job per print,
// lpr when there is no lp, a device when there is neither, and the conditions of a refusal.
#include "platform/spooler_sink.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/machine_fixture.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string EveryByte(size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = char(i * 7 % 256);
  return bytes;
}

bool Send(PrinterSink& sink, const std::string& bytes) {
  return sink.send(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

class SpoolerSinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zinnaby-spooler-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    fs::create_directory(dir / "bin");
    const char* path = std::getenv("PATH");
    savedPath = path != nullptr ? path : "";
    setenv("PATH", (dir / "bin").c_str(), 1);
  }
  void TearDown() override {
    setenv("PATH", savedPath.c_str(), 1);
    fs::remove_all(dir);
  }

  // A stand-in spooler: a script that records its arguments, then runs `body` on its input.
  void program(const std::string& name, const std::string& body) {
    const fs::path file = dir / "bin" / name;
    std::ofstream(file) << "#!/bin/sh\nPATH=/usr/bin:/bin\n"
                        << "n=$(($(cat " << dir / "count"
                        << " 2>/dev/null || echo 0) + 1))\n"
                        << "echo $n > " << dir / "count"
                        << "\n"
                        << "echo \"$@\" > " << dir << "/args$n\n"
                        << body << "\n";
    chmod(file.c_str(), 0755);
  }
  // A spooler that keeps each job in job1, job2, ...
  void keepingSpooler(const std::string& name) { program(name, "cat > " + dir.string() + "/job$n"); }

  std::string job(int n) const { return ReadFile(dir / ("job" + std::to_string(n))); }
  std::string args(int n) const { return ReadFile(dir / ("args" + std::to_string(n))); }
  bool started(int n) const { return fs::exists(dir / ("args" + std::to_string(n))); }

  fs::path dir;
  std::string savedPath;
};

TEST_F(SpoolerSinkTest, EachPrintIsOneRawJobForLp) {
  keepingSpooler("lp");
  keepingSpooler("lpr");  // lp comes first
  const std::string first = EveryByte(10000), second = "\x1b@\r\n";
  auto sink = makeSpoolerSink(SpoolerSettings{"zinnaby-queue"});
  EXPECT_TRUE(sink->finishJob({}));  // no print yet: no job
  EXPECT_FALSE(started(1));
  ASSERT_TRUE(Send(*sink, first.substr(0, 1)));
  ASSERT_TRUE(Send(*sink, first.substr(1, 5000)));
  ASSERT_TRUE(Send(*sink, first.substr(5001)));
  EXPECT_TRUE(sink->finishJob({}));
  ASSERT_TRUE(Send(*sink, second));
  EXPECT_TRUE(sink->finishJob({}));
  EXPECT_EQ(job(1), first);
  EXPECT_EQ(job(2), second);
  EXPECT_EQ(args(1), "-o raw -d zinnaby-queue\n");
  EXPECT_FALSE(started(3));

  auto byDefault = makeSpoolerSink();  // lp finds the default printer, PRINTER or LPDEST itself
  ASSERT_TRUE(Send(*byDefault, second));
  EXPECT_TRUE(byDefault->finishJob({}));
  EXPECT_EQ(args(3), "-o raw\n");
}

TEST_F(SpoolerSinkTest, LprWhenThereIsNoLp) {
  keepingSpooler("lpr");
  auto sink = makeSpoolerSink(SpoolerSettings{"zinnaby-queue"});
  ASSERT_TRUE(Send(*sink, "abc"));
  EXPECT_TRUE(sink->finishJob({}));
  EXPECT_EQ(job(1), "abc");
  EXPECT_EQ(args(1), "-o raw -P zinnaby-queue\n");
}

TEST_F(SpoolerSinkTest, TheFirstDeviceThatOpensWhenThereIsNoSpooler) {
  const fs::path device = dir / "lp0";
  std::ofstream(device).close();
  SpoolerSettings settings;
  settings.devices = {(dir / "usb" / "lp0").string(), device.string()};
  auto sink = makeSpoolerSink(settings);
  ASSERT_TRUE(Send(*sink, "one"));
  EXPECT_TRUE(sink->finishJob({}));
  ASSERT_TRUE(Send(*sink, "two"));
  EXPECT_TRUE(sink->finishJob({}));
  EXPECT_EQ(ReadFile(device), "onetwo");
}

TEST_F(SpoolerSinkTest, RefusalsNameTheCondition) {
  const std::string nothing = "none";
  const struct {
    const char* what;
    std::string spooler;  // the stand-in lp's body; "none" for no spooler at all
    std::string device;
    bool sendTakes;  // the bytes are taken, and the refusal comes at the end of the job
    const char* condition;
  } cases[] = {
      {"spooler refuses the job", "cat > /dev/null; exit 1", "", true, "Device fault"},
      {"spooler ends before reading", "exit 0", "", false, "Device fault"},
      {"spooler stops reading", "exec sleep 30", "", false, "Device timeout"},
      {"device out of paper", nothing, "/dev/full", false, "Out of paper"},
      {"no spooler and no device", nothing, "/nonexistent/lp0", false, "Device fault"},
  };
  for (const auto& c : cases) {
    fs::remove_all(dir / "bin");
    fs::create_directory(dir / "bin");
    if (c.spooler != nothing) program("lp", c.spooler);
    SpoolerSettings settings;
    settings.devices = {c.device};
    settings.timeoutSeconds = 0.3;
    auto sink = makeSpoolerSink(settings);
    // More than a pipe holds: a closed pipe must come back as a refusal, not end the program.
    const bool took = Send(*sink, EveryByte(1 << 20));
    EXPECT_EQ(took, c.sendTakes) << c.what;
    if (took) {
      EXPECT_FALSE(sink->finishJob({})) << c.what;
    }
    EXPECT_EQ(sink->condition(), c.condition) << c.what;
  }
}

TEST_F(SpoolerSinkTest, AfterARefusalTheNextPrintIsAFreshJob) {
  program("lp", "if [ $n = 1 ]; then exec sleep 30; fi; cat > " + dir.string() + "/job$n");
  SpoolerSettings settings;
  settings.timeoutSeconds = 0.3;
  auto sink = makeSpoolerSink(settings);
  EXPECT_FALSE(Send(*sink, EveryByte(1 << 20)));
  EXPECT_EQ(sink->condition(), "Device timeout");
  ASSERT_TRUE(Send(*sink, "fresh"));
  EXPECT_TRUE(sink->finishJob({}));
  EXPECT_EQ(job(2), "fresh");
}

TEST_F(SpoolerSinkTest, AnUnfinishedPrintIsNeverSubmitted) {
  program("lp", "cat > /dev/null && echo submitted > " + dir.string() + "/submitted");
  {
    auto sink = makeSpoolerSink();
    ASSERT_TRUE(Send(*sink, EveryByte(100000)));  // more than a pipe holds: the spooler is reading
  }                                               // the program ends in the middle of a print
  EXPECT_TRUE(started(1));
  EXPECT_FALSE(fs::exists(dir / "submitted"));
}
