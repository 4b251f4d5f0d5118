#pragma once
// Running the built `redline` (or any program) from outside, as a player or
// a launcher would: its exit status, what it printed, signals sent to it.
//
//   testsupport::ChildProcess p({RedlineExecutable().string(), "--version"}, {}, dir.path());
//   EXPECT_EQ(p.Wait(30), 0);
//   EXPECT_EQ(p.Stdout(), "redline 1.0.0\n");
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// The executable in the build tree next to the tests (REDLINE_EXECUTABLE
// overrides it).
std::filesystem::path RedlineExecutable();
// The program found on PATH, or empty.
std::filesystem::path FindProgram(const std::string& name);

class ChildProcess {
 public:
  // Starts args[0] with the inherited environment, where each "NAME=value"
  // of `env` replaces NAME ("NAME=" sets it empty). Standard output and
  // error go to files in `outputDir`.
  ChildProcess(const std::vector<std::string>& args, const std::vector<std::string>& env,
               const std::filesystem::path& outputDir);
  // Kills the process if it still runs.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  void Signal(int signal) const;
  // Waits up to `seconds` of wall-clock time; answers the exit code, or -1
  // when it ended by a signal or had to be killed.
  int Wait(double seconds);
  // True once Wait has seen the process end.
  bool exited() const { return exited_; }

  std::string Stdout() const;
  std::string Stderr() const;

 private:
  pid_t pid_ = -1;
  bool exited_ = false;
  int code_ = -1;
  std::filesystem::path out_;
  std::filesystem::path err_;
};

// A private X server (Xvfb, with Mesa's software OpenGL) on a display
// number it picks itself; display() is empty, with the reason in error(),
// when it does not start.
class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  const std::string& display() const { return display_; }
  const std::string& error() const { return error_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
  std::string error_;
};

// The environment of the game in a window on `display`: Mesa's software
// OpenGL, silent but working sound (a sound configuration is written to
// `dir`) and no leak report of what X, D-Bus and Mesa keep to the end.
std::vector<std::string> WindowedEnvironment(const std::string& display, const std::filesystem::path& dir);

}  // namespace testsupport
