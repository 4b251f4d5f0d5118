// The generic popup, the waiting and loading overlays, the tips panel and
// the two fades.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputInjector.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestDriver.h"
#include "game/ui/FadeEffect.h"
#include "game/ui/UIGenericPopUp.h"
#include "game/ui/UILoading.h"
#include "game/ui/UIWaiting.h"
#include "game/ui/UiFadeout.h"
#include "game/ui/UiTips.h"
#include "game/ui/localisation/StringLanguageSettings.h"
#include "tests/game/ui/UiFixture.h"

namespace {

using engine::GameObject;

// Default step of Frame(). Tests that count seconds pass 0.1 instead, so that their sums are easy
// to follow.
constexpr float kFrame = 1.0f / 60.0f;

// Base of the tests in this suite. It keeps the GuiManager that MakeScreens returns, and screens
// are opened through it under the canvas as they are in the game. Popups are configured after
// opening, and Frame() moves time, input and pending closings on.
class PopupTest : public uitest::UiFixture {
 protected:
  PopupTest() { gui = MakeScreens(); }
  // Gives null both when the screen cannot be opened and when it opens without a UIGenericPopUp on
  // it.
  UIGenericPopUp* Open(const char* name = "UiGenericPopUp") {
    GameObject* screen = gui->AddGui(name);
    return screen ? screen->GetComponent<UIGenericPopUp>() : nullptr;
  }
  void Frame(float dt = kFrame) { world().Frame(dt); }
  GuiManager* gui = nullptr;
};

TEST_F(PopupTest, AnswersByButtonAndBackKey) {
  struct Case {
    const char* name;
    const char* button;  // "" presses the back key
    bool expected;
  };
  // The paths rely on an opened screen keeping its template's bare name under "Canvas". The search
  // after the answer uses the same name.
  const std::vector<Case> cases = {
      {"yes button", "Canvas/UiGenericPopUp/Window/Desition/ButtonYes", true},
      {"no button", "Canvas/UiGenericPopUp/Window/Desition/ButtonNo", false},
      {"close button", "Canvas/UiGenericPopUp/Window/ButtonClose", false},
      {"back key", "", false},
  };
  engine::UiTestDriver driver(world());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UIGenericPopUp* popup = Open();
    ASSERT_NE(popup, nullptr);
    // The callback holds a reference to this vector, which lives for one pass only. The popup is
    // answered and gone before the pass ends.
    std::vector<bool> answers;
    popup->SetProperties(ePopUpType::Desition, "Title", "Text", [&](bool yes) { answers.push_back(yes); });
    Frame();
    if (*c.button) {
      ASSERT_TRUE(driver.Press(c.button));
    } else {
      // An injected key is seen only when a frame runs, so this branch needs one of its own before
      // the answer is checked.
      engine::InputInjector::KeyPress(engine::KeyCode::Escape);
      Frame();
    }
    // Comparing the whole vector checks the value and also that there was exactly one answer.
    EXPECT_EQ(answers, std::vector<bool>{c.expected});
    Frame();
    // The popup is looked for one frame after the answer. It has to be gone before the next pass
    // opens another under the same name.
    EXPECT_EQ(GameObject::Find("Canvas/UiGenericPopUp"), nullptr);
  }
}

TEST_F(PopupTest, EmptyCallbackKeepsTheStoredOneAndAnswersOnce) {
  UIGenericPopUp* popup = Open();
  std::vector<std::string> answers;
  popup->SetProperties(ePopUpType::Notification, "A", "a", [&](bool yes) { answers.push_back(yes ? "first yes" : "first no"); });
  // Leaving out the callback replaces the title and text but not the stored callback, so the
  // answer below still reaches the first one.
  popup->SetProperties(ePopUpType::Warning, "B", "b");
  EXPECT_EQ(popup->title->text(), "B");
  EXPECT_EQ(popup->description->text(), "b");
  popup->Accept();
  popup->Accept();  // a double tap
  // A second answer from here would add "first no" to the list. The single entry shows that a
  // popup already answered ignores both Accept and goBack.
  popup->goBack();
  EXPECT_EQ(answers, std::vector<std::string>{"first yes"});

  // No callback at all: it simply closes.
  UIGenericPopUp* silent = Open();
  silent->SetProperties(ePopUpType::Positive, "C", "c");
  EXPECT_NO_THROW(silent->goBack());
}

