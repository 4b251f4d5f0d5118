/*
 * UiScript::Parse turns text into steps, looking each verb up in one shared table and running its
 * check, so a malformed line is refused before anything runs. UiScriptRunner then walks the steps
 * in a coroutine and awaits each verb's routine, which injects input, calls the game's managers or
 * prints what it finds. A routine reports trouble through Fail, whose flag ends the run after that
 * step. Checks and routines share their parsers, which is why routines use the parsed results
 * without testing them again. A verb from elsewhere must be added with AddVerb before a script
 * using it is parsed.
 */
#include "game/ui/UiScript.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/format/NumberFormat.h"
#include "engine/input/InputInjector.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderScene.h"
#include "engine/render/ScreenCapture.h"
#include "engine/core/Log.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "game/core/GameMessenger.h"
#include "game/ui/GuiManager.h"

using namespace engine;

namespace {

// The most frames RunScreenshot waits for its file to appear.
constexpr int kScreenshotFrames = 5;

// Carriage returns count as blanks, so text with CRLF line ends parses like text with plain
// newlines. The result is a view into the caller's text and must not outlive it.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Splits on runs of white space, so the number of blanks between words is lost. Steps that need
// the exact spacing use rest instead.
std::vector<std::string> Words(std::string_view s) {
  std::vector<std::string> words;
  std::istringstream in{std::string(s)};
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The spelling must match ToString exactly, upper and lower case included.
std::optional<GameMessageType> EventByName(std::string_view name) {
  for (int i = 0; i < kGameMessageTypeCount; ++i)
    if (ToString(static_cast<GameMessageType>(i)) == name) return static_cast<GameMessageType>(i);
  return std::nullopt;
}

// Frames ("12") or seconds of game time ("1.5s").
struct WaitLength {
  int frames = 0;
  // Negative means the wait is counted in frames; zero or more means seconds, and frames is then
  // ignored.
  double seconds = -1.0;
};

// "12" becomes 12 frames and "1.5s" becomes 1.5 seconds; negative values are refused in both
// forms.
std::optional<WaitLength> ParseWait(std::string_view word) {
  if (!word.empty() && word.back() == 's') {
    std::optional<double> s = ParseDouble(word.substr(0, word.size() - 1), false);
    // Written as a negated >= so that a NaN is refused as well.
    if (!s || !(*s >= 0.0)) return std::nullopt;
    return WaitLength{0, *s};
  }
  std::optional<int32_t> n = ParseInt(word);
  if (!n || *n < 0) return std::nullopt;
  return WaitLength{*n, -1.0};
}

// Walks up the parents and puts each name in front: C inside B inside A gives "A/B/C".
std::string ObjectPath(const GameObject* go) {
  std::string path = go->name();
  for (Transform* t = go->transform()->parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
  return path;
}

}  // namespace

// Sorted by rising z, and the first entry is what the expect step takes as the front screen. The
// stable sort keeps screens at equal z in the order in which they were found.
std::vector<GameObject*> UiScriptRunner::OpenScreenObjects() {
  std::vector<GameObject*> screens = GameObject::FindGameObjectsWithTag("Gui");
  std::stable_sort(screens.begin(), screens.end(), [](const GameObject* a, const GameObject* b) {
    return a->transform()->position().z < b->transform()->position().z;
  });
  return screens;
}

namespace {

// Keeps each printed text on a single output line: a newline becomes a backslash and an n, and
// carriage returns are dropped.
std::string OneLine(std::string text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else if (c != '\r') {
      out += c;
    }
  }
  return out;
}

// Asks for the stored type first and reads with the matching getter, so a key that does not exist
// is told apart from one holding zero or an empty text.
std::string PrefText(std::string_view key) {
  switch (PlayerPrefs::TypeOf(key)) {
    case PrefType::None: return std::string(key) + " (none)";
    case PrefType::Int: return std::string(key) + "=" + std::to_string(PlayerPrefs::GetInt(key));
    case PrefType::Float: return std::string(key) + "=" + FormatGeneral7(PlayerPrefs::GetFloat(key));
    case PrefType::String: return std::string(key) + "=" + PlayerPrefs::GetString(key);
  }
  return std::string(key);
}

// Stores `value` under `key`; why not, or "".
std::string SetPref(const std::string& key, const std::string& value) {
  // An existing key keeps its type, so one holding an Int refuses "1.5". A new key becomes an Int
  // when the value parses as one and a String otherwise: "7" is stored as a number, "7.5" as text.
  switch (PlayerPrefs::TypeOf(key)) {
    case PrefType::Int:
      if (std::optional<int32_t> n = ParseInt(value)) {
        PlayerPrefs::SetInt(key, *n);
        break;
      }
      return "\"" + key + "\" holds a whole number; \"" + value + "\" is not one within 32 bits";
    case PrefType::Float:
      if (std::optional<double> f = ParseDouble(value, false)) {
        PlayerPrefs::SetFloat(key, static_cast<float>(*f));
        break;
      }
      return "\"" + key + "\" holds a number; \"" + value + "\" is not one";
    case PrefType::String:
      PlayerPrefs::SetString(key, value);
      break;
    case PrefType::None:
      if (std::optional<int32_t> n = ParseInt(value)) {
        PlayerPrefs::SetInt(key, *n);
      } else {
        PlayerPrefs::SetString(key, value);
      }
      break;
  }
  // The value has already been set at this point; the message concerns only writing it out.
  return PlayerPrefs::Save() ? "" : "the preferences could not be saved";
}

}  // namespace

std::optional<UiScript> UiScript::Parse(std::string_view text, std::string& error) {
  UiScript script;
  int line = 0;
  // The position may equal the size, so a last line without a newline is still read. For "a\nb",
  // of size 3, pos goes from 0 to 2 and then to 4, which ends the loop.
  for (size_t pos = 0; pos <= text.size();) {
    const size_t end = text.find('\n', pos);
    std::string_view raw = Trim(text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos));
    pos = end == std::string_view::npos ? text.size() + 1 : end + 1;
    // Counted before blank lines and # comments are skipped, so the numbers in messages match the
    // file.
    ++line;
    if (raw.empty() || raw.front() == '#') continue;
    UiScriptStep step;
    step.line = line;
    step.text = std::string(raw);
    // "setpref name Ann Lee" gives the verb "setpref", the rest "name Ann Lee" and three args.
    // Without a blank, space is npos and the whole line is the verb.
    size_t space = raw.find_first_of(" \t");
    step.verb = std::string(raw.substr(0, space));
    step.rest = space == std::string_view::npos ? "" : std::string(Trim(raw.substr(space)));
    step.args = Words(step.rest);
    const UiScriptVerb* verb = UiScript::FindVerb(step.verb);
    // An empty reason means the step is accepted. A verb without a check takes whatever follows
    // it.
    std::string why = !verb ? "no such step" : verb->check ? verb->check(step) : "";
    if (!why.empty()) {
      error = "ui-script:" + std::to_string(line) + ": " + step.text + ": " + why;
      // The first bad line rejects the whole script; the steps gathered so far are dropped with
      // it.
      return std::nullopt;
    }
    script._steps.push_back(std::move(step));
  }
  return script;
}

