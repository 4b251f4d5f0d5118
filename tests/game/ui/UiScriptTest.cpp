// Scripted runs of the screens: what a script may say, and what its steps do
// over real frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GameMessenger.h"
#include "game/ui/UiScript.h"
#include "tests/game/ui/UiFixture.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;

TEST(UiScriptParseTest, AStepThatIsNotRightIsRefusedWithItsLine) {
  struct Case {
    const char* text;
    const char* error;  // "" when it parses
  };
  const Case cases[] = {
      {"# a comment\n\n  open UiPlay\nwait 3\nwait 1.5s\nquit\n", ""},
      {"open UiPlay\njump 3", "ui-script:2: jump 3: no such step"},
      {"open", "ui-script:1: open: needs a value after \"open\""},
      {"back now", "ui-script:1: back now: takes nothing after \"back\""},
      {"\nwait soon", "ui-script:2: wait soon: needs a number of frames (\"wait 30\") or seconds (\"wait 2.5s\")"},
      {"wait -1", "ui-script:1: wait -1: needs a number of frames (\"wait 30\") or seconds (\"wait 2.5s\")"},
      {"setpref onlykey", "ui-script:1: setpref onlykey: needs a key and a value"},
      {"broadcast nosuchevent", "ui-script:1: broadcast nosuchevent: no game event named \"nosuchevent\""},
      {"broadcast distancemts 4000000000",
       "ui-script:1: broadcast distancemts 4000000000: the number must be a whole number within 32 bits"},
      {"drag **/List 0.8 0.5 0.2 0.5 10\ndrag Canvas/A list 0 0 1 1 1\ntype **/Name Mr Smith", ""},
      {"drag **/List 0.8 0.5 0.2 10",
       "ui-script:1: drag **/List 0.8 0.5 0.2 10: needs a path, two points as fractions of its rect and a number "
       "of frames (\"drag **/List 0.8 0.5 0.2 0.5 10\")"},
      {"drag **/List 0.8 0.5 0.2 0.5 0",
       "ui-script:1: drag **/List 0.8 0.5 0.2 0.5 0: needs a path, two points as fractions of its rect and a number "
       "of frames (\"drag **/List 0.8 0.5 0.2 0.5 10\")"},
      {"type **/Name", "ui-script:1: type **/Name: needs a path and a text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    std::optional<UiScript> script = UiScript::Parse(c.text, error);
    EXPECT_EQ(script.has_value(), std::string(c.error).empty());
    EXPECT_EQ(error, c.error);
  }
  std::string error;
  std::optional<UiScript> script = UiScript::Parse("# set-up\nsetpref name  Mr  Smith \n", error);
  ASSERT_TRUE(script.has_value());
  ASSERT_EQ(script->steps().size(), 1u);
  EXPECT_EQ(script->steps()[0].line, 2);
  EXPECT_EQ(script->steps()[0].rest, "name  Mr  Smith");
}

class UiScriptTest : public uitest::UiFixture {
 protected:
  UiScriptTest() { MakeScreens(); }

  // Runs the script to its end (or failure) within `frames` frames.
  UiScriptRunner* Run(const std::string& text, int frames = 800) {
    // A text that does not parse is recorded as a test failure, and an empty script runs in its
    // place, so callers can use the returned runner without a null check.
    std::string error;
    std::optional<UiScript> script = UiScript::Parse(text, error);
    EXPECT_TRUE(script.has_value()) << error;
    auto* runner = GameObject::Create("UiScriptRunner")->AddComponent<UiScriptRunner>();
    runner->_script = script ? *script : UiScript{};
    // Output and failures go to the fixture's vectors instead of the runner's own outlets. Run
    // does not clear them, so a test that runs several scripts clears them in between.
    runner->_print = [this](const std::string& line) { printed.push_back(line); };
    runner->_fail = [this](const std::string& line) { failures.push_back(line); };
    // The wait also ends when the frames run out, with neither flag set, so a test that cares how
    // the run ended has to ask the runner.
    RunUntil([&] { return runner->finished() || runner->failed(); }, frames);
    return runner;
  }

  std::vector<std::string> printed;
  std::vector<std::string> failures;
};

TEST_F(UiScriptTest, StepsActOverRealFrames) {
  std::vector<int> metres;
  int bought = 0;
  engine::Subscription distance =
      GameMessenger::AddListener(GameMessageType::distancemts, [&](int m) { metres.push_back(m); });
  engine::Subscription buy = GameMessenger::AddListener(GameMessageType::buybike, [&] { ++bought; });
  // These keys exist with a known type before the script starts. setpref has to keep that type,
  // while for a new key it chooses one from the value.
  PlayerPrefs::SetInt("anInt", 1);
  PlayerPrefs::SetFloat("aFloat", 1.0f);
  PlayerPrefs::SetString("aText", "x");

  UiScriptRunner* runner = Run(
      "setpref newInt -42\n"
      "setpref newBig 4000000000\n"
      "setpref newWords hello  there\n"
      "setpref aFloat 2.5\n"
      "setpref aText 7\n"
      "pref newInt\npref newBig\npref newWords\npref aFloat\npref aText\npref absent\n"
      "open UiGenericPopUp\n"
      "expect UiGenericPopUp\n"
      "shown **/ButtonClose\n"
      "hidden **/Desition\n"  // set up by no one: every layout is hidden
      "shown **/Desition\n");
  // A step that does not hold stops the script at its line.
  EXPECT_TRUE(runner->failed());
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0], "ui-script:16: shown **/Desition: no active object is there");
  EXPECT_EQ(printed, (std::vector<std::string>{"pref: newInt=-42", "pref: newBig=4000000000",
                                               "pref: newWords=hello  there", "pref: aFloat=2.5", "pref: aText=7",
                                               "pref: absent (none)"}));
  // 4000000000 is above 2147483647, the largest signed 32-bit number, so it is kept as text and
  // still prints digit for digit.
  EXPECT_EQ(PlayerPrefs::TypeOf("newBig"), engine::PrefType::String) << "beyond 32 bits a new key is text";
  EXPECT_EQ(PlayerPrefs::TypeOf("aText"), engine::PrefType::String) << "a key keeps its type";

  printed.clear();
  failures.clear();
  runner = Run(
      "screens\n"
      "press **/ButtonClose\n"
      "screens\n"
      "broadcast distancemts 1010\n"
      "broadcast buybike\n"
      "wait 3\nwait 0.5s\n"
      "setpref anInt lots\n");
  EXPECT_EQ(printed, (std::vector<std::string>{"screens: UiGenericPopUp", "screens:"}));
  EXPECT_EQ(metres, std::vector<int>{1010});
  EXPECT_EQ(bought, 1);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0], "ui-script:8: setpref anInt lots: \"anInt\" holds a whole number; \"lots\" is not one "
                         "within 32 bits");
  EXPECT_EQ(PlayerPrefs::GetInt("anInt"), 1) << "bad input loses nothing";

  printed.clear();
  failures.clear();
  // The pop-up is still open when quit runs, so a "screens" step carried out after it would print
  // the pop-up's name. Ending by quit counts as finished, not as failed.
  runner = Run("open UiGenericPopUp\ntexts\nquit\nscreens\n");
  EXPECT_TRUE(runner->finished());
  EXPECT_TRUE(world().quitRequested());
  EXPECT_FALSE(printed.empty());
  // rfind with position 0 can only match at the start, so this checks that each line begins with
  // the pop-up's path.
  for (const std::string& line : printed) EXPECT_EQ(line.rfind("text: Canvas/UiGenericPopUp/", 0), 0u) << line;
  EXPECT_EQ(std::count(printed.begin(), printed.end(), "screens: UiGenericPopUp"), 0) << "nothing after quit";
}