TEST_F(PopupTest, LayoutsAndTheWaitingWheel) {
  UIGenericPopUp* popup = Open();
  struct Case {
    ePopUpType type;
    GameObject* layout;
  };
  // Waiting has no layout of its own. With null in its row no layout matches, so all four are
  // expected to be hidden.
  const std::vector<Case> cases = {{ePopUpType::Notification, popup->notification.get()},
                                   {ePopUpType::Desition, popup->desition.get()},
                                   {ePopUpType::Warning, popup->warning.get()},
                                   {ePopUpType::Positive, popup->positive.get()},
                                   {ePopUpType::Waiting, nullptr}};
  // The same popup goes through every type, so each row also checks that the layout of the row
  // before was switched off.
  for (const Case& c : cases) {
    popup->SetProperties(c.type, "t", "d");
    for (GameObject* layout : {popup->notification.get(), popup->desition.get(), popup->warning.get(),
                               popup->positive.get()})
      EXPECT_EQ(layout->activeSelf(), layout == c.layout) << static_cast<int>(c.type) << " " << layout->name();
    bool waiting = c.type == ePopUpType::Waiting;
    // While waiting, the close button gives way to the wheel. In the other types it is the
    // reverse.
    EXPECT_EQ(popup->btn_close->activeSelf(), !waiting);
    EXPECT_EQ(popup->loadingWheel->gameObject()->activeSelf(), waiting);
  }

  // While waiting the wheel turns a degree a frame and the back key does nothing.
  bool answered = false;
  popup->SetProperties(ePopUpType::Waiting, "t", "d", [&](bool) { answered = true; });
  engine::InputInjector::KeyPress(engine::KeyCode::Escape);
  Frame();
  Frame();
  EXPECT_FALSE(answered);
  // One degree a frame in the negative direction makes -2 after two frames, which reads as 358.
  EXPECT_NEAR(popup->loadingWheel->transform()->localEulerAngles().z, 358.0f, 1e-3f);
  // No callback is passed, so the one given with the waiting popup stays stored. It is the one
  // that answers the back key below.
  popup->SetProperties(ePopUpType::Notification, "t", "d");
  EXPECT_TRUE(popup->btn_close->activeSelf());
  engine::InputInjector::KeyPress(engine::KeyCode::Escape);
  Frame();
  EXPECT_TRUE(answered);
}

TEST_F(PopupTest, BackKeyOnlyReachesTheFrontScreen) {
  UIGenericPopUp* popup = Open();
  bool answered = false;
  popup->SetProperties(ePopUpType::Notification, "t", "d", [&](bool) { answered = true; });
  // The later screen covers the popup and takes its place as the one the back key is offered to.
  gui->AddGui("UiWaiting");  // in front, and it has no back action
  Frame();
  engine::InputInjector::KeyPress(engine::KeyCode::Escape);
  Frame();
  EXPECT_FALSE(answered);
  // The key is swallowed: it neither closes the overlay nor falls through to the popup behind it.
  EXPECT_NE(GameObject::Find("Canvas/UiWaiting"), nullptr);
  // With the overlay gone and a frame run, the popup is in front again and the same key now
  // answers it.
  gui->DestroyGui("UiWaiting");
  Frame();
  engine::InputInjector::KeyPress(engine::KeyCode::Escape);
  Frame();
  EXPECT_TRUE(answered);
}

TEST_F(PopupTest, EveryOverlayTemplateOpens) {
  // The loading screens are listed under two spellings, "Ui" and "UI", and both have to open.
  for (const char* name : {"UiGenericPopUp", "UiTutorialPopUp", "UiWaiting", "UiLoading", "UILoading",
                           "UiLoadingSimple", "UILoadingSimple", "UiExit", "UiCustomPack", "UiGDPRConcent"}) {
    SCOPED_TRACE(name);
    GameObject* screen = gui->AddGui(name);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->tag(), "Gui");
    // Closed by pointer within the pass, so the screens do not pile up on the canvas while the
    // list is worked through.
    gui->DestroyGui(screen);
  }
  // Looks at the templates themselves, without opening them. "UiCustomPack_Confirm" appears only
  // here, not among the screens opened above.
  for (const char* name : {"UiTutorialPopUp", "UiExit", "UiCustomPack", "UiCustomPack_Confirm", "UiGDPRConcent"})
    EXPECT_NE(engine::Resources::Load(std::string("Ui/") + name)->GetComponent<UIGenericPopUp>(), nullptr) << name;
}

