#pragma once
// The frame loop and the runners of the `redline` executable.
//   redline                      the windowed game (headless, with one log line,
//                                when no display opens)
//   redline --headless           the same game without a window, audio or wall
//                                clock: a virtual clock advances 1/60 s a frame
//   redline --screenshot F --frames N
//                                renders N frames (on the virtual clock, so the
//                                picture does not depend on the machine's
//                                speed), writes the last one to F and exits
// Options are listed by --help. Game code can add options and start-up work
// through RunnerExtensions before RunGame is called (static registration).
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class World;

struct RunOptions {
  bool help = false;
  bool headless = false;
  int frames = -1;        // stop after this many frames
  double seconds = -1.0;  // stop after this much virtual (headless) time
  std::string dataDir;
  std::string scene;  // start in this scene instead of the first one
  bool quiet = false;
  int windowWidth = 1280;
  int windowHeight = 720;
  bool fullscreen = false;
  std::string screenshot;  // PNG of the last frame, then exit
  // Options registered by extensions, by name, with their values.
  std::vector<std::pair<std::string, std::string>> extra;
};

struct RunnerOption {
  std::string name;  // "--trace-startup"
  bool takesValue;
  std::string help;
};

class RunnerExtensions {
 public:
  static void AddOption(RunnerOption option);
  // Lines the game adds to --help after the options (its controls, say);
  // `text` ends with a newline.
  static void AddHelpText(std::string text);
  // Called once the world exists and before the first scene loads.
  static void OnWorldCreated(std::function<void(World&, const RunOptions&)> fn);
  static const std::vector<RunnerOption>& options();
  static const std::vector<std::string>& helpTexts();
  static void runWorldCreated(World& world, const RunOptions& options);
};

// Parses the command line; answers nullopt and sets `error` on bad input.
std::optional<RunOptions> ParseRunOptions(const std::vector<std::string>& args, std::string& error);
std::string RunnerHelpText();
// The value of an extension option, if given.
std::optional<std::string> ExtraOption(const RunOptions& options, const std::string& name);

// Runs the game; answers the process exit code.
int RunGame(int argc, char** argv);

}  // namespace engine
