// The end screens of a race over a race controller the test puts in its
// end state: the finish banner, the results rows, the revive offer and the
// game-over screen with its offers and ways out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputInjector.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/RemotePropertyKeys.h"
#include "game/core/GameMessenger.h"
#include "game/core/Main.h"
#include "game/core/PrefabsList.h"
#include "game/race/ScoresManager.h"
#include "game/race/StoryMode.h"
#include "game/riding/CarController.h"
#include "game/ui/EndScreenLinks.h"
#include "game/ui/PositionInfo.h"
#include "game/ui/UiFinishGame.h"
#include "game/ui/UiGameOver.h"
#include "game/ui/UiGameOver_Content.h"
#include "game/ui/UiGameOver_PositionsTable.h"
#include "game/ui/UiGameOver_PositionsTable_Item.h"
#include "game/ui/UiRevive.h"
#include "game/ui/localisation/LanguageSettings.h"
#include "game/ui/localisation/StringLanguageSettings.h"
#include "game/world/Checkpoint.h"
#include "tests/game/store/OfferFixture.h"
#include "tests/support/GameTestAccess.h"

namespace {

using engine::GameObject;
using engine::Ref;
using Keys = RemotePropertyKeys;

constexpr float kFrame = 1.0f / 60.0f;

// Scores whose counters the test sets; the player rides fast enough for
// every ride event to count.
class TestScores : public ScoresManager {
 public:
  // Writes the counters directly, so no ride has to be simulated. Coins() then works out the
  // payment from these values.
  void Set(int metres, int overtakes, float highSpeed, float badDirection, int checkpoints) {
    _distanceMts = metres;
    _overtakes = overtakes;
    _highSpeedSeconds = highSpeed;
    _badDirectionSeconds = badDirection;
    _checkpoints = checkpoints;
  }

 protected:
  PlayerRace ReadPlayerRace() const override { return {.kph = 150.0f}; }
};

class EndScreensTest : public storetest::OfferFixture {
 protected:
  // Prepares a race without starting one: an idle Game, a bike, a checkpoint and settable scores.
  // The links are reset first so that a hook from elsewhere cannot answer for this test.
  EndScreensTest() {
    EndScreenLinks::Reset();
    GameObject::Create("PrefabsList")->AddComponent<PrefabsList>();
    GameObject* root = GameObject::Create("Main");
    root->AddComponent<Main>();
    // The one story level, so the story headlines in these tests speak of mission 1.
    StoryModeLevel level;
    level.Distance = 1000;
    level.Time = 60;
    level.Reward = 500;
    // Parented to the Main object, which therefore has to be created first.
    story = GameObject::Create("StoryMode", root->transform())->AddComponent<StoryMode>();
    story->SetLevels({level});
    game = GameTestAccess::MakeIdle();
    GameObject* bikeObject = GameObject::Create("PlayerBike");
    bike = bikeObject->AddComponent<CarController>();
    // The bike is disabled, like the checkpoint below: the tests set its position and crash flag
    // directly instead of riding it.
    bike->setEnabled(false);
    GameTestAccess::SetPlayer(*game, bike);
    checkpoint = GameObject::Create("Checkpoint")->AddComponent<Checkpoint>();
    checkpoint->setEnabled(false);
    game->_checkpoint = checkpoint;
    scores = GameObject::Create("ScoresManager")->AddComponent<TestScores>();
    // No offer or rating prompt unless a test asks for one.
    Configuration::Instance().PushRate().setRatedInSession(true);
    // With 0 the revive video is due in these tests, while 5 makes it not due, as the cases of
    // ReviveTest show.
    SetRemote(Keys::kReviveShowRewardedPlayedTimes, 0);
    Frames();
  }
  // Tests put lambdas into these links that capture their locals by reference. Clearing them here
  // keeps a later call from reaching locals that are gone.
  ~EndScreensTest() override { EndScreenLinks::Reset(); }

  // The race's mode, written where the scores read it too.
  void Mode(eGameMode mode, eRaceMode race = eRaceMode::RaceIA, bool storyLevel = false) {
    // The Game and the Configuration each hold a copy of the mode. Setting one alone would let the
    // screen and the scores judge different races.
    GameTestAccess::SetMode(*game, mode, race);
    GameTestAccess::SetStoryMode(*game, storyLevel);
    Configuration::Instance().GameMode().SetStoryMode(storyLevel ? 1 : 0);
    Configuration::Instance().GameMode().setGameMode(mode);
    Configuration::Instance().GameMode().setRaceMode(race);
  }

