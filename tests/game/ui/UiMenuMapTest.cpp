// The mode map from its real template: the first-play lock, the mode and
// level choices and what they store, the option arrows, the story panels
// and path lines, play (story levels, quick match with and without a
// connection, friend challenge) and back; and the map's scroll view.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UILineRenderer.h"
#include "game/ads/RemotePropertyKeys.h"
#include "game/ui/GarageBackground.h"
#include "game/ui/ScrollRectEnsureVisible.h"
#include "game/ui/UiMenuMap.h"
#include "game/ui/UiMenuMap_LevelButtonsManager.h"
#include "game/ui/UiMenuMap_ModesButtonsManager.h"
#include "game/ui/UiMenuMap_Panels.h"
#include "tests/game/ui/MenuMapFixture.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using engine::Ref;
using State = UiMenuMap_ModesButtons::eButtonState;

// Opens the real map screen over a chosen mode and level progress, then works it through its
// buttons or its public methods. The mode lives in the global configuration and the options in
// PlayerPrefs; the map reads both on opening, so tests set them before OpenMap() and read them
// back afterwards to see what a choice stored. Where a choice leads to another screen or a popup,
// the tests run frames until it appears, or for a fixed number to show that nothing does. The
// scroll view tests build on the same fixture and reach the view through the open map.
GameModeConfiguration& Modes() { return Configuration::Instance().GameMode(); }

class UiMenuMapTest : public menumaptest::MenuMapFixture {
 protected:
  // Each call puts up a new map and replaces the kept pointer, or sets it to null on failure, so
  // tests assert the result before going on. The frames let the screen set itself up before it is
  // examined.
  UiMenuMap* OpenMap() {
    GameObject* go = gui->ChangeGui("UiMenuMap");
    map = go ? go->GetComponent<UiMenuMap>() : nullptr;
    Frames(2);
    return map;
  }
  // The story flag is written every time and is off by default, so a test that names only the two
  // modes also clears story mode.
  void Mode(eGameMode game, eRaceMode race, bool storyMode = false) {
    Modes().SetStoryMode(storyMode ? 1 : 0);
    Modes().setGameMode(game);
    Modes().setRaceMode(race);
  }
  // An empty reference counts as inactive, and so does an object whose parent is switched off,
  // even if its own switch is on.
  static bool Active(const Ref<GameObject>& go) { return go.get() && go->activeInHierarchy(); }
  // Endless, race against the AI, multiplayer, story: the expected state lists rely on this order.
  std::vector<UiMenuMap_ModesButtons*> ModeButtons() const {
    UiMenuMap_ModesButtonsManager* m = map->_ModesButtonsManager.get();
    return {m->_ButtonEndless.get(), m->_ButtonRaceIA.get(), m->_ButtonMultiplayer.get(), m->_ButtonStoryMode.get()};
  }
  UiMenuMap_Panel_Configurations* Options() const { return map->_Panel_Configurations.get(); }
  std::string Description() const { return Text("Canvas/UiMenuMap/**/textDesc"); }
  // Counts the live popups, which tells one popup from two stacked ones where a plain lookup by
  // name could not.
  int PopupCount() const { return static_cast<int>(engine::FindObjectsOfType<UIGenericPopUp>().size()); }
  // Looks through all open screens, not only the front one, so a loading screen under another
  // would still be found.
  bool Opened(const std::string& name) const {
    for (const std::string& s : Screens())
      if (s == name) return true;
    return false;
  }

  // A failed ASSERT here leaves only this helper; the test that called it goes on.
  void Press(const std::string& name) { ASSERT_TRUE(ui.Press("Canvas/UiMenuMap/**/" + name)) << name; }

  // Null until OpenMap() succeeds; the helpers above use it without a check.
  UiMenuMap* map = nullptr;
};

