#include "engine/app/Runner.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/app/Application.h"
#include "engine/audio/AudioClipRegistry.h"
#include "engine/config/DataDir.h"
#include "engine/config/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/ScreenCapture.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

std::vector<RunnerOption>& extensionOptions() {
  static std::vector<RunnerOption> o;
  return o;
}

std::vector<std::function<void(World&, const RunOptions&)>>& worldCreated() {
  static std::vector<std::function<void(World&, const RunOptions&)>> f;
  return f;
}

bool parseInt(const std::string& s, int& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && out >= 0;
}

bool parseDouble(const std::string& s, double& out) {
  try {
    size_t used = 0;
    out = std::stod(s, &used);
    return used == s.size() && out >= 0.0;
  } catch (...) {
    return false;
  }
}

constexpr float kHeadlessFrame = 1.0f / 60.0f;

}  // namespace

void RunnerExtensions::AddOption(RunnerOption option) { extensionOptions().push_back(std::move(option)); }
void RunnerExtensions::OnWorldCreated(std::function<void(World&, const RunOptions&)> fn) {
  worldCreated().push_back(std::move(fn));
}
const std::vector<RunnerOption>& RunnerExtensions::options() { return extensionOptions(); }
void RunnerExtensions::runWorldCreated(World& world, const RunOptions& options) {
  for (auto& fn : worldCreated()) fn(world, options);
}

std::optional<std::string> ExtraOption(const RunOptions& options, const std::string& name) {
  for (auto& [n, v] : options.extra)
    if (n == name) return v;
  return std::nullopt;
}

std::optional<RunOptions> ParseRunOptions(const std::vector<std::string>& args, std::string& error) {
  RunOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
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
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--quiet") {
      o.quiet = true;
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
    } else {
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
      "  --scene NAME        start in scene NAME instead of the first scene\n"
      "  --quiet             print only warnings and errors\n"
      "  --help              show this text\n";
  for (auto& o : extensionOptions()) {
    std::string left = o.name + (o.takesValue ? " VALUE" : "");
    if (left.size() < 18) left.resize(18, ' ');
    t += "  " + left + "  " + o.help + "\n";
  }
  t +=
      "\n"
      "Data lives in $XDG_DATA_HOME/redline (else ~/.local/share/redline).\n"
      "Settings: $XDG_CONFIG_HOME/redline/settings.json and REDLINE_* variables.\n";
  return t;
}

int RunGame(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto parsed = ParseRunOptions(args, error);
  if (!parsed) {
    std::fprintf(stderr, "redline: %s\n", error.c_str());
    return 2;
  }
  RunOptions opt = *parsed;
  if (opt.help) {
    std::fputs(RunnerHelpText().c_str(), stdout);
    return 0;
  }
  if (opt.quiet) Debug::SetStderrLevel(LogLevel::Warning);
  if (!opt.headless) {
    // The desktop window is not part of this build yet.
    Debug::Log("redline: no window is available in this build; running headless");
    opt.headless = true;
  }
  Application::setHeadless(opt.headless);

  Settings::Instance().LoadFile();
  if (!opt.dataDir.empty()) DataDir::Set(opt.dataDir);
  PlayerPrefs::Open(DataDir::Get());
  ScreenCapture::setOutputDirectory(DataDir::Get());
  AudioClipRegistry::setAssetsDirectory(Resources::AssetsDirectory());

  World world;
  world.time().virtualClock = opt.headless;
  world.AddHook(HookPhase::EndOfFrame, [] { PlayerPrefs::SaveIfDirty(); });
  world.AddHook(HookPhase::ApplicationPause, [] { PlayerPrefs::Save(); });
  world.AddHook(HookPhase::Quit, [] { PlayerPrefs::Save(); });
  RunnerExtensions::runWorldCreated(world, opt);

  std::string first = opt.scene.empty() ? SceneManager::FirstSceneName() : opt.scene;
  if (first.empty()) {
    Debug::LogError("redline: no first scene is registered");
    return 1;
  }
  if (!world.loadSceneNow(first, LoadSceneMode::Single)) return 1;

  const bool limited = opt.frames >= 0 || opt.seconds >= 0.0;
  int frame = 0;
  auto next = std::chrono::steady_clock::now();
  while (!world.quitRequested()) {
    if (opt.frames >= 0 && frame >= opt.frames) break;
    if (opt.seconds >= 0.0 && world.time().unscaledTime + 1e-9 >= opt.seconds) break;
    world.Frame(kHeadlessFrame);
    ++frame;
    if (!limited) {
      // An unbounded headless run keeps to real time instead of spinning.
      next += std::chrono::microseconds(16667);
      std::this_thread::sleep_until(next);
    }
  }
  world.Shutdown();
  PlayerPrefs::Save();
  Debug::Log("redline: stopped after " + std::to_string(frame) + " frames");
  return 0;
}

}  // namespace engine