  // The worked example: an endless one-way run in a storm by day, 378 coins.
  void WorkedExample() {
    Mode(eGameMode::OneWay);
    Configuration::Instance().Weather().setWeatherRaceMode(eWeather::storm);
    Configuration::Instance().Weather().setNightRaceMode(false);
    // Sent after the weather and before the counters, so that the start of the race sees the storm
    // and nothing it resets can wipe the counters.
    GameMessenger::Broadcast(GameMessageType::initIngame);
    scores->Set(5000, 20, 30.5f, 4.5f, 3);
    Frames();
    // ASSERT_EQ needs a function that returns void, and a failure leaves this helper, not the
    // calling test. The later figures of 378 and 756 all rest on this total.
    ASSERT_EQ(scores->Coins().Total, 378);
  }

  template <class Screen>
  Screen* Open(const char* name, eGameState state) {
    // The state is set before the screen is added, so the screen finds the race already in it when
    // it opens. The result is null if the screen could not be added or lacks the component.
    GameTestAccess::SetState(*game, state);
    GameObject* screen = gui->AddGui(name);
    Frames();
    return screen ? screen->GetComponent<Screen>() : nullptr;
  }
  // A button counts as shown only if its parents are active too, so one inside a hidden footer
  // counts as hidden. An empty reference also counts as hidden.
  static bool Active(const Ref<GameObject>& go) { return go.get() && go->activeInHierarchy(); }
  static float X(const Ref<GameObject>& go) {
    // Meant for canvas objects: the cast gives null for a transform that is not a RectTransform,
    // and the result is used unchecked.
    return dynamic_cast<engine::RectTransform*>(go->transform())->anchoredPosition().x;
  }
  static std::string TextOf(const Ref<engine::Text>& text) { return text.get() ? text->text() : "(none)"; }
  // Turns seconds into frames at 60 per second, so 0.5 becomes 30 and 4.9 becomes 294. Adding a
  // half rounds to the nearest frame, where plain truncation could lose one to float error.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
  static bool ScreenShown(const std::string& name) { return GameObject::Find("Canvas/" + name) != nullptr; }
  static size_t Count(const std::string& button) {
    size_t n = 0;
    // The name is searched with its quotes, so a longer button name that contains it does not
    // match. The comparison adds 1 for a matching event and 0 otherwise.
    for (const std::string& args : Events("plugin", "ButtonPress")) n += args.find("\"" + button + "\"") != std::string::npos;
    return n;
  }

  // The constructor fills these pointers before a test body runs. The fixture deletes none of them
  // itself.
  StoryMode* story = nullptr;
  Game* game = nullptr;
  CarController* bike = nullptr;
  Checkpoint* checkpoint = nullptr;
  TestScores* scores = nullptr;
};

// ---- finish banner --------------------------------------------------------------

TEST_F(EndScreensTest, BannerSaysHowTheRaceEnded) {
  struct Case {
    const char* what;
    eGameMode mode;
    eRaceMode race;
    bool story, crashed, finished, won, sending;
    float timer;
    const char* text;
    bool glass;
  };
  // The rows fix which ending wins when several hold. A failed story level hides the crash, so
  // there is no glass, while a crash wins over a challenge being sent. A quick match reads the
  // same won or lost.
  const Case cases[] = {
      {"endless crash", eGameMode::OneWay, eRaceMode::RaceIA, false, true, false, false, false, 12.0f, "WRECKED!", true},
      {"clock at 0", eGameMode::TwoWay, eRaceMode::RaceIA, false, false, false, false, false, 0.0f, "TIME'S UP!", false},
      {"quick match won", eGameMode::Race, eRaceMode::Quickmatch, false, false, true, true, false, 80.0f,
       "RACE FINISHED", false},
      {"quick match lost", eGameMode::Race, eRaceMode::Quickmatch, false, false, true, false, false, 80.0f,
       "RACE FINISHED", false},
      {"sending, no crash", eGameMode::Race, eRaceMode::RaceFBChallenge, false, false, false, false, true, 30.0f,
       "RACE FINISHED", false},
      {"sending, crash", eGameMode::Race, eRaceMode::RaceFBChallenge, false, true, false, false, true, 30.0f,
       "WRECKED!", true},
      {"story failed after a crash", eGameMode::OneWay, eRaceMode::RaceIA, true, true, false, false, false, 5.0f,
       "MISSION 1 FAILED", false},
      {"race won", eGameMode::Race, eRaceMode::RaceIA, false, false, false, true, false, 90.0f, "YOU WON THE RACE!",
       false},
      {"race lost", eGameMode::Race, eRaceMode::RaceIA, false, false, false, false, false, 90.0f, "YOU LOST THE RACE",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Mode(c.mode, c.race, c.story);
    // The crash, finish, win and timer values all have to be in place before Open, because the
    // banner is checked right after it opens.
    bike->setCollided(c.crashed);
    GameTestAccess::SetPlayerFinished(*game, c.finished);
    GameTestAccess::SetWinRace(*game, c.won);
    GameTestAccess::SetTimer(*game, c.timer);
    // The row is captured by reference. The rows live until the end of the test, longer than any
    // banner opened in the loop.
    EndScreenLinks::Current().SendChallenge = [&c] { return c.sending; };
    auto* banner = Open<UiFinishGame>("UiFinishGame", eGameState::end);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->_text->component()->text(), c.text);
    EXPECT_EQ(Active(banner->_glass), c.glass);
    EXPECT_EQ(banner->_glow->gameObject()->activeInHierarchy(), c.glass);
    if (c.glass) {
      Seconds(0.5f);
      // Thirty frames at one unit per second give 0.5. The tolerance of 0.02 leaves room for one
      // frame more or less, about 0.017.
      EXPECT_NEAR(banner->_glow->color().a, 0.5f, 0.02f) << "one unit of alpha per second";
    }
    // Removes the banner, and the frame after it lets the removal finish, so the next row opens a
    // new banner on an empty canvas.
    gui->DestroyAllGui();
    Frames();
  }
}

// ---- results --------------------------------------------------------------------

TEST_F(EndScreensTest, ResultsShowEveryFinishedRowOnItsPlaceAndSkipPlacesWithoutARow) {
  Mode(eGameMode::Race, eRaceMode::Quickmatch);
  // Empty references are enough here, as they give the race three opponents without building
  // bikes. The table still has five rows, so its size does not follow this count.
  GameTestAccess::SetOpponents(*game, {nullptr, nullptr, nullptr});
  auto row = [](int place, bool finished, const char* name, float time, bool player) {
    BikeRaceInfo info;
    info.Position = place;
    info.Finish = finished;
    info.PlayerName = name;
    info.Time = time;
    info.IsPlayer = player;
    return info;
  };
  // Both bikes have places but neither has finished, so the table must open with its rows hidden
  // even though the standings are already filled.
  GameTestAccess::SetStandings(*game, {row(1, false, "Ana", 0.0f, false), row(2, false, "Me", 0.0f, true)});
  // The time must not be zero, since a quick match finished with time 0 is shown as given up, as
  // in HeadlinesAndButtonsPerRace.
  GameTestAccess::SetPlayerFinishTime(*game, 61.5f);
  auto* screen = Open<UiGameOver>("UiGameOver", eGameState::end);
  ASSERT_NE(screen, nullptr);
  auto* table = screen->_ContentVs3->GetComponentInChildren<UiGameOver_PositionsTable>();
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->PositionIndicatorList.size(), 5u) << "a full quick match and the player";
  for (const auto& item : table->PositionIndicatorList) EXPECT_FALSE(item->gameObject()->activeSelf());

