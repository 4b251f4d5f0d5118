#pragma once
// Scripted runs of the game's screens: a text file of steps, one a line,
// run over real frames once the menu shows its first screen, as a player
// would press and wait. Used by `redline --ui-script FILE` for checks from
// outside the program.
//
// Steps (blank lines and lines starting with # are skipped):
//   open NAME            GuiManager.ChangeGui(NAME)
//   press PATH           a tap on the centre of the active object at PATH
//   back                 the back key, pressed once
//   wait N               N frames
//   wait Ss              S seconds of game time ("wait 5.5s")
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
//   screenshot FILE      writes the window's next frame to FILE (PNG); a
//                        relative FILE goes to the data folder
//   quit                 ends the run
// PATH names objects from a root ("Canvas/UiDailyGift/goBack"); "**" stands
// for any chain of objects, even none ("**/goBack"). The run goes on when
// the script ends without quit. A step that cannot be done stops the script with
// "ui-script:LINE: STEP: reason".
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"

struct UiScriptStep {
  int line = 0;
  std::string text;  // the step as written, trimmed
  std::string verb;
  std::vector<std::string> args;  // the words after the verb
  std::string rest;               // everything after the verb, trimmed
};

class UiScript {
 public:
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

  void Start() override;

  // The names of the open screens, front first.
  static std::vector<std::string> OpenScreens();

 private:
  engine::Routine iRun();
  engine::Routine iStep(const UiScriptStep& step);
  void Fail(const UiScriptStep& step, const std::string& reason);
  void Print(const std::string& text);

  bool _started = false;
  bool _finished = false;
  bool _failed = false;
  int _line = 0;
};
