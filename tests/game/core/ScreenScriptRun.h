#pragma once
// One run of the game with a screen script of tests/ui_scripts, as a
// checker runs it: headless, or windowed on a virtual display, in its own
// data folder under `work`, with its output and exit code.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

namespace screenscripts {

struct Run {
  int exitCode;
  std::string out;
  std::string err;
  bool has(const std::string& text) const { return out.find(text) != std::string::npos; }
};

inline std::filesystem::path Script(const std::string& name) {
  return std::filesystem::path(REDLINE_SOURCE_DIR) / "tests" / "ui_scripts" / name;
}

// `frames` bounds the run; a display (from VirtualDisplay) makes it
// windowed at 640x360 with silent audio.
inline Run RunScript(const testsupport::TempDir& work, const std::string& script, const std::string& data,
                     std::vector<std::string> env, const std::string& display = "", int frames = 3000) {
  namespace fs = std::filesystem;
  std::vector<std::string> args = {testsupport::RedlineExecutable().string(), "--quiet", "--frames",
                                   std::to_string(frames), "--data-dir", (work.path() / data).string(),
                                   "--ui-script", Script(script).string()};
  if (display.empty()) {
    args.insert(args.begin() + 1, "--headless");
  } else {
    args.insert(args.begin() + 1, {"--windowed", "640x360"});
    const fs::path audio = work.WriteFile("alsoft.conf", "drivers = null\n");
    const char* asan = std::getenv("ASAN_OPTIONS");
    env.insert(env.end(), {"DISPLAY=" + display, "LIBGL_ALWAYS_SOFTWARE=1", "ALSOFT_CONF=" + audio.string(),
                           // X and Mesa keep memory to the end of the process.
                           std::string("ASAN_OPTIONS=") + (asan ? std::string(asan) + ":" : "") +
                               "detect_leaks=0"});
  }
  const fs::path logs = work.path() / ("logs-" + data);
  fs::create_directories(logs);
  testsupport::ChildProcess p(args, env, logs);
  const int code = p.Wait(240);
  return {code, p.Stdout(), p.Stderr()};
}

}  // namespace screenscripts