TEST_F(UiScriptTest, AScreenThatNeverComesFailsItsExpectation) {
  // The budget is a little longer than the runner's own limit for expect, so it is the runner that
  // gives up and reports, not the loop in Run.
  UiScriptRunner* runner = Run("open UiGenericPopUp\nexpect UiPlay\n", UiScriptRunner::kExpectFrames + 20);
  EXPECT_TRUE(runner->failed());
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0], "ui-script:2: expect UiPlay: \"UiPlay\" is not the front screen after 600 frames (front: "
                         "UiGenericPopUp)");
}

// A step added from outside the runner, as other parts add theirs.
int customRuns = 0;
// The count goes up before the wait, so a run that fails is counted too. The failure comes a frame
// later, which means the runner has to wait for the routine to end before it takes the next step.
engine::Routine RunCustom(UiScriptRunner& runner, const UiScriptStep& step) {
  ++customRuns;
  co_await engine::NextFrame();
  if (step.rest == "fail") runner.Fail(step, "asked to");
}
// This runs during static initialisation, before any test starts, so the verb is known when the
// scripts are parsed. The result is kept for the test to assert.
const bool customAdded = UiScript::AddVerb({"testcustom", "testcustom [fail]", nullptr, RunCustom});

// Adding up the deltas gives the whole distance of a drag, however many frames it is spread over.
class DragRecorder : public engine::MonoBehaviour, public engine::IDragHandler {
 public:
  void OnDrag(engine::PointerEventData& event) override { moved += event.delta.x; }
  float moved = 0.0f;
};

