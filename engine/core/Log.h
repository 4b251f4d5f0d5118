#pragma once
// The engine's debug log. Every line is plain text that begins with whatever
// prefix the caller writes ("WyqAnalytics StartSession - UserId: ..."). Lines
// go to stderr unless a sink is installed; tests install a capture. A log
// file, once opened, receives every line whatever the stderr level.
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Debug {
 public:
  static void Log(std::string_view text);
  static void LogWarning(std::string_view text);
  static void LogError(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  // A sink receives every line; returns an id for RemoveSink. Sinks are
  // called under a lock, from whichever thread logged.
  using Sink = std::function<void(const LogLine&)>;
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  // When false (the default while any sink is installed) lines are not also
  // written to stderr.
  static void SetEchoToStderr(bool echo);
  // Lowest level written to stderr (the runner picks it from --quiet and
  // --verbose).
  static void SetStderrLevel(LogLevel level);

  // Writes every line from now on to `file` too, each line flushed as it is
  // written. A file already there is kept as `<file>.1` (replacing the
  // previous one). False, with a warning, when the file cannot be opened; the
  // log then goes on without it.
  static bool OpenFile(const std::filesystem::path& file);
  static void CloseFile();
};

// Collects log lines while alive; for tests.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogLine> lines() const;
  // True when some captured line contains `needle` (at `level`, if given).
  bool contains(std::string_view needle) const;
  bool contains(LogLevel level, std::string_view needle) const;
  int count(std::string_view needle) const;
  void clear();

 private:
  mutable std::mutex mutex_;
  std::vector<LogLine> lines_;
  int id_;
};

}  // namespace engine