  // Both bikes cross the line in the same frame; a sixth place has no row.
  GameTestAccess::SetStandings(*game, {row(1, true, "Ana", 60.25f, false), row(2, true, "Me", 61.5f, true),
                                       row(6, true, "Extra", 70.0f, false)});
  // The standings changed while the screen was open, so the rows have to appear from its own
  // updates and not from its opening.
  Frames(3);
  // Places count from 1 and the list from 0, so place 1 is at index 0. Place 6 would need index 5,
  // beyond the five rows, and must be skipped without touching them.
  UiGameOver_PositionsTable_Item* first = table->PositionIndicatorList[0].get();
  UiGameOver_PositionsTable_Item* second = table->PositionIndicatorList[1].get();
  EXPECT_TRUE(first->gameObject()->activeSelf());
  EXPECT_TRUE(second->gameObject()->activeSelf());
  EXPECT_EQ(TextOf(first->_name), "Ana");
  EXPECT_EQ(TextOf(first->_time), "60.25s");
  EXPECT_FALSE(first->_playerGlow->activeSelf());
  EXPECT_TRUE(second->_playerGlow->activeSelf());
  for (size_t i = 2; i < 5; ++i) EXPECT_FALSE(table->PositionIndicatorList[i]->gameObject()->activeSelf());
  EXPECT_EQ(screen->ActiveContent(), screen->_ContentVs3->GetComponent<UiGameOver_Content>());
  // The number is the player's own place in the standings, 2 here, and not the number of finished
  // bikes, which is 3.
  EXPECT_EQ(screen->ActiveContent()->LabelGameOver->component()->text(), "POSITION #2");
}

