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
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "game/core/GameMessenger.h"
#include "game/quests/QzoQuestManager.h"
#include "game/ui/GuiManager.h"

using namespace engine;

namespace {

constexpr int kScreenshotFrames = 5;

enum class Shape {
  None,   // the verb alone
  Value,  // one value, the rest of the line
  Wait,   // N or Ss
  SetPref,
  Broadcast,
  QuestEvent,  // an event name and a whole number
};

struct Verb {
  std::string_view name;
  Shape shape;
};

constexpr Verb kVerbs[] = {
    {"open", Shape::Value},       {"press", Shape::Value},   {"back", Shape::None},
    {"wait", Shape::Wait},        {"expect", Shape::Value},  {"shown", Shape::Value},
    {"hidden", Shape::Value},     {"texts", Shape::None},    {"screens", Shape::None},
    {"pref", Shape::Value},       {"setpref", Shape::SetPref}, {"broadcast", Shape::Broadcast},
    {"screenshot", Shape::Value}, {"quit", Shape::None},       {"quest-event", Shape::QuestEvent},
};

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

std::vector<std::string> Words(std::string_view s) {
  std::vector<std::string> words;
  std::istringstream in{std::string(s)};
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

std::optional<GameMessageType> EventByName(std::string_view name) {
  for (int i = 0; i < kGameMessageTypeCount; ++i)
    if (ToString(static_cast<GameMessageType>(i)) == name) return static_cast<GameMessageType>(i);
  return std::nullopt;
}

// Frames ("12") or seconds of game time ("1.5s").
struct WaitLength {
  int frames = 0;
  double seconds = -1.0;
};

std::optional<WaitLength> ParseWait(std::string_view word) {
  if (!word.empty() && word.back() == 's') {
    std::optional<double> s = ParseDouble(word.substr(0, word.size() - 1), false);
    if (!s || !(*s >= 0.0)) return std::nullopt;
    return WaitLength{0, *s};
  }
  std::optional<int32_t> n = ParseInt(word);
  if (!n || *n < 0) return std::nullopt;
  return WaitLength{*n, -1.0};
}

// Why the step is malformed; "" when it is well formed.
std::string CheckShape(const UiScriptStep& step) {
  const Verb* verb = nullptr;
  for (const Verb& v : kVerbs)
    if (v.name == step.verb) verb = &v;
  if (!verb) return "no such step";
  switch (verb->shape) {
    case Shape::None:
      return step.rest.empty() ? "" : "takes nothing after \"" + step.verb + "\"";
    case Shape::Value:
      return step.rest.empty() ? "needs a value after \"" + step.verb + "\"" : "";
    case Shape::Wait:
      return step.args.size() == 1 && ParseWait(step.args[0]) ? ""
                                                              : "needs a number of frames (\"wait 30\") or seconds "
                                                                "(\"wait 2.5s\")";
    case Shape::SetPref:
      return step.args.size() >= 2 ? "" : "needs a key and a value";
    case Shape::Broadcast:
      if (step.args.empty() || step.args.size() > 2) return "needs an event name and at most one number";
      if (!EventByName(step.args[0])) return "no game event named \"" + step.args[0] + "\"";
      if (step.args.size() == 2 && !ParseInt(step.args[1])) return "the number must be a whole number within 32 bits";
      return "";
    case Shape::QuestEvent:
      return step.args.size() == 2 && ParseInt(step.args[1]) ? ""
                                                             : "needs an event name and a whole number of points";
  }
  return "";
}

std::string ObjectPath(const GameObject* go) {
  std::string path = go->name();
  for (Transform* t = go->transform()->parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
  return path;
}

std::vector<GameObject*> OpenScreenObjects() {
  std::vector<GameObject*> screens = GameObject::FindGameObjectsWithTag("Gui");
  std::stable_sort(screens.begin(), screens.end(), [](const GameObject* a, const GameObject* b) {
    return a->transform()->position().z < b->transform()->position().z;
  });
  return screens;
}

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
  return PlayerPrefs::Save() ? "" : "the preferences could not be saved";
}

}  // namespace

std::optional<UiScript> UiScript::Parse(std::string_view text, std::string& error) {
  UiScript script;
  int line = 0;
  for (size_t pos = 0; pos <= text.size();) {
    const size_t end = text.find('\n', pos);
    std::string_view raw = Trim(text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos));
    pos = end == std::string_view::npos ? text.size() + 1 : end + 1;
    ++line;
    if (raw.empty() || raw.front() == '#') continue;
    UiScriptStep step;
    step.line = line;
    step.text = std::string(raw);
    size_t space = raw.find_first_of(" \t");
    step.verb = std::string(raw.substr(0, space));
    step.rest = space == std::string_view::npos ? "" : std::string(Trim(raw.substr(space)));
    step.args = Words(step.rest);
    if (std::string why = CheckShape(step); !why.empty()) {
      error = "ui-script:" + std::to_string(line) + ": " + step.text + ": " + why;
      return std::nullopt;
    }
    script._steps.push_back(std::move(step));
  }
  return script;
}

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
  DontDestroyOnLoad(gameObject());
  StartCoroutine(iRun());
}

