/*
 * Turns the command line into a finished game run and a process exit code. RunGame parses the
 * options, claims the data folder, finds the assets, opens a window unless the run is headless,
 * builds the world and then steps it frame by frame until a quit, a stop signal or a limit ends
 * the loop. Extensions register options, help text and world hooks in lists that must be filled
 * before RunGame starts; their hooks then steer the run through one shared RunControl. The
 * start-up order matters: settings, data folder, log, assets, window and world each rely on what
 * came before.
 */
#include "engine/app/Runner.h"

#include <signal.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>

#include "engine/app/Application.h"
#include "engine/app/DesktopSession.h"
#include "engine/app/DesktopWindow.h"
#include "engine/app/StopSignals.h"
#include "engine/audio/AudioClipRegistry.h"
#include "engine/config/DataDir.h"
#include "engine/config/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderScene.h"
#include "engine/render/ScreenCapture.h"
#include "engine/resources/AssetsFolder.h"

namespace engine {
namespace {

// A static inside a function is built on first use, so registrations made by static initialisers
// in other source files find a live list whatever order they run in. The two lists below work the
// same way.
std::vector<RunnerOption>& extensionOptions() {
  static std::vector<RunnerOption> o;
  return o;
}

std::vector<std::string>& extensionHelp() {
  static std::vector<std::string> h;
  return h;
}

std::vector<std::function<void(World&, const RunOptions&)>>& worldCreated() {
  static std::vector<std::function<void(World&, const RunOptions&)>> f;
  return f;
}

// The whole string must be consumed, so "12x", "" and "+5" are refused, and so is a negative
// number. `out` may already hold a parsed value when the answer is false, so callers must drop it
// then.
bool parseInt(const std::string& s, int& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && out >= 0;
}

// std::stod throws on text that is not a number and on values out of range, hence the catch. The
// comparison with 0.0 also refuses NaN, since any comparison with NaN is false.
bool parseDouble(const std::string& s, double& out) {
  try {
    size_t used = 0;
    out = std::stod(s, &used);
    return used == s.size() && out >= 0.0;
  } catch (...) {
    return false;
  }
}

// "1280x720": both sides whole numbers from 1 to 16384.
bool parseSize(const std::string& s, int& width, int& height) {
  // For "1280x720" the separator is at index 4, leaving "1280" and "720". A missing side becomes
  // an empty string, which parseInt refuses. The outputs are written only after both sides pass,
  // so a bad size leaves the defaults alone.
  const size_t x = s.find_first_of("xX");
  if (x == std::string::npos) return false;
  int w = 0, h = 0;
  if (!parseInt(s.substr(0, x), w) || !parseInt(s.substr(x + 1), h)) return false;
  if (w < 1 || h < 1 || w > 16384 || h > 16384) return false;
  width = w;
  height = h;
  return true;
}

// Seconds of game time per frame on the virtual clock, used by headless and screenshot runs alike.
// 60 frames make one game second however long they take to compute.
constexpr float kHeadlessFrame = 1.0f / 60.0f;

LogLevel TerminalLevel(const RunOptions& opt) {
  if (opt.verbose) return LogLevel::Info;
  return opt.quiet ? LogLevel::Error : LogLevel::Warning;
}

// A start-up failure: one error line (terminal and log file) and, for a
// windowed run, the same text in a message box, since a player who started
// the game from a launcher sees no terminal. The setting error_dialogs turns
// the box off (tests, scripts).
int StartFailure(const std::string& what, bool box) {
  // The setting is read only when `box` is true. The screenshot checks in RunGame pass false
  // because they run before the settings file is loaded. The fixed answer 1 lets a caller return
  // this call directly as the exit code.
  Debug::LogError("redline: " + what);
  if (box && Settings::Instance().GetBool("error_dialogs", true)) DesktopWindow::ShowError("Redline", what);
  return 1;
}

// Why a picture cannot be written at `path`, or "" when it can be tried.
std::string ScreenshotProblem(const std::filesystem::path& path) {
  // The error_code overloads answer false instead of throwing when a path cannot be examined. An
  // existing ordinary file passes both tests, so it does not stop the run.
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return "it is a folder";
  if (!std::filesystem::is_directory(path.parent_path(), ec)) return "its folder does not exist";
  return "";
}

// The assets folder, or empty when none of the places it may be holds one.
std::filesystem::path FindAssets(std::string& lookedIn) {
  // The first candidate that is a directory wins, so the order of Candidates() is the priority.
  // Rejected places are gathered in `lookedIn` for the error message.
  for (const auto& place : AssetsFolder::Candidates()) {
    std::error_code ec;
    if (std::filesystem::is_directory(place, ec)) return place;
    lookedIn += (lookedIn.empty() ? "" : ", ") + place.string();
  }
  return {};
}

const char* SignalName(int signal) {
  switch (signal) {
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    case SIGHUP: return "SIGHUP";
    default: return "a signal";
  }
}

}  // namespace

void RunnerExtensions::AddOption(RunnerOption option) { extensionOptions().push_back(std::move(option)); }
void RunnerExtensions::AddHelpText(std::string text) { extensionHelp().push_back(std::move(text)); }
const std::vector<std::string>& RunnerExtensions::helpTexts() { return extensionHelp(); }
void RunnerExtensions::OnWorldCreated(std::function<void(World&, const RunOptions&)> fn) {
  worldCreated().push_back(std::move(fn));
}
// RunGame resets this object just before the world hooks run, so values set earlier, for example
// during static registration, are lost. Set it from a hook.
RunControl& RunnerExtensions::Control() {
  static RunControl control;
  return control;
}
const std::vector<RunnerOption>& RunnerExtensions::options() { return extensionOptions(); }
// Hooks run in the order they were registered. One must not register another from inside this
// loop, because growing the vector would invalidate the iteration.
void RunnerExtensions::runWorldCreated(World& world, const RunOptions& options) {
  for (auto& fn : worldCreated()) fn(world, options);
}

// The first occurrence wins when an option is given twice. An option that takes no value answers
// an empty string, so test for presence with has_value(), not by the text.
std::optional<std::string> ExtraOption(const RunOptions& options, const std::string& name) {
  for (auto& [n, v] : options.extra)
    if (n == name) return v;
  return std::nullopt;
}

std::optional<RunOptions> ParseRunOptions(const std::vector<std::string>& args, std::string& error) {
  RunOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument and moves `i` onto it, so the main loop does not read it again as an
    // option. The argument is taken as it is, even when it starts with dashes.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--quiet") {
      // Each of --quiet and --verbose clears the other, so the later one on the command line wins
      // and both are never set together.
      o.quiet = true;
      o.verbose = false;
    } else if (a == "--verbose") {
      o.verbose = true;
      o.quiet = false;
    } else if (a == "--frames") {
      if (!value(v)) return std::nullopt;
      if (!parseInt(v, o.frames)) {
        error = "--frames needs a whole number of frames, got \"" + v + "\"";
        return std::nullopt;
      }
    } else if (a == "--seconds") {
      if (!value(v)) return std::nullopt;
      if (!parseDouble(v, o.seconds)) {
        error = "--seconds needs a number of seconds, got \"" + v + "\"";
        return std::nullopt;
      }
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return std::nullopt;
      if (o.dataDir.empty()) {
        error = "--data-dir needs a directory";
        return std::nullopt;
      }
    } else if (a == "--scene") {
      if (!value(o.scene)) return std::nullopt;
    } else if (a == "--windowed") {
      if (!value(v)) return std::nullopt;
      if (!parseSize(v, o.windowWidth, o.windowHeight)) {
        error = "--windowed needs a size such as 1280x720, got \"" + v + "\"";
        return std::nullopt;
      }
      // --windowed undoes an earlier --fullscreen, while --fullscreen keeps a size given before
      // it. The last of the two decides the mode.
      o.fullscreen = false;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return std::nullopt;
      if (o.screenshot.empty()) {
        error = "--screenshot needs a file name";
        return std::nullopt;
      }
    } else {
      // Extension options are looked up only after the built-in names, so an extension cannot
      // replace a built-in option. Matches are stored under the full name, dashes included, which
      // is the name ExtraOption expects.
      bool known = false;
      for (auto& opt : extensionOptions()) {
        if (opt.name != a) continue;
        known = true;
        std::string val;
        if (opt.takesValue && !value(val)) return std::nullopt;
        o.extra.emplace_back(a, val);
      }
      if (!known) {
        error = "unknown option \"" + a + "\" (see --help)";
        return std::nullopt;
      }
    }
  }
  // Checked after the loop because the two options may come in either order. The default of -1
  // passes and becomes one frame in RunGame; only an explicit --frames 0 is refused.
  if (!o.screenshot.empty() && o.frames == 0) {
    error = "--screenshot needs at least one frame";
    return std::nullopt;
  }
  return o;
}