TEST_F(EndScreensTest, PositionInfoShowsPlaceholdersUntilItsDelay) {
  GameObject* go = GameObject::Create("Row");
  // The row is built by hand, so its text, flag and glow references must all be assigned before
  // SetInfo uses them.
  auto* info = go->AddComponent<PositionInfo>();
  info->_name = GameObject::Create("name", go->transform())->AddComponent<engine::Text>();
  info->_time = GameObject::Create("time", go->transform())->AddComponent<engine::Text>();
  info->_flag = GameObject::Create("flag", go->transform())->AddComponent<engine::Image>();
  info->_playerGlow = GameObject::Create("glow", go->transform());
  const std::string me = Configuration::Instance().GetPlayerName();
  // The last argument is the delay of one second. At 0.9 seconds the row must still hide its data,
  // and at 1.1 seconds it must show it.
  info->SetInfo(nullptr, me, 42.0f, 1.0f);
  EXPECT_EQ(TextOf(info->_name), "-------------");
  EXPECT_EQ(TextOf(info->_time), "--");
  // The glow stays off during the delay although the name is the player's own, so the row does not
  // give away whose it is.
  EXPECT_FALSE(info->_playerGlow->activeSelf());
  Seconds(0.9f);
  EXPECT_FALSE(info->infoShown());
  Seconds(0.2f);
  EXPECT_TRUE(info->infoShown());
  EXPECT_EQ(TextOf(info->_name), me);
  EXPECT_EQ(TextOf(info->_time), "42.00s");
  EXPECT_TRUE(info->_playerGlow->activeSelf()) << "the player's own name";
}

// ---- revive ---------------------------------------------------------------------

class ReviveTest : public EndScreensTest {
 protected:
  ReviveTest() {
    Mode(eGameMode::OneWay);
    // Puts the bike 50 metres short of the checkpoint along z, the distance that the revive screen
    // reports.
    bike->transform()->setPosition({0.0f, 0.0f, 400.0f});
    checkpoint->transform()->setPosition({0.0f, 0.0f, 450.0f});
    scores->Set(900, 0, 0.0f, 0.0f, 3);
  }
  UiRevive* OpenRevive() { return Open<UiRevive>("UiRevive", eGameState::showrevive); }
  static int Lives() { return Configuration::Instance().Bike().GetLives(); }
};