// Read in binary, so line ends arrive unchanged and Trim deals with them.
std::optional<UiScript> UiScript::Load(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "ui-script: cannot read " + file.string();
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), error);
}

std::vector<std::string> UiScriptRunner::OpenScreens() {
  std::vector<std::string> names;
  for (GameObject* screen : OpenScreenObjects()) names.push_back(screen->name());
  return names;
}

void UiScriptRunner::Start() {
  // The steps can lead to scene changes, and the coroutine would end with this object if a load
  // destroyed it.
  DontDestroyOnLoad(gameObject());
  StartCoroutine(iRun());
}

void UiScriptRunner::Print(const std::string& text) {
  if (_print) _print(text);
}

// Only records and reports. The calling routine has to return by itself, and iRun stops once it
// has.
void UiScriptRunner::Fail(const UiScriptStep& step, const std::string& reason) {
  _failed = true;
  if (_fail) _fail("ui-script:" + std::to_string(step.line) + ": " + step.text + ": " + reason);
}

// True from the moment the run reaches a closing press step until the run is finished. Steps are
// told apart by line number, which Parse makes unique.
bool UiScriptRunner::onLastPress() const {
  const auto& steps = _script.steps();
  return _started && !_finished && !steps.empty() && steps.back().line == _line && steps.back().verb == "press";
}

Routine UiScriptRunner::iRun() {
  // Without a _ready condition the steps begin at once.
  if (_ready) co_await WaitUntil(_ready);
  _started = true;
  for (const UiScriptStep& step : _script.steps()) {
    _line = step.line;
    // Parse checked every verb; one may only be missing in a hand-made script.
    const UiScriptVerb* verb = UiScript::FindVerb(step.verb);
    if (!verb) {
      Fail(step, "no such step");
      co_return;
    }
    co_await verb->run(*this, step);
    // A failed run leaves _finished false, which tells it apart from one that reached its end.
    if (_failed) co_return;
    // Steps after quit are not run, yet the script counts as finished.
    if (step.verb == "quit") break;
  }
  _finished = true;
}