TEST_F(UiMenuMapTest, FirstPlayQuickMatchLocksEveryOtherChoiceUntilPlayed) {
  SetRemote(RemotePropertyKeys::kFirstPlayMode, 1);
  Levels(6, 3);
  // Offline, so play ends in a popup on this map instead of leaving for the lobby, and the map can
  // be opened a second time below.
  online = false;
  ASSERT_NE(OpenMap(), nullptr);
  EXPECT_EQ(map->ActivePanel(), eActiveMode::multiplayer);
  std::vector<State> states;
  for (UiMenuMap_ModesButtons* b : ModeButtons()) states.push_back(b->State());
  // Only the third button, multiplayer, is selected; the other three are locked.
  EXPECT_EQ(states, (std::vector<State>{State::disabled, State::disabled, State::selected, State::disabled}));
  // The lock covers every level button, including those the progress leaves open.
  for (const auto& button : map->_StoryLevelsButtonsManager->ButtonList())
    EXPECT_TRUE(Active(button->_imgDisabled)) << button->Level();
  EXPECT_TRUE(Shown("Canvas/UiMenuMap/blockmodes"));

  map->OnStoryModeSelected(true);
  EXPECT_EQ(PopupCount(), 1);
  EXPECT_EQ(PopupText(), "Locked / To unlock it:\n -Play a race in quick match mode");
  Answer(true);
  map->SelectStoryLevel(2);
  EXPECT_EQ(PopupCount(), 1) << "a level shows the popup once";
  Answer(true);
  map->OnEndlessSelected();
  Answer(true);
  // Checked after all three refused choices, so none of them may have written the mode.
  EXPECT_FALSE(Modes().GetStoryMode());
  EXPECT_EQ(Modes().getGameMode(), eGameMode::Race) << "a locked choice changes nothing";
  EXPECT_EQ(Modes().getRaceMode(), eRaceMode::Quickmatch);

  map->OnPlay();
  ASSERT_TRUE(FramesUntil([&] { return Popup() != nullptr; }));
  // The play counts for the lock even though there was no connection and no race began.
  EXPECT_EQ(PlayerPrefs::GetInt("first_play_blocked_played", 0), 1);
  Answer(true);
  // Opened afresh after the play was recorded; the new map has no locked modes, and the story
  // choice that brought a popup before now goes through.
  ASSERT_NE(OpenMap(), nullptr);
  for (UiMenuMap_ModesButtons* b : ModeButtons()) EXPECT_NE(b->State(), State::disabled);
  EXPECT_FALSE(Shown("Canvas/UiMenuMap/blockmodes"));
  map->OnStoryModeSelected(true);
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_TRUE(Modes().GetStoryMode());
}

TEST_F(UiMenuMapTest, EndlessFromARaceTakesTheStoredOneWayAndKeepsItsTitle) {
  Levels(4, 1);
  // A stored 1 means one way here, whatever the key's name suggests: choosing endless below gives
  // OneWay, and moving on to TwoWay stores 0.
  PlayerPrefs::SetInt("menumap_endless_twoway", 1);
  // Starting from a race leaves no current endless direction to keep, so the direction can come
  // only from the stored key.
  Mode(eGameMode::Race, eRaceMode::RaceIA);
  ASSERT_NE(OpenMap(), nullptr);
  EXPECT_EQ(map->ActivePanel(), eActiveMode::raceia);
  EXPECT_EQ(Description(), "1 VS 1");
  map->OnEndlessSelected();
  Frames();
  EXPECT_EQ(Modes().getGameMode(), eGameMode::OneWay);
  EXPECT_EQ(Description(), "One way");
  Options()->OnEndlesstNext();
  Frames();
  EXPECT_EQ(Modes().getGameMode(), eGameMode::TwoWay);
  EXPECT_EQ(PlayerPrefs::GetInt("menumap_endless_twoway", -1), 0);
  EXPECT_EQ(Description(), "One way") << "the title keeps the one-way text";
  EXPECT_TRUE(Active(Options()->_EndlessType_TwoWay));
  EXPECT_FALSE(Active(Options()->_EndlessType_OneWay));
  // The AI level choice belongs to races and is hidden for endless.
  EXPECT_FALSE(Active(Options()->_IaLevels_group));
}