TEST_F(ReviveTest, ButtonsFollowLivesVideoAndPackOffers) {
  struct Case {
    const char* what;
    int lives;
    int dueEvery;  // "revive_show_rewarded_playedtimes"
    bool videoReady;
    int pushedBefore;
    bool showLives, showVideo, showPack;
    int pushedAfter;
  };
  // A life in hand hides both offers. The counter rises just when the pack is shown: 4 becomes 5,
  // while at 5 a ready video stands alone and the counter stays. The last row shows the pack
  // filling in when no video is available.
  const Case cases[] = {
      {"lives 2", 2, 0, true, 0, true, false, false, 0},
      {"not due", 0, 5, true, 0, false, false, true, 1},
      {"due, ready, pack offered five times", 0, 0, true, 5, false, true, false, 5},
      {"due, ready, pack offered four times", 0, 0, true, 4, false, true, true, 5},
      {"due, no video", 0, 0, false, 0, false, false, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Configuration::Instance().Bike().SetLives(c.lives);
    SetRemote(Keys::kReviveShowRewardedPlayedTimes, c.dueEvery);
    // Whether a video is available is decided before the screen opens, because the buttons are
    // checked as they stand at opening.
    plugin().script().rewardedFill = c.videoReady;
    Configuration::Instance().Pushiap().setRevivesPushedTimes(c.pushedBefore);
    UiRevive* revive = OpenRevive();
    ASSERT_NE(revive, nullptr);
    EXPECT_EQ(Active(revive->_ReviveLivesButton), c.showLives);
    EXPECT_EQ(Active(revive->_VideoButton), c.showVideo);
    EXPECT_EQ(Active(revive->_BuyLivesButton), c.showPack);
    EXPECT_EQ(Configuration::Instance().Pushiap().RevivesPushedTimes(), c.pushedAfter);
    // An offer standing alone takes the middle, x = 0. With both on show, the video is to the left
    // of the pack.
    if (c.showPack && !c.showVideo) EXPECT_EQ(X(revive->_BuyLivesButton), 0.0f) << "centred";
    if (c.showVideo && !c.showPack) EXPECT_EQ(X(revive->_VideoButton), 0.0f) << "centred";
    if (c.showVideo && c.showPack) EXPECT_LT(X(revive->_VideoButton), X(revive->_BuyLivesButton));
    gui->DestroyAllGui();
    Frames();
  }
}

TEST_F(ReviveTest, ShowsDistanceAndBonusAndALifeRevivesAtOnce) {
  Configuration::Instance().Bike().SetLives(2);
  UiRevive* revive = OpenRevive();
  ASSERT_NE(revive, nullptr);
  // The 50 metres are 0.05 km, which one decimal shows as 0.1.
  EXPECT_EQ(TextOf(revive->_distance), "0.1 Kmts") << "50 m to the line";
  EXPECT_EQ(revive->_reviveBonus->component()->text(), "+40% score at the next checkpoint");
  EXPECT_EQ(revive->_reviveCost->component()->text(), "Use 1 life");
  EXPECT_EQ(revive->_revivePackQuantity->component()->text(), "150 lives");
  ASSERT_TRUE(ui.Press("Canvas/UiRevive/**/ReviveLivesButton"));
  Frames();
  EXPECT_EQ(Lives(), 1);
  // Reviving puts the race back into its countdown instead of straight into play, and the revive
  // screen closes.
  EXPECT_EQ(game->getGameState(), eGameState::countdown) << "revived";
  EXPECT_FALSE(ScreenShown("UiRevive"));
}

TEST_F(ReviveTest, TimeOutAndBackKeyEndTheRunLikeClose) {
  for (bool backKey : {false, true}) {
    SCOPED_TRACE(backKey ? "back key" : "time out");
    Configuration::Instance().Bike().SetLives(0);
    // The recorded events add up over both rounds of the loop, so the test compares with the count
    // from before this round.
    const size_t closes = Count("closeRevive");
    UiRevive* revive = OpenRevive();
    ASSERT_NE(revive, nullptr);
    EXPECT_FLOAT_EQ(revive->totalTime(), 5.0f);
    if (backKey) {
      engine::InputInjector::KeyPress(engine::KeyCode::Escape);
      Frames();
    } else {
      // Of the 5 seconds, 4.9 have passed, so the bar is at 0.1 / 5 = 0.02. The tolerance of 0.01
      // stands for 0.05 seconds, or three frames. The 0.2 seconds that follow carry the time past
      // its end.
      Seconds(4.9f);
      EXPECT_EQ(game->getGameState(), eGameState::showrevive);
      EXPECT_NEAR(revive->_imageTimer->fillAmount(), 0.1f / 5.0f, 0.01f);
      Seconds(0.2f);
    }
    Frames();
    EXPECT_EQ(game->getGameState(), eGameState::end);
    EXPECT_FALSE(ScreenShown("UiRevive"));
    EXPECT_EQ(Count("closeRevive"), closes + 1);
    gui->DestroyAllGui();
    Frames();
  }
}

TEST_F(ReviveTest, VideoRevivesOrResumesTheCountdownWhereItStopped) {
  Configuration::Instance().Bike().SetLives(0);
  // The video will close without a reward, which leads to the popup and not to a revive.
  plugin().script().rewarded = false;
  UiRevive* revive = OpenRevive();
  ASSERT_NE(revive, nullptr);
  Seconds(2.0f);
  ASSERT_TRUE(ui.Press("Canvas/UiRevive/**/VideoButton"));
  // Read straight after the press, so any countdown during the video or the popup would show up as
  // a difference.
  const float left = revive->timer();
  Frames(3);
  EXPECT_EQ(PopupText(), "Free coins / No video is available right now. Please try again later.");
  EXPECT_FALSE(revive->timerActive());
  Seconds(1.0f);
  EXPECT_FLOAT_EQ(revive->timer(), left) << "stopped while the popup shows";
  ASSERT_TRUE(ui.Press("Canvas/UiGenericPopUp/Window/Notification/ButtonOk"));
  Frames();
  EXPECT_TRUE(revive->timerActive());
  EXPECT_TRUE(revive->active());
  EXPECT_NEAR(revive->timer(), left, 0.05f);
  // After a video without a reward the offer is withdrawn from this screen, so the player cannot
  // retry it here. The screen opened below offers it again.
  EXPECT_FALSE(Active(revive->_VideoButton));

  // A rewarded one revives.
  gui->DestroyAllGui();
  Frames();
  plugin().script().rewarded = true;
  // The earlier pointer went with its screen, so it has to be assigned again. OpenRevive also puts
  // the race back into the revive state.
  revive = OpenRevive();
  ASSERT_TRUE(ui.Press("Canvas/UiRevive/**/VideoButton"));
  Frames(3);
  EXPECT_EQ(game->getGameState(), eGameState::countdown);
}

TEST_F(ReviveTest, PackGivesItsLivesAndTheFullCountdown) {
  Configuration::Instance().Bike().SetLives(0);
  SetRemote(Keys::kReviveShowRewardedPlayedTimes, 5);  // not due: the pack alone
  UiRevive* revive = OpenRevive();
  ASSERT_NE(revive, nullptr);
  // Lets 3 of the 5 seconds pass, so that a countdown that restarts at 5 can be told from one that
  // resumes at 2.
  Seconds(3.0f);
  ASSERT_TRUE(ui.Press("Canvas/UiRevive/**/BuyLivesButton"));
  Frames();
  EXPECT_EQ(Lives(), 150);
  EXPECT_EQ(PopupText(), "Purchase complete! / Thank you! Your items have been added.");
  EXPECT_TRUE(Active(revive->_ReviveLivesButton));
  EXPECT_FALSE(Active(revive->_BuyLivesButton));
  // The lives arrive before the popup is dismissed, but the screen stays inactive under it, so the
  // countdown cannot run out while the player reads.
  EXPECT_FALSE(revive->active());
  ASSERT_TRUE(ui.Press("Canvas/UiGenericPopUp/Window/Notification/ButtonOk"));
  Frames();
  EXPECT_TRUE(revive->active());
  EXPECT_NEAR(revive->timer(), 5.0f, 0.05f) << "the countdown starts again from the full time";
}

TEST_F(ReviveTest, PauseStopsTheCountdownAndResumeGoesOnUnlessAVideoIsPending) {
  Configuration::Instance().Bike().SetLives(0);
  UiRevive* revive = OpenRevive();
  ASSERT_NE(revive, nullptr);
  // The pause callback is called directly while frames go on, so the two seconds that follow would
  // lower the timer if the pause did not hold it.
  revive->OnApplicationPause(true);
  const float left = revive->timer();
  Seconds(2.0f);
  EXPECT_FLOAT_EQ(revive->timer(), left);
  revive->OnApplicationPause(false);
  Seconds(1.0f);
  EXPECT_NEAR(revive->timer(), left - 1.0f, 0.05f);

  // The advert pauses the app; its end must not free the screen while the
  // video's answer is still to come.
  plugin().script().answers = false;
  ASSERT_TRUE(ui.Press("Canvas/UiRevive/**/VideoButton"));
  revive->OnApplicationPause(true);
  revive->OnApplicationPause(false);
  // Twice the full countdown, so a timer wrongly set free by the resume would have ended the run
  // by now.
  Seconds(10.0f);
  EXPECT_FALSE(revive->timerActive());
  EXPECT_FALSE(revive->active());
  EXPECT_EQ(game->getGameState(), eGameState::showrevive) << "the countdown did not end the run";

  // An answer that comes after the run has ended revives nothing.
  GameTestAccess::SetState(*game, eGameState::end);
  // Delivers the late answer by hand, and with a reward, the one that would otherwise revive. The
  // state of the race has to be checked when the answer comes, not when the video starts.
  revive->onAdRewardedClosed(true);
  Frames();
  EXPECT_EQ(game->getGameState(), eGameState::end);
}

// ---- game over ------------------------------------------------------------------

class GameOverTest : public EndScreensTest {
 protected:
  // No store offer is due unless a test makes one due.
  GameOverTest() {
    PushIapConfiguration& offers = Configuration::Instance().Pushiap();
    offers.SetStarterPackPushed();
    offers.SetStarterPackPushed();
    offers.setNextTimePushIap(72);
  }
  UiGameOver* OpenGameOver() { return Open<UiGameOver>("UiGameOver", eGameState::end); }
  static std::string Label(const Ref<StringLanguageSettings>& label) { return label->component()->text(); }
};

TEST_F(GameOverTest, WorkedExampleVideoPaysOnceAndCountsUp) {
  WorkedExample();
  // A reward of 200 percent gives the "x2!" label. The multiplier offer shows the doubled total, 2
  // x 378 = 756.
  SetRemote(Keys::kRewardPercent, 200);
  UiGameOver* screen = OpenGameOver();
  ASSERT_NE(screen, nullptr);
  UiGameOver_Content* panel = screen->ActiveContent();
  ASSERT_EQ(panel, screen->_ContentSinglePlayer->GetComponent<UiGameOver_Content>());
  EXPECT_EQ(Label(screen->_textBtnReward), "x2!");
  EXPECT_EQ(Label(screen->_textBtnMultiplicadorCoins), "756!");
  EXPECT_TRUE(Active(screen->_btnDoubleReward));
  EXPECT_TRUE(Active(screen->_btnMultiplicadorCoins));
  EXPECT_LT(X(screen->_btnDoubleReward), X(screen->_btnMultiplicadorCoins)) << "side by side";
  EXPECT_EQ(TextOf(panel->LabelMoney), "378");
  EXPECT_EQ(TextOf(panel->MoneyLabelWeather), "87");
  EXPECT_EQ(TextOf(panel->InfoLabelDistance), "5.0 Km");
  EXPECT_EQ(Label(panel->LabelGameOver), "GAME OVER");
  EXPECT_TRUE(Active(panel->_winRaceObject)) << "the checkpoints row";
  EXPECT_EQ(Label(panel->LabelCheckPoint), "Checkpoints");
  EXPECT_EQ(TextOf(panel->InfoLabelCheckpoints), "3");
  EXPECT_EQ(TextOf(panel->MoneyLabelCheckpoints), "81");

  // Taken after the screen has opened, so anything paid at opening stays out of the difference.
  // The video then adds the race's 378 once more.
  const double before = Coins();
  ASSERT_TRUE(ui.Press("Canvas/UiGameOver/**/ButtonDoubleReward"));
  Frames(3);
  EXPECT_EQ(Coins(), before + 378);
  EXPECT_TRUE(screen->videoViewed());
  EXPECT_FALSE(Active(screen->_btnDoubleReward));
  // The label reaches its new total by counting, so it is read twice: after 1.5 seconds it has
  // left 378, and after 2.6 seconds it must stand at 756.
  Seconds(0.5f + 1.0f);
  EXPECT_NE(TextOf(panel->LabelMoney), "378") << "counting";
  Seconds(1.1f);
  EXPECT_EQ(TextOf(panel->LabelMoney), "756");

  // A second reward changes nothing.
  screen->goDoubleReward();
  Frames(3);
  EXPECT_EQ(Coins(), before + 378);
  EXPECT_TRUE(screen->buttonsEnabled());
}

TEST_F(GameOverTest, OwnedMultiplierShowsTheBadgeAndCountsUpToTheDoubledPayment) {
  WorkedExample();
  // The multiplier has to be owned before the screen opens, so that the badge takes the place of
  // the offer from the start.
  store->GrantPack(eStoreId::MultiplicadorCoins, {});
  UiGameOver* screen = OpenGameOver();
  ASSERT_NE(screen, nullptr);
  UiGameOver_Content* panel = screen->ActiveContent();
  EXPECT_FALSE(Active(screen->_btnMultiplicadorCoins));
  EXPECT_TRUE(Active(panel->_imgMultiplicadorCoins));
  // The video offer alone stands midway between the two offers' places.
  if (Active(screen->_btnDoubleReward)) EXPECT_FLOAT_EQ(X(screen->_btnDoubleReward), 120.0f);
  // The same 2.6 seconds as in the video test, by which time the count must have reached 2 x 378.
  Seconds(2.6f);
  EXPECT_EQ(TextOf(panel->LabelMoney), "756");
}

TEST_F(GameOverTest, HeadlinesAndButtonsPerRace) {
  struct Case {
    const char* what;
    eGameMode mode;
    eRaceMode race;
    bool story, finished, won, sending;
    int opponents;
    float finishTime;
    const char* headline;
    bool restart, next;
  };
  // A finish time of 0 turns a finished quick match into one given up. Winning a story level swaps
  // restart for next, while failing it keeps restart. A challenge being sent allows neither.
  const Case cases[] = {
      {"quick match, second", eGameMode::Race, eRaceMode::Quickmatch, false, true, false, false, 3, 61.5f,
       "POSITION #2", true, false},
      {"quick match, surrendered", eGameMode::Race, eRaceMode::Quickmatch, false, true, false, false, 3, 0.0f,
       "YOU GAVE UP", true, false},
      {"sending a challenge", eGameMode::Race, eRaceMode::RaceFBChallenge, false, true, true, true, 1, 50.0f,
       "CHALLENGE SENT!", false, false},
      {"story level won", eGameMode::OneWay, eRaceMode::RaceIA, true, true, false, false, 0, 0.0f,
       "MISSION 1 COMPLETED!", false, true},
      {"story level failed", eGameMode::OneWay, eRaceMode::RaceIA, true, false, false, false, 0, 0.0f,
       "MISSION 1 FAILED", true, false},
      {"training won", eGameMode::Race, eRaceMode::RaceIA, false, true, true, false, 1, 70.0f, "YOU WIN!", true,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Mode(c.mode, c.race, c.story);
    GameTestAccess::SetPlayerFinished(*game, c.finished);
    GameTestAccess::SetWinRace(*game, c.won);
    GameTestAccess::SetPlayerFinishTime(*game, c.finishTime);
    // Makes the given number of empty references. The race needs the count of opponents here, not
    // their bikes.
    GameTestAccess::SetOpponents(*game, std::vector<Ref<CarController>>(static_cast<size_t>(c.opponents)));
    BikeRaceInfo me;
    // The player is second in all rows, but the place appears just in the headline of the quick
    // match that was not given up.
    me.Position = 2;
    me.IsPlayer = true;
    GameTestAccess::SetStandings(*game, {me});
    EndScreenLinks::Current().SendChallenge = [&c] { return c.sending; };
    UiGameOver* screen = OpenGameOver();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Label(screen->ActiveContent()->LabelGameOver), c.headline);
    EXPECT_EQ(Active(screen->_btnRestart), c.restart);
    EXPECT_EQ(Active(screen->_textNext), c.next);
    // The next and menu labels exclude each other, so exactly one of them is visible in each row.
    EXPECT_EQ(Active(screen->_textBtnMenu), !c.next);
    gui->DestroyAllGui();
    Frames();
  }
}

TEST_F(GameOverTest, WeatherTextPutsTheWeatherFirstInEnglishOnly) {
  Mode(eGameMode::OneWay);
  GameTestAccess::SetNight(*game, true);
  UiGameOver* screen = OpenGameOver();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->ActiveContent()->GetWeatherString(), "Clear Night");
  LanguageSettings::SetLanguage(SystemLanguage::Spanish, false);
  // The same open panel gives the new text, so the string is built at the call and not kept from
  // opening. English puts the weather before "Night", and Spanish starts with "Noche".
  EXPECT_EQ(screen->ActiveContent()->GetWeatherString(), "Noche sin nubes");
}

