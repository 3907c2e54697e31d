// SPDX-License-Identifier: GPL-3.0-or-later
// The voice's process, seen from the program: started at the first request, fed one request at a
// time on a socket of its own, and ended with the voice. A request waits for its answer at most
// a few seconds, so a voice that hangs holds the program no longer than one that crashes.
#include "platform/voice/espeak_voice.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/translation.h"
#include "platform/voice/voice_requests.h"

extern char** environ;

namespace fs = std::filesystem;

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;
// A word takes about a millisecond, the process's start some tens; an answer this late is a hang.
constexpr auto Patience = std::chrono::seconds(3);
constexpr int MostStarts = 2;  // the first process and one more

// The voice's program: installed in the program's own folder of helpers, else, for a program of
// the build (a test, a benchmark, a build tool), the build's.
std::string voiceProgram() {
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  const fs::path installed = (self.parent_path() / ZINNABY_INSTALLED_VOICE).lexically_normal();
  if (!self.empty() && access(installed.c_str(), X_OK) == 0) return installed.string();
  if (self.string().rfind(ZINNABY_BUILD_FOLDER "/", 0) == 0) return ZINNABY_BUILT_VOICE;
  return installed.string();
}

// The rest of an answer line that starts with this word.
std::optional<std::string> after(const std::string& line, const char* word) {
  const std::string start = std::string(word) + " ";
  if (line.rfind(start, 0) != 0) return std::nullopt;
  return line.substr(start.size());
}

// TRANSLATORS: on the terminal; %s is the system's reason, in its own words.
std::string cannotStart(const std::string& why) { return translated("the voice cannot start (%s)", {why}); }

std::string request(const char* word, std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  std::replace(text.begin(), text.end(), '\r', ' ');
  return std::string(word) + " " + text + "\n";
}

}  // namespace

EspeakVoice::~EspeakVoice() { endProcess(); }

bool EspeakVoice::choose(const std::string& language, std::string& problem) {
  if (rate_ > 0 && language == chosen_ && givenUp_.empty()) return true;
  std::string answer;
  if (!ask(request(VoiceRequest::Choose, language), answer, nullptr, problem)) return false;
  if (const auto rate = after(answer, VoiceAnswer::Rate)) {
    rate_ = std::atoi(rate->c_str());
    chosen_ = language;
    return rate_ > 0;
  }
  problem = after(answer, VoiceAnswer::NoVoice).value_or(answer);
  return false;
}

std::vector<int16_t> EspeakVoice::speak(const std::string& text, bool letterName, std::string& problem) {
  std::vector<int16_t> samples;
  std::string answer;
  const char* asked = letterName ? VoiceRequest::SayLetter : VoiceRequest::Say;
  if (rate_ > 0 && !text.empty()) ask(request(asked, text), answer, &samples, problem);
  return samples;
}

std::string EspeakVoice::phonemes(const std::string& text, bool letterName, std::string& problem) {
  std::string answer;
  const char* asked = letterName ? VoiceRequest::LetterPhonemes : VoiceRequest::Phonemes;
  if (rate_ <= 0 || !ask(request(asked, text), answer, nullptr, problem)) return "";
  return after(answer, VoiceAnswer::Phonemes).value_or("");
}

bool EspeakVoice::ask(const std::string& line, std::string& answer, std::vector<int16_t>* samples,
                      std::string& problem) {
  for (;;) {
    if (pid_ < 0) {
      if (!startProcess(problem)) return false;
      std::string rate;
      if (!chosen_.empty() && !askRunning(request(VoiceRequest::Choose, chosen_), rate, nullptr)) {
        endProcess();
        continue;
      }
    }
    if (askRunning(line, answer, samples)) return true;
    endProcess();  // it crashed or hung on this request: the next process gets it once more
  }
}

bool EspeakVoice::askRunning(const std::string& line, std::string& answer, std::vector<int16_t>* samples) {
  answerBy_ = Clock::now() + Patience;
  if (!send(line) || !receiveLine(answer)) return false;
  if (samples == nullptr) return true;
  const auto count = after(answer, VoiceAnswer::Samples);
  if (!count) return false;
  const size_t bytes = std::strtoul(count->c_str(), nullptr, 10) * sizeof(int16_t);
  if (!receive(bytes)) return false;
  samples->resize(bytes / sizeof(int16_t));
  if (bytes > 0) std::memcpy(samples->data(), buffer_.data(), bytes);
  buffer_.erase(0, bytes);
  return true;
}

// Changed: espeak-ng ran inside the program, and damaged voice data crashed it at the first word.
// The voice's process has a process group of its own, so a Ctrl+C on the terminal reaches only
// the program, which then ends it; its messages about its data go nowhere (the program says one
// line when it gives the voice up).
bool EspeakVoice::startProcess(std::string& problem) {
  if (givenUp_.empty() && starts_ == MostStarts)
    // TRANSLATORS: on the terminal, for a parent; espeak-ng-data is the name of a package.
    givenUp_ = translated("espeak-ng stopped twice: its data may be damaged (reinstall espeak-ng-data)");
  if (!givenUp_.empty()) {
    problem = givenUp_;
    return false;
  }
  ++starts_;
  const std::string program = voiceProgram();
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
    problem = cannotStart(std::strerror(errno));
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  for (int signal : {SIGPIPE, SIGHUP, SIGINT, SIGQUIT, SIGTERM}) sigaddset(&defaults, signal);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  const int failed = posix_spawn(&pid_, program.c_str(), &actions, &attributes, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  close(ends[1]);
  if (failed != 0) {
    close(ends[0]);
    pid_ = -1;
    givenUp_ = cannotStart(program + ": " + std::strerror(failed));
    problem = givenUp_;
    return false;
  }
  socket_ = ends[0];
  buffer_.clear();
  return true;
}

// A process that stopped is reaped; one that still runs (it hung, or the voice ends) is killed:
// it holds nothing that needs saving.
void EspeakVoice::endProcess() {
  if (pid_ < 0) return;
  close(socket_);
  kill(pid_, SIGKILL);
  while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
  socket_ = -1;
  buffer_.clear();
}

bool EspeakVoice::send(const std::string& line) {
  for (size_t sent = 0; sent < line.size();) {
    const ssize_t n = ::send(socket_, line.data() + sent, line.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    sent += size_t(n);
  }
  return true;
}

bool EspeakVoice::receiveLine(std::string& line) {
  size_t end;
  while ((end = buffer_.find('\n')) == std::string::npos)
    if (!receive(buffer_.size() + 1)) return false;
  line = buffer_.substr(0, end);
  buffer_.erase(0, end + 1);
  return true;
}

// Until the buffer holds this many bytes; false when the process ends or the patience is over.
bool EspeakVoice::receive(size_t bytes) {
  char chunk[65536];
  while (buffer_.size() < bytes) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(answerBy_ - Clock::now()).count();
    if (left <= 0) return false;
    pollfd ready{socket_, POLLIN, 0};
    const int polled = poll(&ready, 1, int(left));
    if (polled < 0 && errno != EINTR) return false;
    if (polled <= 0) continue;
    const ssize_t n = read(socket_, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    buffer_.append(chunk, size_t(n));
  }
  return true;
}

}  // namespace platform