TEST_F(UiMenuMapTest, TheArrowsCycleTheirOptions) {
  Levels(4, 1);
  Mode(eGameMode::Race, eRaceMode::RaceIA);
  ASSERT_NE(OpenMap(), nullptr);
  UiMenuMap_Panel_Configurations* o = Options();
  using P = UiMenuMap_Panel_Configurations;
  struct Case {
    void (P::*arrow)();
    std::vector<int> expected;  // after each press
  };
  auto level = [] { return static_cast<int>(Modes().getIALevel()); };
  auto weather = [] { return PlayerPrefs::GetInt("weather_mode", -1); };
  auto night = [] { return PlayerPrefs::GetInt("night_mode", -1); };
  // The level is set behind the panel's back, so LoadOptions() has to follow before an arrow is
  // pressed.
  Modes().setIALevel(eIALevel::Hard);
  o->LoadOptions();
  // From Hard the next level is 3, then the choice wraps to 0 and goes on to 1.
  for (int expected : {3, 0, 1}) {
    o->OnIALevelNext();
    EXPECT_EQ(level(), expected);
  }
  Modes().setIALevel(eIALevel::Easy);
  o->LoadOptions();
  // From Easy, going back wraps to 3 at once and then counts down to 0.
  for (int expected : {3, 2, 1, 0}) {
    o->OnIALevelPrev();
    EXPECT_EQ(level(), expected);
  }
  // The arrow follows its own order, not the numbers: 0, 2, 1, 3 and back to 0. Ending on 0
  // matters, because the loop for the other arrow starts there and walks the same ring in reverse.
  for (int expected : {2, 1, 3, 0}) {  // fog, storm, snow, cleared
    o->OnWeatherNext();
    EXPECT_EQ(weather(), expected);
  }
  for (int expected : {3, 1, 2, 0}) {
    o->OnWeatherPrev();
    EXPECT_EQ(weather(), expected);
  }
  // Two states only, so the second press returns to day.
  for (int expected : {1, 0}) {
    o->OnDayNightNext();
    EXPECT_EQ(night(), expected);
  }
  // Hard pays floor(0.02 x 5000) coins; its mark alone shows.
  Modes().setIALevel(eIALevel::Hard);
  o->LoadOptions();
  EXPECT_EQ(o->Coins(), 100);
  EXPECT_EQ(o->_IaLevels_Coins->text(), "100");
  EXPECT_TRUE(Active(o->_IaLevels_Hard));
  EXPECT_FALSE(Active(o->_IaLevels_Easy));
  // Both loops above ended on 0, which is why clear weather and day are marked.
  EXPECT_TRUE(Active(o->_weather_Clear));
  EXPECT_TRUE(Active(o->_Day));
}

TEST_F(UiMenuMapTest, StoryProgressAndThePathLines) {
  Levels(10, 4, 4);  // levels 1-4 finished, 5-10 locked
  Mode(eGameMode::OneWay, eRaceMode::RaceIA, true);
  ASSERT_NE(OpenMap(), nullptr);
  EXPECT_EQ(map->ActivePanel(), eActiveMode::story);
  UiMenuMap_Panel_StoryMode* panel = map->_Panel_StoryMode.get();
  // Four finished levels of ten.
  EXPECT_EQ(panel->_progress->text(), "40 %");
  const engine::Vector3 from = panel->_arrowOrigin->localPosition(), to = panel->_arrowEnd->localPosition();
  // The arrow stands at the same share of the way from its origin to its end: 0.4 of the distance.
  EXPECT_NEAR(panel->_arrow->localPosition().x, from.x + (to.x - from.x) * 0.4f, 1e-3f);
  EXPECT_EQ(panel->_progressLine->sizeDelta(), (engine::Vector2{100.0f, 13.0f}));

  UiMenuMap_LevelButtonsManager* levels = map->_StoryLevelsButtonsManager.get();
  ASSERT_EQ(levels->ButtonList().size(), 10u);
  EXPECT_TRUE(Shown("Canvas/UiMenuMap/**/Positions/Position10/Level10"));
  std::vector<engine::Vector2> anchors;
  for (int i = 0; i < 10; ++i) {
    // The order of the children gives the order of the path, so child 0 is the anchor of level 1.
    const engine::Vector3 at = levels->_PositionsParent->transform()->GetChild(i)->localPosition();
    anchors.push_back({at.x, at.y});
  }
  // The active line runs through anchors 0 to 3 and the inactive one through 3 to 9. Both hold the
  // anchor of level 4, so the lines meet there without a gap.
  EXPECT_EQ(levels->_lineActiveLevels->points(), std::vector<engine::Vector2>(anchors.begin(), anchors.begin() + 4));
  EXPECT_EQ(levels->_lineInactiveLevels->points(), std::vector<engine::Vector2>(anchors.begin() + 3, anchors.end()));
  EXPECT_TRUE(Active(levels->ButtonList()[3]->_imgCompleted));
  EXPECT_TRUE(Active(levels->ButtonList()[4]->_imgDisabled));
}