// Leaving loads the menu scene, so each category leaves in a test of its own.
class LeaveTest : public GameOverTest, public ::testing::WithParamInterface<ePlayerStatType> {};

TEST_P(LeaveTest, SpendersLeaveWithoutTheAdvertAndADoubleTapActsOnce) {
  const ePlayerStatType type = GetParam();
  // Set before the screen opens and before leaving, since the category decides whether an advert
  // is shown on the way out.
  SetCategory(type);
  Mode(eGameMode::OneWay);
  UiGameOver* screen = OpenGameOver();
  ASSERT_NE(screen, nullptr);
  const int adverts = plugin().interstitialsShown();
  // The first call takes effect and locks the screen. The second tap and the restart come before
  // any frame has run, so the lock must already hold when the first call returns.
  screen->goMainMenu();
  screen->goMainMenu();
  screen->goRestart();
  Frames();
  // Both spender categories count as spenders here, so the churner is the one case that expects an
  // advert, and exactly one despite three calls.
  const bool spender = type == ePlayerStatType::lowNPSpenders || type == ePlayerStatType::highNPSpenders;
  EXPECT_EQ(plugin().interstitialsShown() - adverts, spender ? 0 : 1);
  EXPECT_TRUE(gui->FromIngame()) << "left for the menu";
  EXPECT_EQ(Count("GoMainMenu"), 1u);
  EXPECT_EQ(Count("GoRestart"), 0u);
}