TEST_F(UiScriptTest, AddedStepsDragsAndTypingRunLikeTheOthers) {
  ASSERT_TRUE(customAdded);
  // Three reasons to refuse a verb: the name was added before, the name belongs to a built-in
  // step, or there is no routine to run.
  EXPECT_FALSE(UiScript::AddVerb({"testcustom", "again", nullptr, RunCustom})) << "one definition per step";
  EXPECT_FALSE(UiScript::AddVerb({"open", "open", nullptr, RunCustom}));
  EXPECT_FALSE(UiScript::AddVerb({"norun", "norun", nullptr, nullptr}));

  auto rect = [&](const char* name, engine::Vector2 size) {
    GameObject* go = GameObject::Create(name, canvas_->transform());
    go->AddComponent<engine::RectTransform>()->setSizeDelta(size);
    go->AddComponent<engine::Image>();
    return go;
  };
  auto* recorder = rect("DragArea", {400.0f, 200.0f})->AddComponent<DragRecorder>();
  GameObject* nameField = rect("Name", {300.0f, 60.0f});
  // The field is moved 250 up, more than the two half heights together (100 + 30), so it does not
  // overlap the drag area and neither step can reach the other's object.
  nameField->transform()->setLocalPosition({0.0f, 250.0f, 0.0f});
  auto* field = nameField->AddComponent<engine::InputField>();
  GameObject* shown = GameObject::Create("Text", nameField->transform());
  shown->AddComponent<engine::RectTransform>();
  field->setTextComponent(shown->AddComponent<engine::Text>());

  Run("testcustom\ndrag **/DragArea 0.75 0.5 0.25 0.5 5\ntype **/Name Mr  Smith\n"
                               "testcustom fail\nscreens\n");
  // The plain step and the failing one both count. No other script here uses this verb, so the
  // counter starts from 0.
  EXPECT_EQ(customRuns, 2);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0], "ui-script:4: testcustom fail: asked to");
  EXPECT_TRUE(printed.empty()) << "nothing runs after a failed step";
  // From 0.75 to 0.25 of a 400 wide rect is -0.5 * 400 = -200. The tolerance of 1 leaves room for
  // rounding over the five frames.
  EXPECT_NEAR(recorder->moved, -200.0f, 1.0f) << "half the area's width, leftwards";
  EXPECT_EQ(field->text(), "Mr  Smith");

  failures.clear();
  // The object exists and is active but has no InputField, so the step parses and fails only when
  // it runs.
  Run("type **/DragArea hello\n");
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0], "ui-script:1: type **/DragArea hello: no active input field at \"**/DragArea\"");
}

}  // namespace
