#pragma once
// Scripted runs of the game's screens: a text file of steps, one a line,
// run over real frames once the menu shows its first screen (with --race,
// once that race is under way), as a player
// would press and wait. Used by `redline --ui-script FILE` for checks from
// outside the program.
//
// Steps (blank lines and lines starting with # are skipped):
//   open NAME            GuiManager.ChangeGui(NAME)
//   press PATH           a tap on the centre of the active object at PATH
//   drag PATH X0 Y0 X1 Y1 N
//                        a finger down at (X0, Y0) of the object's rect (as
//                        fractions, (0, 0) lower-left), moved evenly to
//                        (X1, Y1) over N frames, then lifted
//   type PATH TEXT       focuses the input field at PATH and types TEXT
//   back                 the back key, pressed once
//   wait N               N frames
//   wait Ss              S seconds of game time ("wait 5.5s")
//   sleep S              S seconds of the wall clock (at most 60), for
//                        answers from the network or pool threads
//   expect NAME          NAME is the front screen within 600 frames
//   shown PATH           an active object is at PATH
//   hidden PATH          no active object is at PATH
//   texts                "text: PATH<TAB>TEXT" for each active text of the
//                        open screens, front screen first (line breaks as \n)
//   screens              "screens: NAME ...", the open screens, front first
//   pref KEY             "pref: KEY=VALUE", or "pref: KEY (none)"
//   setpref KEY VALUE    stores VALUE (the rest of the line) and saves at
//                        once; a key keeps its type, a new key is an int
//                        when VALUE is a whole number within 32 bits, else
//                        a text
//   broadcast NAME [N]   sends the game event NAME, with the int N when given
//   quest-event NAME N   feeds N points of the quest event NAME to the
//                        scene's quests (as the debug menu does)
//   race                 "race: mode=... state=... time=...", the race's
//                        result line as it stands (with --race)
//   screenshot FILE      writes the window's next frame to FILE (PNG); a
//                        relative FILE goes to the data folder
//   quit                 ends the run
// PATH names objects from a root ("Canvas/UiDailyGift/goBack"); "**" stands
// for any chain of objects, even none ("**/goBack"). The run goes on when
// the script ends without quit. A step that cannot be done stops the script with
// "ui-script:LINE: STEP: reason".
//
// More steps are added from anywhere with UiScript::AddVerb, at static
// initialisation, each in one place:
//
//   engine::Routine RunOffer(UiScriptRunner& runner, const UiScriptStep& step) {
//     if (...) { runner.Fail(step, "no such pack"); co_return; }
//     co_await engine::NextFrame();
//   }
//   const bool added = UiScript::AddVerb({"offer", "offer PACK", UiScript::NeedsValue, RunOffer});
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

struct UiScriptStep {
  int line = 0;
  std::string text;  // the step as written, trimmed
  std::string verb;
  std::vector<std::string> args;  // the words after the verb
  std::string rest;               // everything after the verb, trimmed
};

class UiScriptRunner;

// One kind of step: its verb, how it is written (for messages), the check of
// its words and what it does. Both are plain functions (lambdas without
// captures): a step's routine lives as long as the runner.
struct UiScriptVerb {
  using Check = std::string (*)(const UiScriptStep& step);
  using Run = engine::Routine (*)(UiScriptRunner& runner, const UiScriptStep& step);

  std::string name;
  std::string usage;
  Check check = nullptr;  // why the words are wrong, "" when right; none: any words
  Run run = nullptr;
};

class UiScript {
 public:
  // Adds a kind of step; false (logged) for a verb that exists already or
  // one without a routine.
  static bool AddVerb(UiScriptVerb verb);
  // The kind of step of a verb, or none.
  static const UiScriptVerb* FindVerb(std::string_view name);

  // Checks for AddVerb: the verb alone; a value after it.
  static std::string NoWords(const UiScriptStep& step);
  static std::string NeedsValue(const UiScriptStep& step);


  // Nothing, with `error` set ("ui-script:LINE: STEP: reason"), for a step
  // that is not one of the above or has the wrong words.
  static std::optional<UiScript> Parse(std::string_view text, std::string& error);
  static std::optional<UiScript> Load(const std::filesystem::path& file, std::string& error);

  const std::vector<UiScriptStep>& steps() const { return _steps; }

 private:
  std::vector<UiScriptStep> _steps;
};

// Runs a script on the current world; it lives on an object that survives
// scene loads, so the script carries on through them.
class UiScriptRunner : public engine::MonoBehaviour {
 public:
  static constexpr int kExpectFrames = 600;

  // ---- set before it starts ----
  UiScript _script;
  // The script waits until this answers true (none: it starts at once).
  std::function<bool()> _ready;
  // Where the steps' answers go ("pref: ...", "screens: ...").
  std::function<void(const std::string&)> _print;
  // Told once when a step fails, with "ui-script:LINE: STEP: reason".
  std::function<void(const std::string&)> _fail;

  bool started() const { return _started; }
  bool finished() const { return _finished; }
  bool failed() const { return _failed; }
  // The line of the step now running (0 before the first).
  int line() const { return _line; }
  // The step now running is the script's last one, a press (the press that
  // answers "yes" to the exit question ends the app before it settles).
  bool onLastPress() const;

  void Start() override;

  // For the steps: stop the script at this step, with the reason; print an
  // answer.
  void Fail(const UiScriptStep& step, const std::string& reason);
  void Print(const std::string& text);

  // The names of the open screens, front first.
  static std::vector<std::string> OpenScreens();
  // The open screens, front first.
  static std::vector<engine::GameObject*> OpenScreenObjects();

 private:
  engine::Routine iRun();

  bool _started = false;
  bool _finished = false;
  bool _failed = false;
  int _line = 0;
};