// ---- the steps ----

namespace {

std::string CheckWait(const UiScriptStep& step) {
  return step.args.size() == 1 && ParseWait(step.args[0])
             ? ""
             : "needs a number of frames (\"wait 30\") or seconds (\"wait 2.5s\")";
}

std::string CheckSetPref(const UiScriptStep& step) { return step.args.size() >= 2 ? "" : "needs a key and a value"; }

// Checks the event name and the number here, so RunBroadcast can use both without a test.
std::string CheckBroadcast(const UiScriptStep& step) {
  if (step.args.empty() || step.args.size() > 2) return "needs an event name and at most one number";
  if (!EventByName(step.args[0])) return "no game event named \"" + step.args[0] + "\"";
  if (step.args.size() == 2 && !ParseInt(step.args[1])) return "the number must be a whole number within 32 bits";
  return "";
}

// drag PATH X0 Y0 X1 Y1 N: the path is everything before the five numbers.
struct DragWords {
  std::string path;
  Vector2 from, to;
  int frames = 0;
};

// Counts from the end, so the path may contain blanks. "List A 0.8 0.5 0.2 0.5 10" has 7 words:
// words 2 to 5 (from 0) are the points, word 6 is the frame count, and the first two join to "List
// A". Several blanks in a row inside a path become one.
std::optional<DragWords> ParseDrag(const UiScriptStep& step) {
  if (step.args.size() < 6) return std::nullopt;
  const size_t n = step.args.size();
  float numbers[4];
  for (size_t i = 0; i < 4; ++i) {
    std::optional<double> v = ParseDouble(step.args[n - 5 + i], false);
    if (!v) return std::nullopt;
    numbers[i] = static_cast<float>(*v);
  }
  std::optional<int32_t> frames = ParseInt(step.args[n - 1]);
  if (!frames || *frames < 1) return std::nullopt;
  DragWords words;
  for (size_t i = 0; i + 5 < n; ++i) words.path += (i ? " " : "") + step.args[i];
  words.from = {numbers[0], numbers[1]};
  words.to = {numbers[2], numbers[3]};
  words.frames = *frames;
  return words;
}

std::string CheckDrag(const UiScriptStep& step) {
  return ParseDrag(step) ? ""
                         : "needs a path, two points as fractions of its rect and a number of frames "
                           "(\"drag **/List 0.8 0.5 0.2 0.5 10\")";
}

std::string CheckType(const UiScriptStep& step) { return step.args.size() >= 2 ? "" : "needs a path and a text"; }

// The rest of the line after its first word.
std::string AfterFirstWord(const UiScriptStep& step) {
  // rest begins with args[0], so cutting off that length leaves the text with its inner blanks
  // intact. Needs at least one word, which the checks of type and setpref ensure.
  return std::string(Trim(std::string_view(step.rest).substr(step.args[0].size())));
}

Routine RunOpen(UiScriptRunner& runner, const UiScriptStep& step) {
  GuiManager* gui = GuiManager::Instance();
  if (!gui || !gui->ChangeGui(step.rest)) {
    runner.Fail(step, "no screen \"" + step.rest + "\" could be opened");
    co_return;
  }
  // Gives the newly opened screen a frame before the next step looks at it.
  co_await NextFrame();
}

Routine RunPress(UiScriptRunner& runner, const UiScriptStep& step) {
  std::optional<Vector2> at = UiTestDriver::ScreenCenter(UiTestDriver::Find(step.rest));
  if (!at) {
    runner.Fail(step, "no active object with a rect at \"" + step.rest + "\"");
    co_return;
  }
  // Touch and release fall in different frames, so the interface sees a finger down and then up.
  // The release uses the point found at the start, even if the object has moved since.
  InputInjector::TouchBegin(0, *at);
  co_await NextFrame();
  InputInjector::TouchEnd(0, *at);
  // One frame for the touch's release, one for what it started to settle.
  co_await NextFrame();
  co_await NextFrame();
}

Routine RunDrag(UiScriptRunner& runner, const UiScriptStep& step) {
  const DragWords words = *ParseDrag(step);
  GameObject* go = UiTestDriver::Find(words.path);
  // Both ends are worked out before the touch begins, so a list that scrolls under the finger does
  // not shift the target.
  std::optional<Vector2> from = UiTestDriver::ScreenPoint(go, words.from);
  std::optional<Vector2> to = UiTestDriver::ScreenPoint(go, words.to);
  if (!from || !to) {
    runner.Fail(step, "no active object with a rect at \"" + words.path + "\"");
    co_return;
  }
  InputInjector::TouchBegin(0, *from);
  co_await NextFrame();
  // Starting at 1 makes the last move land exactly on the target: with 4 frames the fractions are
  // 0.25, 0.5, 0.75 and 1.
  for (int i = 1; i <= words.frames; ++i) {
    InputInjector::TouchMove(0, Vector2::Lerp(*from, *to, static_cast<float>(i) / static_cast<float>(words.frames)));
    co_await NextFrame();
  }
  InputInjector::TouchEnd(0, *to);
  co_await NextFrame();
  co_await NextFrame();
}

Routine RunType(UiScriptRunner& runner, const UiScriptStep& step) {
  GameObject* go = UiTestDriver::Find(step.args[0]);
  InputField* field = go ? go->GetComponent<InputField>() : nullptr;
  if (!field || !field->isActiveAndEnabled()) {
    runner.Fail(step, "no active input field at \"" + step.args[0] + "\"");
    co_return;
  }
  // The field is activated first, so that it is the one taking input when the text arrives.
  field->ActivateInputField();
  InputInjector::TypeText(AfterFirstWord(step));
  co_await NextFrame();
  co_await NextFrame();
}

Routine RunBack(UiScriptRunner&, const UiScriptStep&) {
  InputInjector::KeyPress(KeyCode::Escape);
  co_await NextFrame();
  co_await NextFrame();
}

Routine RunWait(UiScriptRunner&, const UiScriptStep& step) {
  WaitLength length = *ParseWait(step.args[0]);
  // Zero seconds still counts as a wait in seconds, whereas zero frames goes on without giving up
  // a frame.
  if (length.seconds >= 0.0) {
    co_await WaitForSeconds(static_cast<float>(length.seconds));
  } else {
    for (int i = 0; i < length.frames; ++i) co_await NextFrame();
  }
}

// sleep S: seconds of the wall clock, for answers that come from outside the
// frame loop (the network, pool threads), which headless frames outrun.
std::optional<double> SleepSeconds(const UiScriptStep& step) {
  if (step.args.size() != 1) return std::nullopt;
  std::optional<double> seconds = ParseDouble(step.args[0], false);
  // Zero is refused and 60 is still accepted.
  if (!seconds || *seconds <= 0.0 || *seconds > 60.0) return std::nullopt;
  return seconds;
}

std::string CheckSleep(const UiScriptStep& step) {
  return SleepSeconds(step) ? "" : "needs a number of seconds above 0 and at most 60 (\"sleep 4\")";
}

Routine RunSleep(UiScriptRunner&, const UiScriptStep& step) { co_await WaitForWallSeconds(*SleepSeconds(step)); }

Routine RunExpect(UiScriptRunner& runner, const UiScriptStep& step) {
  // Looks before it waits, so a screen already in front passes without spending a frame. Otherwise
  // it looks once per frame and fails on the look after kExpectFrames waits.
  for (int frame = 0;; ++frame) {
    std::vector<std::string> screens = UiScriptRunner::OpenScreens();
    if (!screens.empty() && screens.front() == step.rest) co_return;
    if (frame >= UiScriptRunner::kExpectFrames) {
      runner.Fail(step, "\"" + step.rest + "\" is not the front screen after " +
                            std::to_string(UiScriptRunner::kExpectFrames) +
                            " frames (front: " + (screens.empty() ? "none" : screens.front()) + ")");
      co_return;
    }
    co_await NextFrame();
  }
}

Routine RunShownOrHidden(UiScriptRunner& runner, const UiScriptStep& step) {
  // Serves both verbs: "shown" fails when nothing is found, "hidden" when something is. It looks
  // once and does not wait, so a script puts expect or wait before it when the screen is still
  // changing.
  const bool shown = UiTestDriver::Find(step.rest) != nullptr;
  if (shown != (step.verb == "shown")) runner.Fail(step, shown ? "it is shown" : "no active object is there");
  co_return;
}

Routine RunTexts(UiScriptRunner& runner, const UiScriptStep&) {
  // Goes from the front screen to the back, with a tab between the path and the text.
  for (GameObject* screen : UiScriptRunner::OpenScreenObjects())
    for (Text* text : screen->GetComponentsInChildren<Text>())
      runner.Print("text: " + ObjectPath(text->gameObject()) + "\t" + OneLine(text->text()));
  co_return;
}

Routine RunScreens(UiScriptRunner& runner, const UiScriptStep&) {
  std::string line = "screens:";
  for (const std::string& name : UiScriptRunner::OpenScreens()) line += " " + name;
  runner.Print(line);
  co_return;
}

Routine RunPref(UiScriptRunner& runner, const UiScriptStep& step) {
  runner.Print("pref: " + PrefText(step.rest));
  co_return;
}

Routine RunSetPref(UiScriptRunner& runner, const UiScriptStep& step) {
  // The value is the rest of the line after the key, spaces and all.
  if (std::string why = SetPref(step.args[0], AfterFirstWord(step)); !why.empty()) runner.Fail(step, why);
  co_return;
}

Routine RunBroadcast(UiScriptRunner&, const UiScriptStep& step) {
  GameMessageType event = *EventByName(step.args[0]);
  if (step.args.size() == 2) {
    GameMessenger::Broadcast(event, *ParseInt(step.args[1]));
  } else {
    GameMessenger::Broadcast(event);
  }
  co_return;
}

Routine RunScreenshot(UiScriptRunner& runner, const UiScriptStep& step) {
  if (Application::isHeadless()) {
    runner.Fail(step, "a headless run draws nothing to take a picture of");
    co_return;
  }
  const std::filesystem::path file = ScreenCapture::ResolvePath(step.rest);
  std::error_code ec;
  std::filesystem::remove(file, ec);  // a picture left from before must not pass for this one
  RenderScene::Get().RequestCapture(file);
  // The request above only asks for the picture, so the file is polled for once per frame and the
  // loop ends as soon as it exists.
  for (int frame = 0; frame < kScreenshotFrames && !std::filesystem::exists(file); ++frame) co_await NextFrame();
  if (!std::filesystem::exists(file)) runner.Fail(step, "no picture was written to " + file.string());
}

Routine RunQuit(UiScriptRunner&, const UiScriptStep&) {
  World::current().RequestQuit();
  co_return;
}

// The built-in steps come first, whenever another part adds its own.
std::vector<UiScriptVerb>& Verbs() {
  // Built on first use, so a verb added during another file's static initialisation still finds
  // the table ready.
  static std::vector<UiScriptVerb> verbs = {
      {"open", "open NAME", UiScript::NeedsValue, RunOpen},
      {"press", "press PATH", UiScript::NeedsValue, RunPress},
      {"drag", "drag PATH X0 Y0 X1 Y1 N", CheckDrag, RunDrag},
      {"type", "type PATH TEXT", CheckType, RunType},
      {"back", "back", UiScript::NoWords, RunBack},
      {"wait", "wait N", CheckWait, RunWait},
      {"sleep", "sleep S", CheckSleep, RunSleep},
      {"expect", "expect NAME", UiScript::NeedsValue, RunExpect},
      {"shown", "shown PATH", UiScript::NeedsValue, RunShownOrHidden},
      {"hidden", "hidden PATH", UiScript::NeedsValue, RunShownOrHidden},
      {"texts", "texts", UiScript::NoWords, RunTexts},
      {"screens", "screens", UiScript::NoWords, RunScreens},
      {"pref", "pref KEY", UiScript::NeedsValue, RunPref},
      {"setpref", "setpref KEY VALUE", CheckSetPref, RunSetPref},
      {"broadcast", "broadcast EVENT [N]", CheckBroadcast, RunBroadcast},
      {"screenshot", "screenshot FILE", UiScript::NeedsValue, RunScreenshot},
      {"quit", "quit", UiScript::NoWords, RunQuit},
  };
  return verbs;
}

}  // namespace