std::string RunnerHelpText() {
  std::string t =
      "Usage: redline [options]\n"
      "\n"
      "  --headless          run without a window, audio or wall clock\n"
      "  --frames N          stop after N frames\n"
      "  --seconds S         stop after S seconds of game time (headless: virtual)\n"
      "  --data-dir DIR      keep the player's data in DIR\n"
      "  --scene NAME        start in scene NAME instead of the first scene (listed below)\n"
      "  --windowed WxH      open a window of W x H pixels (default 1280x720)\n"
      "  --fullscreen        start fullscreen (F11 toggles it)\n"
      "  --screenshot FILE   after the last frame (--frames N, default 1) write it\n"
      "                      to FILE as PNG and exit\n"
      "  --quiet             print only errors (the log file keeps everything)\n"
      "  --verbose           print every log line, not only warnings and errors\n"
      "  --version           print the version and exit\n"
      "  --help              show this text\n";
  for (auto& o : extensionOptions()) {
    std::string left = o.name + (o.takesValue ? " VALUE" : "");
    // Pads the name to 18 characters to line up with the built-in options: "--trace-startup" has
    // 15 and gets 3 spaces. Longer names are kept whole and push their help text to the right.
    if (left.size() < 18) left.resize(18, ' ');
    t += "  " + left + "  " + o.help + "\n";
  }
  t += "\nScenes:";
  for (const std::string& scene : SceneManager::RegisteredScenes()) t += " " + scene;
  t += "\n\n";
  for (auto& h : extensionHelp()) t += h;
  t +=
      "F11 toggles fullscreen; the mouse acts as a finger; gamepads work.\n"
      "Data lives in $XDG_DATA_HOME/redline (else ~/.local/share/redline), with the\n"
      "log of the last run in redline.log.\n"
      "Settings: $XDG_CONFIG_HOME/redline/settings.json and REDLINE_* variables.\n";
  return t;
}