// Each value runs as a test of its own with a newly built fixture, so the menu scene loaded by one
// does not reach the next.
INSTANTIATE_TEST_SUITE_P(Categories, LeaveTest,
                         ::testing::Values(ePlayerStatType::lowNPSpenders, ePlayerStatType::highNPSpenders,
                                           ePlayerStatType::churner));

TEST_F(GameOverTest, RematchOfflineFreesTheButtons) {
  SetCategory(ePlayerStatType::churner);
  Mode(eGameMode::Race, eRaceMode::RaceFBChallenge);
  // Makes the race count as a received challenge, which turns the restart button into a rematch.
  EndScreenLinks::Current().PlayChallenge = [] { return true; };
  bool asked = false;
  // Answers at once, inside the call, that there is no connection, so the screen must cope with an
  // answer that arrives before its own request has returned.
  EndScreenLinks::Current().InternetCheck = [&asked](std::function<void(bool)> answer) {
    asked = true;
    answer(false);
  };
  bool sentBack = false;
  // The assignment is also the return value, so a call both leaves a trace and reports success.
  // Offline it must not be called.
  EndScreenLinks::Current().SendChallengeBack = [&sentBack] { return sentBack = true; };
  UiGameOver* screen = OpenGameOver();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(Active(screen->_textRematch));
  EXPECT_FALSE(Active(screen->_textRestart));
  ASSERT_TRUE(ui.Press("Canvas/UiGameOver/**/ButtonRestart"));
  Frames();
  EXPECT_TRUE(asked);
  EXPECT_FALSE(sentBack);
  // A press locks the buttons, and no other screen follows when offline. Without the release the
  // player would be stuck on this screen.
  EXPECT_TRUE(screen->buttonsEnabled());
  EXPECT_TRUE(Active(screen->_footerButtons));
  EXPECT_TRUE(ScreenShown("UiGameOver"));
}