TEST_F(PopupTest, LoadingOverlayShowsItsTipsOnceTextsAreReady) {
  LanguageSettings::ResetForTests();  // the texts are not loaded yet
  GameObject* screen = gui->AddGui("UiLoading");
  auto* loading = screen->GetComponent<UILoading>();
  // Asks for the tips while there are no texts yet. The request has to be remembered, because it
  // is not repeated once the language is loaded.
  loading->SetTips();
  Frame();
  Frame();
  EXPECT_FALSE(loading->_tips->activeSelf());
  EXPECT_FALSE(loading->loadingText->gameObject()->activeSelf());
  // Loading the texts is the only change from the two frames before, so it is what lets the tips
  // and the loading text appear on the next frame.
  LanguageSettings::InitLanguage();
  Frame();
  EXPECT_TRUE(loading->_tips->activeSelf());
  EXPECT_TRUE(loading->loadingText->gameObject()->activeSelf());
  Frame();
  std::string tip = loading->_tips->GetComponent<UiTips>()->_textTip->idString();
  EXPECT_EQ(tip, "txtTip1");  // within the first 5 s the kept index 0 shows
  EXPECT_NE(loading->loadingText->text(), "");

  // An overlay that keeps the space for an advert shows no tips.
  auto* plain = gui->AddGui("UiLoading")->GetComponent<UILoading>();
  // The texts are loaded by now, so the missing SetTips call is what keeps the panel hidden.
  Frame();
  Frame();
  EXPECT_FALSE(plain->_tips->activeSelf());
}

// Works on the tip kept in the GuiManager: its index and the time it was drawn. Panels made one
// after another read the same pair, which is how they agree on a tip.
class TipsTest : public PopupTest {
 protected:
  // A tips panel with its own list, started at the current time.
  UiTips* Panel(std::vector<std::string> tips) {
    GameObject* go = GameObject::Create("Tips");
    go->AddComponent<engine::Text>();
    auto* text = go->AddComponent<StringLanguageSettings>();
    auto* panel = go->AddComponent<UiTips>();
    panel->_textTip = text;
    panel->_tipList = std::move(tips);
    // The panel chooses its tip when it starts, so the list has to be filled in before this frame.
    Frame();
    return panel;
  }
  static std::vector<std::string> Keys(int n) {
    std::vector<std::string> keys;
    for (int i = 0; i < n; ++i) keys.push_back("tip" + std::to_string(i));
    return keys;
  }
  // Steps of 0.1 s add up with rounding and can run one frame over. The tests keep about a second
  // or more away from the 5 s limit, so this does not matter.
  void Wait(float seconds) {
    for (float t = 0; t < seconds; t += 0.1f) Frame(0.1f);
  }
};

TEST_F(TipsTest, PanelsWithinFiveSecondsShareTheirTip) {
  // Moves the clock beyond the first 5 s, in which the starting index would still hold, so that
  // the first panel has to draw.
  Wait(6.0f);
  // With 50 keys, two separate draws would rarely agree, so equal tips mean the index was shared.
  UiTips* first = Panel(Keys(50));
  float drawnAt = gui->TipTime;
  EXPECT_GT(drawnAt, 5.0f);
  Wait(3.0f);
  UiTips* second = Panel(Keys(50));
  EXPECT_EQ(gui->TipTime, drawnAt);
  EXPECT_EQ(second->_textTip->idString(), first->_textTip->idString());
  // Now about 6 s after the draw. The time is compared and not the tip, since a new draw may land
  // on the same key.
  Wait(3.0f);
  Panel(Keys(50));
  EXPECT_GT(gui->TipTime, drawnAt + 5.0f);  // drawn again
}

TEST_F(TipsTest, KeptIndexBeyondAShorterListWraps) {
  gui->TipIndex = 7;
  // Stamped as drawn just now, so the panel has to use the kept index: 7 modulo 3 gives "tip1".
  gui->TipTime = engine::Time::realtimeSinceStartup();
  UiTips* shorter = Panel(Keys(3));
  EXPECT_EQ(shorter->_textTip->idString(), "tip1");
  // The wrapping is only for reading. The shared index stays 7, so a panel with a longer list is
  // not affected by the short one.
  EXPECT_EQ(gui->TipIndex, 7);
}

class FadeTest : public PopupTest {
 protected:
  GameObject* fadeObject = nullptr;
  FadeEffect* fade = nullptr;
  engine::Image* image = nullptr;
  FadeTest() {
    fadeObject = engine::Instantiate(engine::Resources::Load("FadeEffect"));
    fade = fadeObject->GetComponent<FadeEffect>();
    image = fade->_sprite.get();
    fade->_totalTimeIn = 0.5f;
    fade->_totalTimeOut = 0.5f;
    // Sets the frame time that the first step of a fade uses. A fade started after this moves by
    // 0.1 / 0.5 = 0.2 within the call itself.
    Frame(0.1f);
  }
};

