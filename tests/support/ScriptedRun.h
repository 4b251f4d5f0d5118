#pragma once
// One run of the built executable on a step file of tests/ui_scripts, as a
// checker runs it from outside: headless, or windowed on a virtual display,
// each in its own data folder under `work`.
//
//   testsupport::ScriptedRun run = testsupport::RunUiScript(work_, "ticket_unlock.txt", "ticket");
//   EXPECT_TRUE(run.has("pref: FreeBike=0\n")) << run.out;
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/TempDir.h"

namespace testsupport {

struct ScriptedRun {
  int exitCode = -1;
  std::string out;
  std::string err;
  bool has(const std::string& text) const { return out.find(text) != std::string::npos; }
};

struct ScriptedRunOptions {
  std::vector<std::string> extra;  // further options ("--race", "oneway")
  std::vector<std::string> env;
  std::string display;             // windowed (640x360) on this display; headless when empty
  int frames = 3000;               // the run's bound
};

inline ScriptedRunOptions RunWith(std::vector<std::string> extra, std::vector<std::string> env = {},
                                  std::string display = "") {
  ScriptedRunOptions options;
  options.extra = std::move(extra);
  options.env = std::move(env);
  options.display = std::move(display);
  return options;
}

// The step file runs from where it is; `script` is its full path.
ScriptedRun RunUiScriptFile(TempDir& work, const std::filesystem::path& script, const std::string& data,
                            const ScriptedRunOptions& options = {});

// tests/ui_scripts/NAME of the source tree.
std::filesystem::path UiScriptFile(const std::string& name);

inline ScriptedRun RunUiScript(TempDir& work, const std::string& script, const std::string& data,
                               const ScriptedRunOptions& options = {}) {
  return RunUiScriptFile(work, UiScriptFile(script), data, options);
}

}  // namespace testsupport
