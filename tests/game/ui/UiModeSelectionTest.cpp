// The older mode screens from their real templates: the all-modes screen's
// highlights, covers and play (quick match with and without a connection,
// friend challenge), the computer-level screen and the weather screen.
#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "game/ads/RemotePropertyKeys.h"
#include "game/ui/ButtonModeSelection.h"
#include "game/ui/UiModeSelection.h"
#include "tests/game/ui/MenuMapFixture.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using engine::Ref;

// Each test first puts a mode, a remote value or a preference in place, then opens a screen and
// checks that its highlights and covers follow from it. Modes() reaches the one shared game-mode
// configuration, so Mode() writes to the same place in which a press of play leaves its result.
// Taps go through ui.Press by object path, while some steps call the screen component directly.
// Outcomes are read from the front screen, the popup text and PlayerPrefs, often only after a
// number of frames, because screens and popups do not all change at once.
GameModeConfiguration& Modes() { return Configuration::Instance().GameMode(); }

class UiModeSelectionTest : public menumaptest::MenuMapFixture {
 protected:
  // Set in the constructor, so the value is in place before a test body opens a screen; a test may
  // add further remote values on top.
  UiModeSelectionTest() { SetRemote(RemotePropertyKeys::kOldUiModeSelection, 1); }

  template <class Screen>
  Screen* OpenScreen(const char* name) {
    // When ChangeGui gives no object the result is null, so callers assert on it before touching
    // the screen.
    GameObject* go = gui->ChangeGui(name);
    Frames(10);  // past the defaults set 0.1 s after opening
    return go ? go->GetComponent<Screen>() : nullptr;
  }
  // Call this before OpenScreen: the tests expect the highlight to match the pair stored at
  // opening.
  void Mode(eGameMode game, eRaceMode race) {
    Modes().setGameMode(game);
    Modes().setRaceMode(race);
  }
  // Two things must agree: the button's own flag, and a highlight image that is active together
  // with its parents. A flag without a visible picture does not count as selected.
  static bool Selected(const Ref<ButtonModeSelection>& b) {
    return b->isSelected() && b->_imageSelection->activeInHierarchy();
  }
  // An unset reference reads as not active instead of being dereferenced.
  static bool Active(const Ref<GameObject>& go) { return go.get() && go->activeInHierarchy(); }
  // The first race ever opens the controls tutorial before it loads.
  bool RaceLoading() {
    // The first race waits behind the controls tutorial (its choice in front).
    return FramesUntil([&] { return Open("UiTutorialControls"); }, 120);
  }
};

TEST_F(UiModeSelectionTest, AStoredQuickMatchIsHighlightedWithTheWeatherCovered) {
  Mode(eGameMode::Race, eRaceMode::Quickmatch);
  auto* screen = OpenScreen<UiModeSelection>("UiModeSelectionAllModes");
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(Selected(screen->_buttonRaceVsGhost));
  EXPECT_FALSE(Selected(screen->_buttonOneOnOne));
  EXPECT_FALSE(Selected(screen->_buttonOnWay));
  EXPECT_TRUE(Active(screen->_weatherBlockImage));
  // FirstGui is a recorded name, not the open screen: the mode screen is still in front below.
  // Choosing the friend challenge turns the same record into UiChallenge.
  EXPECT_EQ(gui->FirstGui(), "UiMotoSelection");
  // The weather button does nothing for a quick match.
  screen->goWeatherSelection();
  Frames(60);
  EXPECT_EQ(Front(), "UiModeSelectionAllModes");
  EXPECT_FALSE(Shown("Canvas/UiModeSelectionAllModes/blockmodes")) << "no first-play mode, no covers";
}

TEST_F(UiModeSelectionTest, HardTrainingOpensOnHardAndPlaysHard) {
  Mode(eGameMode::Race, eRaceMode::RaceIA);
  // The level is stored as text, and before opening, because the screen is expected to come up
  // with this level highlighted.
  PlayerPrefs::SetString("difficulty", "Hard");
  auto* screen = OpenScreen<UiDifficultySelection>("UiDifficultySelection");
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(Selected(screen->_buttonHard));
  EXPECT_FALSE(Selected(screen->_buttonEasy));
  EXPECT_TRUE(Active(screen->_buttonPlay));
  EXPECT_EQ(screen->RewardHard->text(), "100");  // 2 % of 5000
  EXPECT_EQ(screen->RewardExtreme->text(), "200");
  ASSERT_TRUE(ui.Press("Canvas/UiDifficultySelection/goPlay"));
  // The press itself writes the level into the shared configuration, so it can be checked before
  // any frames run for the race.
  EXPECT_EQ(Modes().getIALevel(), eIALevel::Hard);
  EXPECT_TRUE(RaceLoading());
}