void UiScriptRunner::Print(const std::string& text) {
  if (_print) _print(text);
}

void UiScriptRunner::Fail(const UiScriptStep& step, const std::string& reason) {
  _failed = true;
  if (_fail) _fail("ui-script:" + std::to_string(step.line) + ": " + step.text + ": " + reason);
}

Routine UiScriptRunner::iRun() {
  if (_ready) co_await WaitUntil(_ready);
  _started = true;
  for (const UiScriptStep& step : _script.steps()) {
    _line = step.line;
    co_await iStep(step);
    if (_failed) co_return;
    if (step.verb == "quit") break;
  }
  _finished = true;
}

Routine UiScriptRunner::iStep(const UiScriptStep& step) {
  const std::string& verb = step.verb;
  const std::string& value = step.rest;
  if (verb == "open") {
    GuiManager* gui = GuiManager::Instance();
    if (!gui || !gui->ChangeGui(value)) {
      Fail(step, "no screen \"" + value + "\" could be opened");
      co_return;
    }
    co_await NextFrame();
  } else if (verb == "press") {
    std::optional<Vector2> at = UiTestDriver::ScreenCenter(UiTestDriver::Find(value));
    if (!at) {
      Fail(step, "no active object with a rect at \"" + value + "\"");
      co_return;
    }
    InputInjector::TouchBegin(0, *at);
    co_await NextFrame();
    InputInjector::TouchEnd(0, *at);
    // One frame for the touch's release, one for what it started to settle.
    co_await NextFrame();
    co_await NextFrame();
  } else if (verb == "back") {
    InputInjector::KeyPress(KeyCode::Escape);
    co_await NextFrame();
    co_await NextFrame();
  } else if (verb == "wait") {
    WaitLength length = *ParseWait(step.args[0]);
    if (length.seconds >= 0.0) {
      co_await WaitForSeconds(static_cast<float>(length.seconds));
    } else {
      for (int i = 0; i < length.frames; ++i) co_await NextFrame();
    }
  } else if (verb == "expect") {
    for (int frame = 0;; ++frame) {
      std::vector<std::string> screens = OpenScreens();
      if (!screens.empty() && screens.front() == value) co_return;
      if (frame >= kExpectFrames) {
        Fail(step, "\"" + value + "\" is not the front screen after " + std::to_string(kExpectFrames) +
                       " frames (front: " + (screens.empty() ? "none" : screens.front()) + ")");
        co_return;
      }
      co_await NextFrame();
    }
  } else if (verb == "shown" || verb == "hidden") {
    const bool shown = UiTestDriver::Find(value) != nullptr;
    if (shown != (verb == "shown")) Fail(step, shown ? "it is shown" : "no active object is there");
  } else if (verb == "texts") {
    for (GameObject* screen : OpenScreenObjects())
      for (Text* text : screen->GetComponentsInChildren<Text>())
        Print("text: " + ObjectPath(text->gameObject()) + "\t" + OneLine(text->text()));
  } else if (verb == "screens") {
    std::string line = "screens:";
    for (const std::string& name : OpenScreens()) line += " " + name;
    Print(line);
  } else if (verb == "pref") {
    Print("pref: " + PrefText(value));
  } else if (verb == "setpref") {
    const std::string& key = step.args[0];
    // The value is the rest of the line after the key, spaces and all.
    std::string text(Trim(std::string_view(value).substr(key.size())));
    if (std::string why = SetPref(key, text); !why.empty()) Fail(step, why);
  } else if (verb == "broadcast") {
    GameMessageType event = *EventByName(step.args[0]);
    if (step.args.size() == 2) {
      GameMessenger::Broadcast(event, *ParseInt(step.args[1]));
    } else {
      GameMessenger::Broadcast(event);
    }
  } else if (verb == "screenshot") {
    if (Application::isHeadless()) {
      Fail(step, "a headless run draws nothing to take a picture of");
      co_return;
    }
    const std::filesystem::path file = ScreenCapture::ResolvePath(value);
    std::error_code ec;
    std::filesystem::remove(file, ec);  // a picture left from before must not pass for this one
    RenderScene::Get().RequestCapture(file);
    for (int frame = 0; frame < kScreenshotFrames && !std::filesystem::exists(file); ++frame) co_await NextFrame();
    if (!std::filesystem::exists(file)) Fail(step, "no picture was written to " + file.string());
  } else if (verb == "quest-event") {
    // As the debug menu feeds the quests.
    QzoQuestManager* quests = QzoQuestManager::Instance();
    if (!quests) {
      Fail(step, "no quest list in this scene");
      co_return;
    }
    quests->IncrementEvent(step.args[0], *ParseInt(step.args[1]));
  } else if (verb == "quit") {
    World::current().RequestQuit();
  }
}
