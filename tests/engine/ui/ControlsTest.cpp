/*
 * Exercises the UI controls and the events they raise, mostly through simulated input on a
 * 1280x720 screen. A test builds a canvas and a control, adds listeners that append to local
 * vectors, then presses, drags or types and compares the control's state with the recorded
 * notices. UiTestDriver finds its targets by object path, while InputInjector only queues raw
 * input, so a frame must run before its effect can be checked. Positions passed to MakeRect are
 * offsets from the parent's centre, and a control at {0, 0} on the canvas is therefore hit at
 * screen point (640, 360).
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiTestDriver.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using uitest::MakeRect;

namespace {

constexpr float kDt = 1.0f / 60;

class ControlsTest : public uitest::UiScene {};

TEST(UiEventTest, ListenersMayLeaveDuringANotice) {
  UiEvent<int> e;
  std::vector<std::string> calls;
  int second = 0;
  // The first listener captures "second" by reference because the id it removes does not exist yet
  // when the lambda is made.
  e.AddListener([&](int v) {
    calls.push_back("a" + std::to_string(v));
    e.RemoveListener(second);
  });
  second = e.AddListener([&](int v) { calls.push_back("b" + std::to_string(v)); });
  const int third = e.AddListener([&](int v) { calls.push_back("c" + std::to_string(v)); });
  e.Invoke(1);
  // "b" was still registered when the notice began, but it is removed before its turn and must be
  // skipped, without "c" being skipped along with it.
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "c1"}));
  e.RemoveListener(third);
  UiEvent<int> copy = e;
  e.RemoveAllListeners();
  // The copy holds just the first listener, as the other two were removed before it was made. That
  // listener then asks the emptied original to remove an id that is long gone, which has to be
  // harmless.
  copy.Invoke(2);
  EXPECT_EQ(calls.back(), "a2") << "a copy keeps its listeners";
  EXPECT_EQ(e.listenerCount(), 0);
}

// A screen component whose button calls back into it.
class Screenlet : public MonoBehaviour {
 public:
  int opened = 0;
  void Open() { ++opened; }
};

TEST_F(ControlsTest, TemplateWiringIsReboundOnInstantiate) {
  Canvas* canvas = MakeCanvas();
  auto* tmpl = MakeRect("Screen", canvas->rectTransform(), {0, 0}, {1280, 720});
  auto* screen = tmpl->gameObject()->AddComponent<Screenlet>();
  uitest::CountedButton b;
  uitest::MakeButton(b, "Open", tmpl, {0, 0});
  // The listener captures a Ref instead of a raw pointer. Instantiate can then redirect it to the
  // matching component in the copy, where a raw pointer would go on opening the template's screen.
  Ref<Screenlet> target(screen);
  b.button->onClick.AddListener([target] {
    if (Screenlet* s = target.get()) s->Open();
  });
  std::vector<std::string> names;
  b.button->Bind([&names](const std::string& n) { names.push_back(n); }, std::string("UiStore"));

  GameObject* copy = Instantiate(tmpl->gameObject(), canvas->transform());
  // The template's button lies at the same spot as the copy's, so the template is switched off to
  // leave the copy as the only one that can take the press.
  tmpl->gameObject()->SetActive(false);
  copy->setName("Copy");
  UiTestDriver ui(world);
  ASSERT_TRUE(ui.Press("Canvas/Copy/Open"));
  EXPECT_EQ(copy->GetComponent<Screenlet>()->opened, 1) << "the copy's button drives the copy";
  EXPECT_EQ(screen->opened, 0);
  // One entry, not two: the copy's bound handler ran and the template's did not.
  EXPECT_EQ(names, (std::vector<std::string>{"UiStore"})) << "bound with its fixed argument";
}

TEST_F(ControlsTest, DropdownValueCaptionAndPickList) {
  Canvas* canvas = MakeCanvas();
  auto* rt = MakeRect("Country", canvas->rectTransform(), {0, 100}, {300, 40});
  rt->gameObject()->AddComponent<Image>();
  auto* dd = rt->gameObject()->AddComponent<Dropdown>();
  auto* caption = MakeRect("Label", rt, {0, 0}, {300, 40})->gameObject()->AddComponent<Text>();
  dd->setCaptionText(caption);
  std::vector<int> changes;
  dd->onValueChanged.AddListener([&](int v) { changes.push_back(v); });

  dd->AddOptions(std::vector<std::string>{"Spain", "France", "Italy"});
  EXPECT_EQ(caption->text(), "Spain");
  struct Case {
    int set;
    int value;
    size_t notices;
  };
  // The cases run in order on one dropdown, and "notices" is the running total. Setting 7 is
  // clamped to the last index, 2, which is already the value, so the total stays at 1; -3 is
  // clamped to 0, a real change, and makes it 2.
  const Case cases[] = {{2, 2, 1}, {2, 2, 1}, {7, 2, 1}, {-3, 0, 2}, {1, 1, 3}};
  for (const auto& c : cases) {
    dd->setValue(c.set);
    EXPECT_EQ(dd->value(), c.value) << "set " << c.set;
    EXPECT_EQ(changes.size(), c.notices) << "set " << c.set;
  }
  EXPECT_EQ(caption->text(), "France");
  caption->setText("Pick a country");  // the caption may show something else
  // Silent means without the event only: the caption is still rewritten from the option, replacing
  // the custom text.
  dd->SetValueWithoutNotify(0);
  EXPECT_EQ(caption->text(), "Spain");
  EXPECT_EQ(changes.size(), 3u);

  // Opening the list and picking the third option.
  UiTestDriver ui(world);
  ASSERT_TRUE(ui.Press("Canvas/Country"));
  ASSERT_TRUE(dd->IsExpanded());
  // The open list is an object directly under the canvas, and its items are named by index and
  // option text, which the path must match exactly.
  ASSERT_TRUE(ui.Press("Canvas/Dropdown List/Content/Item 2: Italy"));
  EXPECT_EQ(dd->value(), 2);
  EXPECT_EQ(changes.back(), 2);
  EXPECT_FALSE(dd->IsExpanded());
  // The dropdown counts as closed straight after the pick, but the list object is looked for only
  // after a further frame.
  world.Frame(kDt);
  EXPECT_EQ(GameObject::Find("Canvas/Dropdown List"), nullptr);

  // Pressing elsewhere closes the list without a change.
  ASSERT_TRUE(ui.Press("Canvas/Country"));
  // The dropdown spans x 490 to 790 and y 440 to 480 on the screen, so a press near the corner is
  // well away from it.
  ui.PressAt({50, 50});
  EXPECT_FALSE(dd->IsExpanded());
  EXPECT_EQ(dd->value(), 2);

  dd->ClearOptions();
  EXPECT_EQ(dd->value(), 0);
  EXPECT_EQ(caption->text(), "");
  // The four are the three from the table plus the pick of "Italy". Clearing moves the value from
  // 2 to 0 and adds none.
  EXPECT_EQ(changes.size(), 4u) << "clearing is silent";

  // A list left open goes with the world.
  dd->AddOptions(std::vector<std::string>{"Peru"});
  ASSERT_TRUE(ui.Press("Canvas/Country"));
  EXPECT_TRUE(dd->IsExpanded());
}

TEST_F(ControlsTest, InputFieldEditsWithLimitAndEndsOnReturnOrDeselect) {
  Canvas* canvas = MakeCanvas();
  auto* rt = MakeRect("Name", canvas->rectTransform(), {0, 0}, {400, 60});
  rt->gameObject()->AddComponent<Image>();
  auto* field = rt->gameObject()->AddComponent<InputField>();
  auto* shown = MakeRect("Text", rt)->gameObject()->AddComponent<Text>();
  // The shown text is kept out of hit testing, so a press lands on the field's own image.
  shown->setRaycastTarget(false);
  field->setTextComponent(shown);
  field->setCharacterLimit(5);
  std::vector<std::string> changed, ended;
  field->onValueChanged.AddListener([&](std::string s) { changed.push_back(s); });
  field->onEndEdit.AddListener([&](std::string s) { ended.push_back(s); });
  uitest::CountedButton other;
  uitest::MakeButton(other, "Other", canvas->rectTransform(), {0, -200});
  UiTestDriver ui(world);

  ASSERT_TRUE(ui.Press("Canvas/Name"));
  EXPECT_TRUE(field->isFocused());
  InputInjector::TypeText("Jos\xC3\xA9");  // "José": four characters, five bytes
  world.Frame(kDt);
  EXPECT_EQ(field->text(), "Jos\xC3\xA9");
  // Four of the five characters are used, so "A" fits and "B" and "C" are dropped. A limit counted
  // in bytes would already be full and refuse "A" as well.
  InputInjector::TypeText("ABC");
  world.Frame(kDt);
  // The literal is split because a hex escape takes every hex digit that follows it: joined,
  // "\xA9A" would be read as one escape.
  EXPECT_EQ(field->text(), "Jos\xC3\xA9" "A") << "the limit counts characters";
  InputInjector::KeyPress(KeyCode::Backspace);
  world.RunFrames(2, kDt);
  InputInjector::KeyPress(KeyCode::Backspace);
  world.RunFrames(2, kDt);
  EXPECT_EQ(field->text(), "Jos") << "backspace removes whole characters";
  EXPECT_EQ(shown->text(), "Jos");
  InputInjector::KeyPress(KeyCode::Return);
  world.RunFrames(2, kDt);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"Jos"}));
  // Typed text raises a notice for each accepted character, even when several arrive in one frame.
  // The refused "B" and "C" and the Return key raise none.
  EXPECT_EQ(changed.size(), 7u) << "J, Jo, Jos, Jos\xC3\xA9, +A, -A, -\xC3\xA9";

  // Typing while not focused does nothing; pressing elsewhere ends an edit.
  InputInjector::TypeText("x");
  world.Frame(kDt);
  EXPECT_EQ(field->text(), "Jos");
  ASSERT_TRUE(ui.Press("Canvas/Name"));
  // A single press does two things here: it ends the edit by moving the focus away, and it still
  // clicks the button.
  ASSERT_TRUE(ui.Press("Canvas/Other"));
  EXPECT_EQ(ended.size(), 2u);
  EXPECT_EQ(other.clicks, 1);

  field->setContentType(InputField::ContentType::IntegerNumber);
  field->setText("");
  ASSERT_TRUE(ui.Press("Canvas/Name"));
  InputInjector::TypeText("-1a2.3");
  world.Frame(kDt);
  // The letter and the dot are filtered out one by one while the leading minus stays. The four
  // characters left are within the limit of five.
  EXPECT_EQ(field->text(), "-123");

  field->setText("abcdefgh");
  // The field still has the integer content type, yet the letters stay: text set by code is cut to
  // the limit but not filtered.
  EXPECT_EQ(field->text(), "abcde") << "text set by code is cut to the limit too";
}

TEST_F(ControlsTest, ToggleAndSliderFollowPresses) {
  Canvas* canvas = MakeCanvas();
  auto* trt = MakeRect("Sound", canvas->rectTransform(), {0, 200}, {80, 80});
  trt->gameObject()->AddComponent<Image>();
  auto* toggle = trt->gameObject()->AddComponent<Toggle>();
  auto* check = MakeRect("Check", trt)->gameObject()->AddComponent<Image>();
  toggle->setGraphic(check);
  std::vector<bool> flips;
  toggle->onValueChanged.AddListener([&](bool on) { flips.push_back(on); });

  auto* srt = MakeRect("Volume", canvas->rectTransform(), {0, 0}, {400, 40});
  srt->gameObject()->AddComponent<Image>();
  auto* slider = srt->gameObject()->AddComponent<Slider>();
  auto* fill = MakeRect("Fill", srt);
  uitest::Stretch(fill);
  slider->setFillRect(fill);
  std::vector<float> values;
  slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });

  UiTestDriver ui(world);
  ASSERT_TRUE(ui.Press("Canvas/Sound"));
  // The toggle starts on, so the first press switches it off and hides the check image.
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FALSE(check->enabled());
  ASSERT_TRUE(ui.Press("Canvas/Sound"));
  EXPECT_EQ(flips, (std::vector<bool>{false, true}));

  // The slider is 400 wide around x = 640, so it spans 440 to 840, and (740 - 440) / 400 = 0.75.
  ui.PressAt({640 + 100, 360});  // three quarters along
  EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
  EXPECT_NEAR(fill->anchorMax().x, 0.75f, 1e-4f);
  // Drag takes points as fractions of the target's rect, so ending at 0.25 along gives the value
  // 0.25 directly.
  ASSERT_TRUE(ui.Drag("Canvas/Volume", {0.75f, 0.5f}, {0.25f, 0.5f}, 5));
  EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
  slider->setWholeNumbers(true);
  // The maximum has to be raised before the value is set. With the range of 0 to 1 used so far,
  // 6.6 would be clamped to 1 instead of being rounded to 7.
  slider->setMaxValue(10);
  slider->setValue(6.6f);
  EXPECT_FLOAT_EQ(slider->value(), 7.0f);
  EXPECT_FLOAT_EQ(values.back(), 7.0f);
}

TEST_F(ControlsTest, SpriteSwapShowsPressedAndDisabledSprites) {
  Canvas* canvas = MakeCanvas();
  uitest::CountedButton b;
  uitest::MakeButton(b, "Go", canvas->rectTransform(), {0, 0});
  auto* icon = MakeRect("Icon", b.rect)->gameObject()->AddComponent<Image>();
  // The sprites are empty, since the checks compare pointers and nothing about the pictures
  // matters.
  auto normal = std::make_shared<Sprite>();
  auto pressed = std::make_shared<Sprite>();
  auto disabled = std::make_shared<Sprite>();
  icon->setSprite(normal);
  // Chosen at run time: the icon, not the button's own image, shows the state.
  b.button->setTransition(Selectable::Transition::SpriteSwap);
  b.button->setImage(icon);
  SpriteState states;
  states.pressedSprite = pressed;
  states.disabledSprite = disabled;
  b.button->setSpriteState(states);

  InputInjector::TouchBegin(0, {640, 360});
  // The touch is held over a frame, because the pressed sprite shows only between the press and
  // the release.
  world.Frame(kDt);
  EXPECT_EQ(icon->activeSprite(), pressed);
  InputInjector::TouchEnd(0, {640, 360});
  world.Frame(kDt);
  EXPECT_EQ(icon->activeSprite(), normal) << "released (selected has no sprite of its own)";
  EXPECT_EQ(b.clicks, 1);
  b.button->setInteractable(false);
  // No frame runs in between: turning the button off must swap the sprite at once.
  EXPECT_EQ(icon->activeSprite(), disabled);
  EXPECT_EQ(b.button->image(), icon);
}

}  // namespace