TEST_F(UiModeSelectionTest, ChoosingAWeatherEndsTheRandomOne) {
  Configuration::Instance().Weather().SetWeatherRandomMode(true);
  auto* screen = OpenScreen<UiWeatherSelection>("UiWeatherSelection");
  ASSERT_NE(screen, nullptr);
  // Joins the names of the lit buttons in the fixed order of the list, each followed by a space,
  // so Day and Cloudy give "Day Cloudy ". Comparing the whole string also catches a highlight too
  // many.
  auto selected = [&] {
    std::string on;
    for (const auto* b : {&screen->_buttonDay, &screen->_buttonNight, &screen->_buttonSunny, &screen->_buttonCloudy,
                          &screen->_buttonStormy, &screen->_buttonSnowy, &screen->_buttonRandom})
      on += Selected(*b) ? (*b)->gameObject()->name() + " " : "";
    return on;
  };
  EXPECT_EQ(selected(), "Random ");
  ASSERT_TRUE(ui.Press("Canvas/UiWeatherSelection/Cloudy/Button"));
  EXPECT_FALSE(Configuration::Instance().Weather().GetWeatherRandomMode());
  // The default of -1 differs from the expected 2, so a key that was never written fails the
  // check.
  EXPECT_EQ(PlayerPrefs::GetInt("weather_mode", -1), 2);
  EXPECT_EQ(selected(), "Day Cloudy ");
  // Changing the time of day must leave the weather alone: Day becomes Night and Cloudy stays lit.
  screen->setNightMode(true);
  EXPECT_EQ(selected(), "Night Cloudy ");
}

TEST_F(UiModeSelectionTest, AFirstPlayQuickMatchCoversEveryOtherMode) {
  SetRemote(RemotePropertyKeys::kFirstPlayMode, 1);
  auto* screen = OpenScreen<UiModeSelection>("UiModeSelectionAllModes");
  ASSERT_NE(screen, nullptr);
  auto* block = engine::FindObjectOfType<UiModes_blockmodes>();
  ASSERT_NE(block, nullptr);
  EXPECT_TRUE(block->OnlyQuickmatch);
  // An active object here is a cover, so true means the mode is blocked. Four are covered and the
  // quick match is left open.
  EXPECT_TRUE(Active(block->_buttonCH));
  EXPECT_FALSE(Active(block->_buttonQM));
  EXPECT_TRUE(Active(block->_buttonT));
  EXPECT_TRUE(Active(block->_buttonOW));
  EXPECT_TRUE(Active(block->_buttonTW));
  EXPECT_TRUE(Selected(screen->_buttonRaceVsGhost));
  // The press lands on the cover, which answers with the unlock condition.
  ASSERT_TRUE(ui.Press("Canvas/UiModeSelectionAllModes/blockmodes/CoverOneWay"));
  EXPECT_EQ(PopupText(), "Locked / To unlock it:\n -Play a race in quick match mode");
}

TEST_F(UiModeSelectionTest, NoInternetGivesPlayBack) {
  Mode(eGameMode::Race, eRaceMode::Quickmatch);
  online = false;
  auto* screen = OpenScreen<UiModeSelection>("UiModeSelectionAllModes");
  ASSERT_NE(screen, nullptr);
  screen->goPlay();
  // goPlay disarms itself at once, while the popup comes only some frames later. By the time the
  // popup is there, play must be armed again.
  EXPECT_FALSE(screen->PlayArmed());
  ASSERT_TRUE(FramesUntil([&] { return Popup() != nullptr; }));
  EXPECT_EQ(PopupText(), "No connection / Check your internet connection and try again.");
  EXPECT_TRUE(screen->PlayArmed());
  EXPECT_EQ(PlayerPrefs::GetInt("first_quickmatch_played", 0), 0);
  Frames(30);
  Answer(true);
  Frames();
  for (const std::string& name : Screens()) EXPECT_NE(name, "UiLoadingSimple");

  online = true;
  // The screen was not reopened in between, so this shows that the rearmed play works. Only this
  // successful start writes first_quickmatch_played.
  screen->goPlay();
  ASSERT_TRUE(FramesUntil([&] { return Front() == "UiSearchingPlayersVs4"; }));
  EXPECT_EQ(PlayerPrefs::GetInt("first_quickmatch_played", 0), 1);
}

TEST_F(UiModeSelectionTest, AFriendChallengeLeavesPlayArmedForAnotherChoice) {
  Mode(eGameMode::OneWay, eRaceMode::RaceIA);
  auto* screen = OpenScreen<UiModeSelection>("UiModeSelectionAllModes");
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(Selected(screen->_buttonOnWay));
  ASSERT_TRUE(ui.Press("Canvas/UiModeSelectionAllModes/Challenge/Button"));
  EXPECT_TRUE(Selected(screen->_buttonChallenge));
  EXPECT_EQ(gui->FirstGui(), "UiChallenge");
  // With the challenge chosen, play opens no further screen here and stays armed, so the player
  // can still pick another mode on the same screen.
  screen->goPlay();
  Frames(30);
  EXPECT_EQ(Screens(), std::vector<std::string>{"UiModeSelectionAllModes"});
  EXPECT_TRUE(screen->PlayArmed());
  ASSERT_TRUE(ui.Press("Canvas/UiModeSelectionAllModes/OneWay/Button"));
  ASSERT_TRUE(ui.Press("Canvas/UiModeSelectionAllModes/goPlay"));
  EXPECT_EQ(Modes().getGameMode(), eGameMode::OneWay);
  EXPECT_TRUE(RaceLoading());
}

}  // namespace