TEST_F(UiMenuMapTest, PlayOnTheOverviewPicksTheLastOpenLevelThenStartsIt) {
  Levels(8, 4);  // level 4 is a race of one bronze ghost, by night
  Mode(eGameMode::OneWay, eRaceMode::RaceIA, true);
  ASSERT_NE(OpenMap(), nullptr);
  // On the overview the first press only selects a level; starting it takes the second press
  // further down.
  Press("ButtonPlay");
  Frames();
  EXPECT_TRUE(map->LevelSelected());
  EXPECT_EQ(map->ActiveLevel(), 4);
  EXPECT_EQ(story->GetStoryLevel().Level, 4);
  // The map was opened with RaceIA, so the race mode has been changed by the level that was
  // picked.
  EXPECT_EQ(Modes().getRaceMode(), eRaceMode::Quickmatch);
  EXPECT_EQ(ghosts->GetGhostBikes().size(), 1u) << "the level's opponents are picked";
  EXPECT_EQ(Configuration::Instance().Weather().getWeather(true, false, false), eWeather::fog);
  EXPECT_TRUE(Configuration::Instance().Weather().getNightMode(true, false, false));
  UiMenuMap_Panel_StoryLevel* panel = map->_Panel_StoryLevel.get();
  EXPECT_TRUE(Active(panel->gameObject()));
  EXPECT_FALSE(Active(map->_Panel_StoryMode->gameObject()));
  EXPECT_FALSE(Active(Options()->gameObject()));
  EXPECT_EQ(panel->_textDistanceMts->text(), "1300");
  EXPECT_EQ(panel->_textOpponents->text(), "1");
  // This level is run against opponents, so their group takes the place of the time group.
  EXPECT_TRUE(Active(panel->_Opponents));
  EXPECT_FALSE(Active(panel->_Time));
  EXPECT_TRUE(Active(panel->_weatherNight));
  EXPECT_TRUE(Active(panel->_weatherFog));
  EXPECT_TRUE(Active(panel->_difficultyLevel1));
  EXPECT_TRUE(Active(panel->_imgCiudad));
  EXPECT_EQ(Text("Canvas/UiMenuMap/**/textTitle"), "MISSION 4");
  EXPECT_EQ(Description(), "Race 1 VS 1");
  // The list counts from 0, so index 3 is level 4; its neighbour shows that the mark is on the
  // picked level and not on all open ones.
  EXPECT_TRUE(Active(map->_StoryLevelsButtonsManager->ButtonList()[3]->_img_bgSelected));
  EXPECT_FALSE(Active(map->_StoryLevelsButtonsManager->ButtonList()[2]->_img_bgSelected));

  // The race loads; the first race ever opens the controls tutorial first.
  Press("ButtonPlay");
  ASSERT_TRUE(FramesUntil([&] { return Open("UiTutorialControls"); }, 120));
  EXPECT_EQ(gui->FirstGui(), "UiMenuMap");
}

