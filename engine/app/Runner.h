#pragma once
// The frame loop and the runners of the `redline` executable.
//   redline                      the windowed game; without a display or an
//                                OpenGL 3.3 context it says so (and how to run
//                                headless) and exits 1
//   redline --headless           the same game without a window, audio or wall
//                                clock: a virtual clock advances 1/60 s a frame
//   redline --screenshot F --frames N
//                                renders N frames in the window (on the virtual
//                                clock, so the picture does not depend on the
//                                machine's speed), writes the last one to F and
//                                exits; 1 when the picture was not written
// The whole log goes to redline.log in the data folder (the previous run's
// kept as redline.log.1); the terminal shows warnings and errors, all lines
// with --verbose, errors only with --quiet. SIGTERM, SIGINT and SIGHUP stop
// the run as closing the window does.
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
  bool version = false;
  bool headless = false;
  int frames = -1;        // stop after this many frames
  double seconds = -1.0;  // stop after this much virtual (headless) time
  std::string dataDir;
  std::string scene;  // start in this scene instead of the first one
  bool quiet = false;    // errors only on the terminal
  bool verbose = false;  // every log line on the terminal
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

// What an extension may decide about a run it drives itself (a scripted
// run), set from its OnWorldCreated hook.
struct RunControl {
  std::string firstScene;  // start here instead of the first registered scene
  bool endsItself = false; // a headless run without limits does not keep to real time
  int exitCode = 0;        // answered by RunGame when the run ends normally
};

class RunnerExtensions {
 public:
  static void AddOption(RunnerOption option);
  static RunControl& Control();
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