// Refuses, with a log entry, a verb without a routine or name and one whose name is taken.
// Built-in steps therefore cannot be replaced. A missing check is allowed.
bool UiScript::AddVerb(UiScriptVerb verb) {
  if (!verb.run || verb.name.empty()) {
    Debug::LogError("ui-script: the step \"" + verb.name + "\" has no routine");
    return false;
  }
  if (FindVerb(verb.name)) {
    Debug::LogError("ui-script: the step \"" + verb.name + "\" is defined twice");
    return false;
  }
  Verbs().push_back(std::move(verb));
  return true;
}

// The pointer leads into the table's vector, and a later AddVerb may move its elements. Look the
// verb up again, as iRun does for each step, instead of keeping the pointer.
const UiScriptVerb* UiScript::FindVerb(std::string_view name) {
  for (const UiScriptVerb& verb : Verbs())
    if (verb.name == name) return &verb;
  return nullptr;
}

// Like the other checks, returns an empty text to accept the step or the reason that Parse puts at
// the end of its message.
std::string UiScript::NoWords(const UiScriptStep& step) {
  return step.rest.empty() ? "" : "takes nothing after \"" + step.verb + "\"";
}

std::string UiScript::NeedsValue(const UiScriptStep& step) {
  return step.rest.empty() ? "needs a value after \"" + step.verb + "\"" : "";
}
