// The controls tutorial and the choice of controls: before the first race
// (the choice on top, the panel that follows it, the race loading on
// close), from the menu after a choice, the choice stored at once, and the
// back key closing the choice first.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneManager.h"
#include "engine/input/InputInjector.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/ui/UiControlSelection.h"
#include "game/ui/UiTutorialControls.h"
#include "tests/game/ui/GarageFixture.h"

namespace {

using engine::InputInjector;
using engine::KeyCode;
using engine::PlayerPrefs;

class ControlsTutorialTest : public garagetest::GarageFixture {
 protected:
  // Both flags are removed before the test body runs, so a test starts as a player who has seen
  // neither the tutorial nor the choice. A flag left set by an earlier test would make the choice
  // screen stay away.
  ControlsTutorialTest() {
    PlayerPrefs::DeleteKey("TutorialShow");
    PlayerPrefs::DeleteKey("controlsSelectionShowed");
  }
  static bool Open(const std::string& path) { return Shown("Canvas/" + path); }
  // Looks the screen up anew on each call and gives null once it has gone. The tests read null as
  // "closed", and a pointer kept across a close would dangle.
  static UiTutorialControls* Tutorial() {
    GameObject* go = GameObject::Find("Canvas/UiTutorialControls");
    return go ? go->GetComponent<UiTutorialControls>() : nullptr;
  }
  static UiControlSelection* Choice() {
    GameObject* go = GameObject::Find("Canvas/UiControlSelection");
    return go ? go->GetComponent<UiControlSelection>() : nullptr;
  }
};

TEST_F(ControlsTutorialTest, TheFirstRaceShowsTheChoiceThenThePanelThenLoadsTheRace) {
  ASSERT_NE(gui->ChangeGui("UiMenuMap"), nullptr);
  bool loaded = false;
  // The callback sets a local by reference and is expected to run when the race has loaded, which
  // here is not before the tutorial closes.
  gui->LoadScene(eScenes::SceneInGame, [&] { loaded = true; });
  Frames(2);
  ASSERT_NE(Tutorial(), nullptr);
  ASSERT_NE(Choice(), nullptr);
  EXPECT_EQ(Screens(), (std::vector<std::string>{"UiControlSelection", "UiTutorialControls"})) << "the choice on top";
  EXPECT_EQ(PlayerPrefs::GetInt("TutorialShow", 0), 1);
  EXPECT_TRUE(Open("UiControlSelection/**/SelectTilt/imgOn")) << "the stored type, tilt, is marked";
  EXPECT_FALSE(Open("UiTutorialControls/**/tilt")) << "no panel until the choice";

  ASSERT_TRUE(ui.Press("Canvas/UiControlSelection/**/SelectButtons"));
  EXPECT_EQ(PlayerPrefs::GetInt("Controls", 0), 1) << "written at once, before the choice closes";
  EXPECT_TRUE(Open("UiControlSelection/**/SelectButtons/imgOn"));
  EXPECT_FALSE(Open("UiControlSelection/**/SelectButtons/imgOff"));
  EXPECT_TRUE(Open("UiControlSelection/**/SelectTilt/imgOff"));
  // Pressing a type writes "Controls" but not this flag. Closing the screen sets it, so a choice
  // that is still open does not count as made.
  EXPECT_EQ(PlayerPrefs::GetInt("controlsSelectionShowed", 0), 0);

  ASSERT_TRUE(ui.Press("Canvas/UiControlSelection/**/Close"));
  Frames();
  EXPECT_EQ(PlayerPrefs::GetInt("controlsSelectionShowed", 0), 1);
  EXPECT_EQ(Choice(), nullptr);
  EXPECT_TRUE(Open("UiTutorialControls/**/buttons"));
  EXPECT_FALSE(Open("UiTutorialControls/**/tilt"));
  EXPECT_FALSE(gui->WaitForIngameLoaded()) << "the race waits for the tutorial";

  ASSERT_TRUE(ui.Press("Canvas/UiTutorialControls/**/Close"));
  EXPECT_TRUE(Open("UiLoading"));
  EXPECT_TRUE(gui->WaitForIngameLoaded());
  // The wait is bounded: it stops as soon as the callback has run, and a load that does not finish
  // fails the check below instead of hanging the test.
  for (int i = 0; i < 300 && !loaded; ++i) Frames();
  EXPECT_TRUE(loaded);
}

TEST_F(ControlsTutorialTest, FromTheMenuAfterAChoiceThePanelOfTheStoredTypeShows) {
  struct Case {
    eControls stored;
    bool tilt, buttons;
  };
  for (const Case& c : {Case{eControls::Tilt, true, false}, Case{eControls::Buttons, false, true}}) {
    SCOPED_TRACE(std::string(ToString(c.stored)));
    // Marks the choice as made before the tutorial is added, so the tutorial goes straight to the
    // panel of the stored type.
    Configuration::Instance().SetControlSelectionShowed();
    Configuration::Instance().setControls(c.stored);
    ASSERT_NE(gui->ChangeGui("UiPlay"), nullptr);
    GameObject* go = gui->AddGui("UiTutorialControls");
    ASSERT_NE(go, nullptr);
    int closed = 0;
    // The counter is captured by reference, and the screen closes within the same iteration, while
    // the counter is still alive.
    go->GetComponent<UiTutorialControls>()->_callback = [&closed] { ++closed; };
    Frames(2);
    EXPECT_EQ(Choice(), nullptr) << "no choice screen";
    EXPECT_EQ(Open("UiTutorialControls/**/tilt"), c.tilt);
    EXPECT_EQ(Open("UiTutorialControls/**/buttons"), c.buttons);
    const float menuDepth = Z(GameObject::Find("Canvas/UiPlay"));
    Tutorial()->Close();
    // The screen may still be found right after the first close or may already be gone. Both are
    // accepted, and the callback must have run once either way.
    Tutorial() ? Tutorial()->Close() : void();  // a second close acts once
    Frames();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Screens(), std::vector<std::string>{"UiPlay"});
    EXPECT_EQ(Z(GameObject::Find("Canvas/UiPlay")), menuDepth) << "closed without the manager: depths stay";
  }
}

TEST_F(ControlsTutorialTest, TheBackKeyClosesTheChoiceFirst) {
  ASSERT_NE(gui->ChangeGui("UiTutorialControls"), nullptr);
  Frames(2);
  ASSERT_NE(Choice(), nullptr);
  // Nothing was pressed on the choice, so closing it with the key leaves the default, tilt, as the
  // panel shown below. The frames after it let this key press be handled before the second one.
  InputInjector::KeyPress(KeyCode::Escape);
  Frames(2);
  EXPECT_EQ(Choice(), nullptr);
  ASSERT_NE(Tutorial(), nullptr) << "the tutorial below stays";
  EXPECT_TRUE(Open("UiTutorialControls/**/tilt"));
  InputInjector::KeyPress(KeyCode::Escape);
  Frames(2);
  EXPECT_EQ(Tutorial(), nullptr);
}

}  // namespace
