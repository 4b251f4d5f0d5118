/*
 * Builds the command line and environment for one run of the executable, waits for it and returns
 * its exit code and output. The display option decides between a headless run and a window with
 * software rendering and no audible sound.
 */
#include "tests/support/ScriptedRun.h"

#include <cstdlib>

#include "tests/support/ChildProcess.h"

namespace fs = std::filesystem;

namespace testsupport {

fs::path UiScriptFile(const std::string& name) {
  return fs::path(REDLINE_SOURCE_DIR) / "tests" / "ui_scripts" / name;
}

ScriptedRun RunUiScriptFile(TempDir& work, const fs::path& script, const std::string& data,
                            const ScriptedRunOptions& options) {
  std::vector<std::string> args = {RedlineExecutable().string(), "--quiet", "--frames", std::to_string(options.frames),
                                   "--data-dir", (work.path() / data).string(), "--ui-script",
                                   script.string()};
  args.insert(args.end(), options.extra.begin(), options.extra.end());
  std::vector<std::string> env = options.env;
  // Mode options go in right after the program path, ahead of the common ones; options.extra stays
  // last.
  if (options.display.empty()) {
    args.insert(args.begin() + 1, "--headless");
  } else {
    args.insert(args.begin() + 1, {"--windowed", "640x360"});
    const fs::path audio = work.WriteFile("alsoft.conf", "drivers = null\n");
    const char* asan = std::getenv("ASAN_OPTIONS");
    // Inherited sanitizer options are kept in front: "a=1" becomes "a=1:detect_leaks=0".
    env.insert(env.end(), {"DISPLAY=" + options.display, "LIBGL_ALWAYS_SOFTWARE=1", "ALSOFT_CONF=" + audio.string(),
                           // X and Mesa keep memory to the end of the process.
                           std::string("ASAN_OPTIONS=") + (asan ? std::string(asan) + ":" : "") + "detect_leaks=0"});
  }
  // Named after `data`, so runs with different data names can share `work` without mixing logs.
  const fs::path logs = work.path() / ("logs-" + data);
  fs::create_directories(logs);
  ChildProcess p(args, env, logs);
  const int code = p.Wait(240);
  return {code, p.Stdout(), p.Stderr()};
}

}  // namespace testsupport
