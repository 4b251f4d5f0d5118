/*
 * Fans each log line out to the installed sinks, then to stderr if echo and level allow, then to
 * the open file. One static state holds all of this behind one mutex, which Write keeps for the
 * whole fan-out, so lines from two threads go out one after the other. LogCapture is a sink with
 * its own list and lock, registered for as long as it lives.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <system_error>

namespace engine {
namespace {

struct LogState {
  // Not recursive: a sink must not call back into Debug, since the logging thread already holds
  // this lock.
  std::mutex mutex;
  std::vector<std::pair<int, Debug::Sink>> sinks;
  int nextId = 1;
  bool echo = true;
  LogLevel stderrLevel = LogLevel::Info;
  std::FILE* file = nullptr;
};

LogState& state() {
  static LogState s;
  return s;
}

const char* levelTag(LogLevel level) {
  switch (level) {
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
    default: return "";
  }
}

}  // namespace

void Debug::Log(std::string_view text) { Write(LogLevel::Info, text); }
void Debug::LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogLevel::Error, text); }

void Debug::Write(LogLevel level, std::string_view text) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  LogLine line{level, std::string(text)};
  for (auto& [id, sink] : s.sinks) sink(line);
  // The view need not end in a null character, so its length is passed along for %.*s.
  const int length = static_cast<int>(text.size());
  if ((s.echo || s.sinks.empty()) && level >= s.stderrLevel)
    std::fprintf(stderr, "%s%.*s\n", levelTag(level), length, text.data());
  if (s.file) std::fprintf(s.file, "%s%.*s\n", levelTag(level), length, text.data());
}

int Debug::AddSink(Sink sink) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  int id = s.nextId++;
  s.sinks.emplace_back(id, std::move(sink));
  return id;
}

void Debug::RemoveSink(int id) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.sinks, [id](const auto& p) { return p.first == id; });
}

void Debug::SetEchoToStderr(bool echo) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  s.echo = echo;
}

void Debug::SetStderrLevel(LogLevel level) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  s.stderrLevel = level;
}

bool Debug::OpenFile(const std::filesystem::path& file) {
  // Closes the old log first, so reopening the same path moves a finished file aside: run.log
  // becomes run.log.1. The state lock is taken only at the end, because CloseFile and LogWarning
  // lock it themselves.
  CloseFile();
  std::error_code ec;
  if (std::filesystem::is_regular_file(file, ec)) {
    std::filesystem::path previous = file;
    previous += ".1";
    std::filesystem::rename(file, previous, ec);
  }
  std::FILE* f = std::fopen(file.c_str(), "w");
  if (!f) {
    LogWarning("Log: cannot write the log file " + file.string() + "; the log goes on without it");
    return false;
  }
  // Line-buffered, so the file holds everything up to a crash.
  std::setvbuf(f, nullptr, _IOLBF, 0);
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  s.file = f;
  return true;
}

void Debug::CloseFile() {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  if (s.file) std::fclose(s.file);
  s.file = nullptr;
}

LogCapture::LogCapture() {
  id_ = Debug::AddSink([this](const LogLine& line) {
    std::lock_guard lock(mutex_);
    lines_.push_back(line);
  });
}

// Removal waits for any Write in progress, so no sink call can touch the members once they are
// destroyed.
LogCapture::~LogCapture() { Debug::RemoveSink(id_); }

std::vector<LogLine> LogCapture::lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

bool LogCapture::contains(std::string_view needle) const { return count(needle) > 0; }

bool LogCapture::contains(LogLevel level, std::string_view needle) const {
  std::lock_guard lock(mutex_);
  for (const auto& l : lines_)
    if (l.level == level && l.text.find(needle) != std::string::npos) return true;
  return false;
}

// Counts lines, not occurrences: a line holding the needle twice adds one.
int LogCapture::count(std::string_view needle) const {
  std::lock_guard lock(mutex_);
  int n = 0;
  for (const auto& l : lines_)
    if (l.text.find(needle) != std::string::npos) ++n;
  return n;
}

void LogCapture::clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace engine