int RunGame(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto parsed = ParseRunOptions(args, error);
  // Exit code 2 marks a bad command line, apart from the 1 used for failures later on. Help and
  // version also leave here, before any handler is installed or any folder claimed.
  if (!parsed) {
    std::fprintf(stderr, "redline: %s\n", error.c_str());
    return 2;
  }
  RunOptions opt = *parsed;
  if (opt.help) {
    std::fputs(RunnerHelpText().c_str(), stdout);
    return 0;
  }
  if (opt.version) {
    std::printf("redline %s\n", Application::version().c_str());
    return 0;
  }
  // From here a stop signal ends the run cleanly, even during start-up.
  StopSignals stopSignals;
  Debug::SetStderrLevel(TerminalLevel(opt));
  // An interactive windowed run reports start-up failures in a box as well.
  const bool failureBox = !opt.headless && opt.screenshot.empty();

  // Screenshot runs keep to the virtual clock too, so the picture shows the
  // same moment of the game on any machine.
  const bool screenshot = !opt.screenshot.empty();
  std::filesystem::path picture;
  if (screenshot) {
    if (opt.headless)
      return StartFailure("--screenshot needs the OpenGL renderer, which --headless runs without", false);
    // The path is made absolute so that it has a parent to check. A bare "shot.png" has an empty
    // parent path, which ScreenshotProblem would report as a missing folder.
    picture = std::filesystem::absolute(opt.screenshot).lexically_normal();
    if (std::string why = ScreenshotProblem(picture); !why.empty())
      return StartFailure("cannot write the screenshot " + picture.string() + ": " + why, false);
  }

  Settings::Instance().LoadFile();
  // The override must come before Claim, and Claim before every later use of the folder, so that
  // the lock, log, preferences and captures all concern the same place.
  if (!opt.dataDir.empty()) DataDir::Set(opt.dataDir);
  // One run per data folder, and one that can keep what the player does;
  // checked before the log is opened, so a second copy leaves the first
  // one's log alone.
  if (std::string why; !DataDir::Claim(why)) return StartFailure(why, failureBox);
  Debug::OpenFile(DataDir::PathFor("redline.log"));

  std::string lookedIn;
  const std::filesystem::path assets = FindAssets(lookedIn);
  if (assets.empty())
    return StartFailure("no assets folder found (looked in " + lookedIn +
                            "); set REDLINE_ASSETS_DIR or the setting assets_dir to the game's assets folder",
                        failureBox);
  Debug::Log("redline " + Application::version() + ", assets in " + assets.string());

  // Opened before the world, so its backends are the ones the world's
  // renderer and audio start with, and closed after the world is gone.
  std::unique_ptr<DesktopSession> desktop;
  if (!opt.headless) {
    DesktopSession::Settings ds;
    ds.window.width = opt.windowWidth;
    ds.window.height = opt.windowHeight;
    ds.window.fullscreen = opt.fullscreen;
    ds.window.icon = assets / "Icons" / "redline.png";
    std::string why;
    desktop = DesktopSession::Open(ds, why);
    if (!desktop) return StartFailure(why + "; run redline --headless to play without a window", failureBox);
  }
  Application::setHeadless(opt.headless);

  PlayerPrefs::Open(DataDir::Get());
  ScreenCapture::setOutputDirectory(DataDir::Get());
  AudioClipRegistry::setAssetsDirectory(assets);

  const bool virtualClock = opt.headless || screenshot;
  // A screenshot run without --frames gets 1 frame, so it cannot run on without end. In other runs
  // -1 stays and means no limit.
  const int frames = screenshot && opt.frames < 0 ? 1 : opt.frames;
  // Declared before the world because the capture callback keeps a reference to it; it therefore
  // outlives the world and anything the world still finishes while closing.
  bool pictureWritten = false;

  World world;
  world.time().virtualClock = virtualClock;
  world.AddHook(HookPhase::EndOfFrame, [] { PlayerPrefs::SaveIfDirty(); });
  world.AddHook(HookPhase::ApplicationPause, [] { PlayerPrefs::Save(); });
  world.AddHook(HookPhase::Quit, [] { PlayerPrefs::Save(); });
  if (desktop && RenderScene::Get().backend().name() != "opengl")
    return StartFailure("the OpenGL renderer did not start (see " + DataDir::PathFor("redline.log").string() + ")",
                        failureBox);
  // Starts from defaults so that nothing set for an earlier run carries over. The reference taken
  // below stays bound to the shared object, so an exit code changed during the run is still seen
  // at the end.
  RunnerExtensions::Control() = RunControl{};
  RunnerExtensions::runWorldCreated(world, opt);
  const RunControl& control = RunnerExtensions::Control();
  if (world.quitRequested()) {  // an extension refused the run before it began
    world.Shutdown();
    return control.exitCode;
  }

  // The command line beats an extension's choice, which beats the first registered scene.
  std::string first = !opt.scene.empty()            ? opt.scene
                      : !control.firstScene.empty() ? control.firstScene
                                                    : SceneManager::FirstSceneName();
  if (first.empty()) {
    Debug::LogError("redline: no first scene is registered");
    return 1;
  }
  if (!world.loadSceneNow(first, LoadSceneMode::Single)) return 1;

  const bool limited = frames >= 0 || opt.seconds >= 0.0 || control.endsItself;
  int frame = 0;
  // Deadlines are absolute: each frame adds 16667 microseconds to the previous deadline, so time
  // spent working shortens the sleep and rounding in the sleeps does not add up.
  auto next = std::chrono::steady_clock::now();
  if (desktop) desktop->FrameSeconds();  // the first frame starts now, not at start-up
  while (!world.quitRequested()) {
    if (StopSignals::received()) {
      Debug::Log(std::string("redline: ") + SignalName(StopSignals::received()) + " received; stopping");
      break;
    }
    if (frames >= 0 && frame >= frames) break;
    // The small margin absorbs rounding in the summed frame times, so a total that lands just
    // under the limit does not cost an extra frame.
    if (opt.seconds >= 0.0 && world.time().unscaledTime + 1e-9 >= opt.seconds) break;
    if (desktop) {
      desktop->PumpEvents(world);
      // Events can close the window, so the request is tested again here; otherwise one more frame
      // would run after the player quit.
      if (world.quitRequested()) break;
    }
    // Asked for before the last frame is stepped, so that this frame is the one captured: with
    // --frames 3 the request is made when `frame` is 2. If the loop ends earlier, for example
    // through --seconds, no request is made and the run answers 1.
    if (screenshot && frame == frames - 1)
      RenderScene::Get().RequestCapture(picture, [&pictureWritten](bool written) { pictureWritten = written; });
    // `desktop` is null only in headless runs, and those use the virtual clock, so the window's
    // timer is not touched without a window.
    world.Frame(virtualClock ? kHeadlessFrame : desktop->FrameSeconds());
    ++frame;
    // Windowed play is paced by the session. Screenshot runs have a frame limit, so they reach
    // neither branch and go as fast as they can.
    if (desktop && !virtualClock) {
      desktop->Pace();
    } else if (!limited) {
      // An unbounded headless run keeps to real time instead of spinning.
      next += std::chrono::microseconds(16667);
      std::this_thread::sleep_until(next);
    }
  }
  world.Shutdown();
  // Saved once more after Shutdown, so preferences changed while the world was closing are kept
  // too.
  PlayerPrefs::Save();
  Debug::Log("redline: stopped after " + std::to_string(frame) + " frames");
  // A missing picture overrides the exit code chosen by an extension, so a script can rely on 0
  // meaning the file was written.
  if (screenshot && !pictureWritten) {
    Debug::LogError("redline: no screenshot was written to " + picture.string());
    return 1;
  }
  return control.exitCode;
}

}  // namespace engine