TEST_F(GameOverTest, ADueOfferComesTwoSecondsAfterOpening) {
  SetCategory(ePlayerStatType::lowNPSpenders);  // a spender's first offer is due at once
  Mode(eGameMode::OneWay);
  UiGameOver* screen = OpenGameOver();
  ASSERT_NE(screen, nullptr);
  // The footer stays hidden until the offer has come, so the player cannot leave in the two
  // seconds before it.
  EXPECT_FALSE(Active(screen->_footerButtons));
  Seconds(1.9f);
  EXPECT_FALSE(ScreenShown("UiPushIap"));
  // Brings the total to 2.1 seconds, just past the delay, after the check at 1.9 seconds found no
  // offer.
  Seconds(0.2f);
  EXPECT_TRUE(ScreenShown("UiPushIap"));
  EXPECT_TRUE(Active(screen->_footerButtons));
}

TEST_F(GameOverTest, SubscriptionOfferOpensOncePerPress) {
  Mode(eGameMode::OneWay);
  UiGameOver* screen = OpenGameOver();
  ASSERT_NE(screen, nullptr);
  // Both calls come before a frame runs, like a double tap, so the first has to block the second
  // at once.
  screen->goSuscription();
  screen->goSuscription();
  Frames();
  size_t offers = 0;
  // Counts the open screens by name, because a Find would not tell one offer from two stacked
  // ones.
  for (const std::string& name : Screens()) offers += name == "UiPushIap";
  EXPECT_EQ(offers, 1u);
}

}  // namespace