TEST_F(UiMenuMapTest, ALockedLevelCannotBePlayed) {
  Levels(8, 2);
  Mode(eGameMode::OneWay, eRaceMode::RaceIA, true);
  ASSERT_NE(OpenMap(), nullptr);
  // A locked level may be selected and looked at; it only loses its play button.
  map->SelectStoryLevel(6);
  Frames();
  EXPECT_TRUE(map->LevelSelected());
  EXPECT_FALSE(Shown("Canvas/UiMenuMap/**/ButtonPlay"));
  // Called directly because the hidden button cannot be pressed: the method itself has to refuse
  // too. The frames that follow give a late loading screen time to appear.
  map->OnPlay();
  Frames(60);
  EXPECT_FALSE(Opened("UiLoading"));
  EXPECT_EQ(Front(), "UiMenuMap");
}

TEST_F(UiMenuMapTest, BackLeavesALevelForTheOverviewThenTheMap) {
  Levels(4, 2);
  GarageBackground* backdrop = GameObject::Create("GarageBackground")->AddComponent<GarageBackground>();
  backdrop->_franjas = GameObject::Create("_franjas");
  // Fills every station slot before the backdrop is moved between them.
  for (int i = 0; i < GarageBackground::kStations; ++i)
    backdrop->_positions[static_cast<size_t>(i)] = GameObject::Create("Station" + std::to_string(i));
  Frames();
  // Two moves put the backdrop at station 2, so a later return to 0 can be told from never having
  // moved.
  backdrop->moveRight();
  backdrop->moveRight();
  Mode(eGameMode::OneWay, eRaceMode::RaceIA, true);
  ASSERT_NE(OpenMap(), nullptr);
  map->SelectStoryLevel(2);
  Frames();
  map->goBack();
  Frames();
  EXPECT_FALSE(map->LevelSelected());
  EXPECT_EQ(map->ActivePanel(), eActiveMode::story);
  EXPECT_TRUE(Active(map->_Panel_StoryMode->gameObject()));
  EXPECT_FALSE(Active(map->_Panel_StoryLevel->gameObject()));
  // Leaving the level stays within the map, so the backdrop has not moved. Only the second back,
  // which leaves the map, returns it to 0, and does so before the next screen is in front.
  EXPECT_EQ(backdrop->ActualPosition(), 2);
  map->goBack();
  EXPECT_EQ(backdrop->ActualPosition(), 0);
  ASSERT_TRUE(FramesUntil([&] { return Front() == "UiMotoSelection"; }, 120));
}

TEST_F(UiMenuMapTest, QuickMatchGoesToTheLobbyOnlyWithAConnection) {
  Levels(4, 1);
  Mode(eGameMode::Race, eRaceMode::Quickmatch);
  online = false;
  ASSERT_NE(OpenMap(), nullptr);
  EXPECT_EQ(map->ActivePanel(), eActiveMode::multiplayer);
  Press("ButtonPlay");
  ASSERT_TRUE(FramesUntil([&] { return Popup() != nullptr; }));
  EXPECT_EQ(PopupText(), "No connection / Check your internet connection and try again.");
  // The three opponents are picked before the connection is known, so they are there even though
  // the match does not go ahead.
  EXPECT_EQ(ghosts->GetGhostBikes().size(), 3u);
  EXPECT_EQ(Modes().GetQuickmatchLevel(), eBikeCategory::initial);
  Answer(true);
  EXPECT_EQ(Front(), "UiMenuMap");

  // The same map is still open; the second press asks about the connection again instead of
  // keeping the earlier answer.
  online = true;
  Press("ButtonPlay");
  ASSERT_TRUE(FramesUntil([&] { return Front() == "UiSearchingPlayersVs4"; }));
}