TEST_F(FadeTest, FadeReachesItsEndThenCallsBackAFrameLater) {
  int calls = 0;
  fade->FadeIn([&] { ++calls; });
  EXPECT_NEAR(image->color().a, 0.2f, 1e-4f);  // the first step runs at once
  // Four more steps of 0.2 take the alpha from 0.2 to 1. The callback waits for the frame after
  // that.
  for (int i = 0; i < 4; ++i) Frame(0.1f);
  EXPECT_NEAR(image->color().a, 1.0f, 1e-4f);
  EXPECT_EQ(calls, 0);
  Frame(0.1f);
  EXPECT_EQ(calls, 1);
  Frame(0.1f);
  EXPECT_EQ(calls, 1);
  // Kept across scene loads.
  EXPECT_EQ(fadeObject->scene(), &world().dontDestroyOnLoadScene());
}

TEST_F(FadeTest, NewFadeStopsTheRunningOne) {
  std::vector<std::string> calls;
  fade->FadeOut([&] { calls.push_back("out"); });
  Frame(0.1f);
  fade->FadeIn([&] { calls.push_back("in"); });
  // One second in all, twice the length of either fade. A fade-out left running would have had
  // time to call back.
  for (int i = 0; i < 10; ++i) Frame(0.1f);
  EXPECT_EQ(calls, std::vector<std::string>{"in"});
  EXPECT_NEAR(image->color().a, 1.0f, 1e-4f);

  // A fade of no length calls back at once.
  fade->_totalTimeOut = 0.0f;
  // No frame runs before the check, so the callback has to come from inside FadeOut.
  fade->FadeOut([&] { calls.push_back("instant"); });
  EXPECT_EQ(calls.back(), "instant");
}

class RaceFadeTest : public PopupTest {
 protected:
  RaceFadeTest() {
    GameObject* go = GameObject::Create("UiFadeout", canvas_->transform());
    image = go->AddComponent<engine::Image>();
    fadeout = go->AddComponent<UiFadeout>();
    fadeout->_background = image;
    // The HUD is added to the canvas after the fade, which puts it later among the children and so
    // in front. Init has to move the fade to the end to cover it.
    gui->AddGui("UiHudQuest");
    Frame();
  }
  UiFadeout* fadeout = nullptr;
  engine::Image* image = nullptr;
};

TEST_F(RaceFadeTest, ClearsInAboutASecondSkippingLongFrames) {
  world().time().timeScale = 0.00001f;  // the countdown's scale does not slow it
  fadeout->Init();
  EXPECT_EQ(canvas_->transform()->GetChild(canvas_->transform()->childCount() - 1), fadeout->transform());
  Frame(0.1f);
  float before = image->color().a;
  // The long step is left out completely, not shortened. Otherwise a slow frame at the race start
  // would take away half of the cover at once.
  Frame(0.5f);  // a hitch: nothing changes
  EXPECT_FLOAT_EQ(image->color().a, before);
  int frames = 0;
  while (image->color().a > 0.0f && frames < 100) {
    Frame(0.1f);
    ++frames;
  }
  EXPECT_LE(image->color().a, 0.0f);
  // About 1 s at 0.1 s a frame, less what was cleared before the loop.
  EXPECT_NEAR(frames, 8, 1);
  Frame(0.1f);
  // The `alpha` field is separate from the image's own alpha: it returns to 1 while the image
  // stays clear.
  EXPECT_FLOAT_EQ(fadeout->alpha, 1.0f);  // ready for the next race start
}

TEST_F(RaceFadeTest, SecondInitRestartsFromFullCoverAndEndsOnce) {
  fadeout->Init();
  for (int i = 0; i < 5; ++i) Frame(0.1f);
  EXPECT_LT(fadeout->alpha, 0.6f);
  fadeout->Init();
  EXPECT_FLOAT_EQ(fadeout->alpha, 1.0f);
  Frame(0.1f);
  // One frame takes off 0.1. If the first fade were still running beside the second, more would be
  // gone by now.
  EXPECT_NEAR(image->color().a, 0.9f, 1e-4f);
  int frames = 0;
  while (image->color().a > 0.0f && frames < 100) {
    Frame(0.1f);
    ++frames;
  }
  EXPECT_NEAR(frames, 9, 1);
  // Once clear it stays clear: only one fade was running.
  for (int i = 0; i < 5; ++i) Frame(0.1f);
  EXPECT_LE(image->color().a, 0.0f);
}

TEST_F(PopupTest, WaitingOverlayTurnsAndTakesItsTitle) {
  auto* waiting = gui->AddGui("UiWaiting")->GetComponent<UIWaiting>();
  waiting->SetProperties("Saving...");
  EXPECT_EQ(waiting->title->text(), "Saving...");
  Frame();
  Frame();
  // The same turn as the wheel of the waiting popup: two frames at minus one degree each.
  EXPECT_NEAR(waiting->loadingWheel->transform()->localEulerAngles().z, 358.0f, 1e-3f);
}

}  // namespace
