// Runner options for checks made from outside the program:
//   --clock INSTANT    the calendar clock starts at INSTANT (UTC) and then
//                      moves with frame time (virtual when headless)
//   --trace-screens    one line per screen the screen manager opens or
//                      removes, on standard output (also under --quiet)
//   --ui-script FILE   runs the steps of FILE once the menu shows, or with
//                      --race once that race is under way (UiScript.h)
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "content/MenuFirstScreen.h"
#include "engine/app/Runner.h"
#include "engine/config/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/format/DateTime.h"
#include "engine/format/NumberFormat.h"
#include "game/race/Game.h"
#include "game/ui/GuiManager.h"
#include "game/ui/IUiListener.h"
#include "game/ui/UiPlaceholderScreen.h"
#include "game/ui/UiScript.h"

using namespace engine;

namespace {

constexpr const char* kClockOption = "--clock";
constexpr const char* kTraceScreensOption = "--trace-screens";
constexpr const char* kUiScriptOption = "--ui-script";

// Bad values of these options, as for the runner's own.
constexpr int kBadOptionExit = 2;
constexpr int kScriptFailedExit = 3;

void Line(std::FILE* to, const std::string& text) {
  std::fputs((text + "\n").c_str(), to);
  std::fflush(to);
}

void Refuse(World& world, const std::string& why, int code) {
  Line(stderr, "redline: " + why);
  RunnerExtensions::Control().exitCode = code;
  world.RequestQuit();
}

void StartClock(World& world, const std::string& value) {
  std::optional<int64_t> start = ParseUtcInstantMs(value);
  if (!start) {
    Refuse(world, std::string(kClockOption) + " needs an instant such as 2027-03-01T10:00:00Z, got \"" + value + "\"",
           kBadOptionExit);
    return;
  }
  Clock::SetFixed(*start);
  // Whole milliseconds move the clock; the fractions are carried over.
  auto carried = std::make_shared<double>(0.0);
  world.AddHook(HookPhase::EndOfFrame, [carried] {
    *carried += static_cast<double>(Time::unscaledDeltaTime()) * 1000.0;
    const double whole = std::floor(*carried);
    *carried -= whole;
    Clock::Advance(static_cast<int64_t>(whole));
  });
}

// "gui added UiPlay t=0.18 placeholder": each screen the manager opens or
// removes, at the unscaled time of the run.
class ScreenTrace : public IUiListener {
 public:
  void onUiAdded(std::string name) override { Print("added", name); }
  void onUiRemove(std::string name) override { Print("removed", name); }

 private:
  static void Print(const char* what, const std::string& name) {
    bool placeholder = false;
    for (GameObject* screen : GameObject::FindGameObjectsWithTag("Gui"))
      if (screen->name() == name && UiPlaceholderScreen::IsPlaceholder(screen)) placeholder = true;
    Line(stdout, std::string("gui ") + what + " " + name + " t=" + FormatInvariant(Time::unscaledTime(), "F2") +
                     (placeholder ? " placeholder" : ""));
  }
};

void TraceScreens(World& world) {
  static ScreenTrace trace;
  // The screen manager is found again whenever it is a new one; each new
  // manager starts with no listeners.
  auto traced = std::make_shared<Ref<GuiManager>>();
  world.AddHook(HookPhase::Input, [traced] {
    GuiManager* gui = GuiManager::Instance();
    if (!gui || gui == traced->get()) return;
    gui->AddListener(&trace);
    *traced = gui;
  });
}

// With --race the game never reaches its menu: the script starts once the
// race's countdown is over.
bool RaceUnderWay() {
  Game* game = Game::Instance();
  return game && game->Initialized() && game->getGameState() == eGameState::play;
}

void RunScript(World& world, const std::string& file, bool race) {
  std::string error;
  std::optional<UiScript> script = UiScript::Load(file, error);
  if (!script) {
    Refuse(world, error, error.rfind("ui-script: cannot read", 0) == 0 ? kBadOptionExit : kScriptFailedExit);
    return;
  }
  // A script that ends with quit ends the run: a headless run need not keep
  // to real time meanwhile.
  if (!script->steps().empty() && script->steps().back().verb == "quit") RunnerExtensions::Control().endsItself = true;
  GameObject* go = GameObject::Create("UiScriptRunner");
  DontDestroyOnLoad(go);  // before the first scene replaces the one it is made in
  auto* runner = go->AddComponent<UiScriptRunner>();
  runner->_script = std::move(*script);
  if (race) {
    runner->_ready = [] { return RaceUnderWay(); };
  } else {
    runner->_ready = [] { return !content::MenuFirstScreen().empty(); };
  }
  runner->_print = [](const std::string& text) { Line(stdout, text); };
  World* target = &world;
  runner->_fail = [target](const std::string& text) {
    Line(stderr, text);
    RunnerExtensions::Control().exitCode = kScriptFailedExit;
    target->RequestQuit();
  };
  // A run that ends before its script (frames or seconds ran out, the window
  // was closed) has not passed it; one whose last step is a press that made
  // the game ask to quit (the exit question's yes) has.
  Ref<UiScriptRunner> watched(runner);
  world.AddHook(HookPhase::Quit, [watched, file, target] {
    UiScriptRunner* r = watched.get();
    if (!r || r->finished() || r->failed()) return;
    if (r->onLastPress() && target->quitRequested()) return;
    Line(stderr, r->started() ? "ui-script:" + std::to_string(r->line()) + ": the run ended before the script did"
                              : "ui-script: the run ended before the script could start, so " + file + " never ran");
    RunnerExtensions::Control().exitCode = kScriptFailedExit;
  });
}

const bool registered = [] {
  RunnerExtensions::AddOption({kClockOption, true, "start the calendar clock at VALUE (UTC, 2027-03-01T10:00:00Z)"});
  RunnerExtensions::AddOption({kTraceScreensOption, false, "print a line for each screen opened or removed"});
  RunnerExtensions::AddOption(
      {kUiScriptOption, true,
       "once the menu shows (with --race: once the race is under way), run\n"
       "                      the steps of the file VALUE, one a line:\n"
       "                      open NAME, press PATH, drag PATH X0 Y0 X1 Y1 N, type PATH TEXT,\n"
       "                      back, wait N (frames) or wait Ss (game\n"
       "                      seconds), sleep S (wall-clock seconds), expect NAME, shown PATH, hidden PATH, texts, screens,\n"
       "                      pref KEY, setpref KEY VALUE, broadcast EVENT [N], quest-event\n"
       "                      NAME N, race, screenshot FILE, quit; \"**\" in PATH stands for any\n"
       "                      chain of objects; a failed step prints ui-script:LINE: STEP:\n"
       "                      reason and exits 3"});
  RunnerExtensions::OnWorldCreated([](World& world, const RunOptions& options) {
    if (auto clock = ExtraOption(options, kClockOption)) StartClock(world, *clock);
    if (world.quitRequested()) return;  // refused already
    if (ExtraOption(options, kTraceScreensOption)) TraceScreens(world);
    if (auto file = ExtraOption(options, kUiScriptOption)) RunScript(world, *file, ExtraOption(options, "--race").has_value());
  });
  return true;
}();

}  // namespace