TEST_F(UiMenuMapTest, PlayDoesNothingForAFriendChallenge) {
  Levels(4, 1);
  // A stored 1 means the friend challenge: on opening, it overrides the Quickmatch set on the next
  // line.
  PlayerPrefs::SetInt("menumap_multiplayer_quickmatch", 1);
  Mode(eGameMode::Race, eRaceMode::Quickmatch);
  ASSERT_NE(OpenMap(), nullptr);
  EXPECT_EQ(Modes().getRaceMode(), eRaceMode::RaceFBChallenge);
  EXPECT_FALSE(Active(map->_Panel_Multiplayer->_imgQuickmatchSelected));
  map->OnPlay();
  Frames(60);
  // The whole list is compared, so neither a loading screen nor a lobby may have opened over the
  // map.
  EXPECT_EQ(Screens(), std::vector<std::string>{"UiMenuMap"});
  // The panel's control brings quick match back, and the key with it.
  Press("SelectQuickmatch");
  EXPECT_EQ(Modes().getRaceMode(), eRaceMode::Quickmatch);
  EXPECT_EQ(PlayerPrefs::GetInt("menumap_multiplayer_quickmatch", -1), 0);
  EXPECT_TRUE(Active(map->_Panel_Multiplayer->_imgQuickmatchSelected));
}

// ---- the map's scroll view ----

class ScrollRectEnsureVisibleTest : public UiMenuMapTest {
 protected:
  ScrollRectEnsureVisible* Scroll() { return map->_Scroll_Center.get(); }
  // Goes through the pieces in rising order, so the lists below can be compared directly and the
  // last entry is the piece furthest along.
  std::vector<int> PiecesOn() {
    std::vector<int> on;
    for (int i = 0; i < ScrollRectEnsureVisible::kPieces; ++i)
      if (Scroll()->mapPieces[static_cast<size_t>(i)]->activeSelf()) on.push_back(i);
    return on;
  }
};

TEST_F(ScrollRectEnsureVisibleTest, OnlyThePiecesNearTheViewAreOn) {
  Levels(4, 1);
  ASSERT_NE(OpenMap(), nullptr);
  ScrollRectEnsureVisible* scroll = Scroll();
  struct Case {
    float x;
    std::vector<int> on;
  };
  // The number of pieces varies with the place: the middle at 0.55 has 2, 3 and 4 on, the left end
  // only 0 and 1, and 0.79 only 3 and 4.
  for (const Case& c : {Case{0.55f, {2, 3, 4}}, Case{1.0f, {4, 5, 6}}, Case{0.0f, {0, 1}}, Case{0.79f, {3, 4}}}) {
    scroll->LoadDynamicallyMap(c.x, 0.0f);
    EXPECT_EQ(PiecesOn(), c.on) << c.x;
  }
  const int switches = scroll->MapSwitches();
  // Relies on the loop ending at 0.79, which shares its index with 0.71. After any other last row
  // this call could switch pieces.
  scroll->LoadDynamicallyMap(0.71f, 0.0f);
  EXPECT_EQ(scroll->MapSwitches(), switches) << "the same index touches nothing";
  scroll->ActivarMap(11);
  EXPECT_TRUE(PiecesOn().empty());
}

TEST_F(ScrollRectEnsureVisibleTest, CentringGlidesToALevelAndSwitchesThePieces) {
  // The last of fifteen levels, all open, lies far enough along the map that the view has to
  // travel.
  Levels(15, 15);
  Mode(eGameMode::OneWay, eRaceMode::RaceIA, true);
  ASSERT_NE(OpenMap(), nullptr);
  ScrollRectEnsureVisible* scroll = Scroll();
  map->SelectStoryLevel(15);
  EXPECT_TRUE(scroll->MovingToCenter());
  // The target is fixed when the level is selected, so it can be read while the view is still
  // gliding.
  const float target = scroll->FinalNormalizedPosition().x;
  EXPECT_GT(target, 0.8f);
  ASSERT_TRUE(FramesUntil([&] { return !scroll->MovingToCenter(); }, 300));
  auto* view = scroll->GetComponent<engine::ScrollRect>();
  // The glide stops once it is near enough, not exactly on the target, so the allowed error is the
  // scroll's own.
  EXPECT_NEAR(view->horizontalNormalizedPosition(), target, scroll->_aproximation);
  const std::vector<int> on = PiecesOn();
  ASSERT_FALSE(on.empty());
  EXPECT_GE(on.back(), 5) << "the pieces followed the scroll";
}

}  // namespace
