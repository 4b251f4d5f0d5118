// The race controller: states and time scale, the countdown, pause,
// outcomes of races and of endless lives, revive, the first race and the
// payment.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/core/GameMessenger.h"
#include "game/riding/CarDriver.h"
#include "game/store/MyStore.h"
#include "game/store/eCurrency.h"
#include "game/store/library/Currency.h"
#include "game/ui/UiCountDown.h"
#include "tests/game/race/RaceFixture.h"

namespace racetest {
namespace {

using engine::GameObject;
using engine::Time;

class RaceControllerTest : public RaceFixture {};

// The time scale of each state by mode, each state entered twice: the
// second request changes nothing.
TEST_F(RaceControllerTest, TimeScaleFollowsStateAndModeAndARepeatActsOnce) {
  // Almost zero rather than zero: an hour of real time moves the scaled clock by 0.036 s.
  constexpr float kStill = 0.00001f;
  struct Case {
    const char* name;
    Mode mode;
    eGameState state;
    float scale;
  };
  // Pause stops the world in training, story and endless modes but not in a quick match or a
  // challenge. Story counts by its own flag: that case is a quick match too and still stops. The
  // countdown holds the world even where pause does not.
  const Case cases[] = {
      {"training pause", kTraining, eGameState::pause, kStill},
      {"training countdown", kTraining, eGameState::countdown, kStill},
      {"training end", kTraining, eGameState::end, 1.0f},
      {"quick match pause", kQuickmatch, eGameState::pause, 1.0f},
      {"quick match countdown", kQuickmatch, eGameState::countdown, kStill},
      {"challenge pause", kChallenge, eGameState::pause, 1.0f},
      {"story race pause", {eGameMode::Race, eRaceMode::Quickmatch, true}, eGameState::pause, kStill},
      {"endless pause", kOneWay, eGameState::pause, kStill},
      {"endless showrevive", kTwoWay, eGameState::showrevive, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without the race scene the set-up stops after reading the mode.
    ChooseMode(c.mode);
    GameObject* object = GameObject::Create("Game");
    Game* game = object->AddComponent<Game>();
    // A frame is run first so that the controller has read its mode, on which the scale of a state
    // depends.
    world().RunFrames(1);
    // States entered during set-up must not count towards the single line expected for the
    // requested state.
    trace_.clear();
    game->setGameState(c.state);
    game->setGameState(c.state);
    EXPECT_FLOAT_EQ(Time::timeScale(), c.scale);
    EXPECT_EQ(TraceCount("state " + std::string(ToString(c.state)) + " "), 1);
    // The old controller has to be gone before the next pass creates another, and the time scale
    // is global, so it is put back by hand or the next case would start with this one's.
    engine::DestroyImmediate(object);
    Time::setTimeScale(1.0f);
  }
}

TEST_F(RaceControllerTest, CountdownRunsTwoUnscaledSecondsInFourStepsThenPlays) {
  Game* game = StartRace(kTraining);
  ASSERT_NE(game, nullptr);
  ASSERT_EQ(game->getGameState(), eGameState::countdown);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.00001f);
  // The reference turns false once the screen is destroyed, which lets the loop below stop reading
  // it and the last check prove that it closed.
  engine::Ref<UiCountDown> countdown = engine::FindObjectOfType<UiCountDown>();
  ASSERT_TRUE(countdown);

  // Measured in unscaled time because the scaled clock practically stands during the countdown.
  const double start = Time::unscaledTimeAsDouble();
  std::vector<int> shown;
  int frames = 0;
  // The frame limit keeps a countdown that never ends from hanging the test.
  while (game->getGameState() == eGameState::countdown && frames < 300) {
    world().Frame(kFrame);
    ++frames;
    // The last step (0) closes the screen in the frame it is shown.
    if (countdown && (shown.empty() || shown.back() != countdown->Count())) shown.push_back(countdown->Count());
  }
  EXPECT_NEAR(Time::unscaledTimeAsDouble() - start, 2.0, 2.0 * kFrame);
  // Only changes of the count are listed. It reads -1 until the first step, and the 0 of the last
  // step is never seen because the screen is gone by the end of that frame.
  EXPECT_EQ(shown, (std::vector<int>{-1, 3, 2, 1}));
  EXPECT_EQ(game->getGameState(), eGameState::play);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(countdown);
}

// Training pauses the world and comes back through a new countdown; the
// clock stands meanwhile.
TEST_F(RaceControllerTest, PauseInTrainingFreezesTheRaceAndResumesWithANewCountdown) {
  Game* game = StartAndPlay(kTraining);
  ASSERT_NE(game, nullptr);
  world().RunFrames(30);
  // The pause comes from the application losing the foreground, not from a button, and takes
  // effect at once; the options screen needs one more frame.
  world().SendApplicationPause(true);
  EXPECT_EQ(game->getGameState(), eGameState::pause);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.00001f);
  world().RunFrames(1);
  EXPECT_TRUE(ScreenOpen("UiGameOptions"));
  const float clock = game->Timer();
  world().RunFrames(60);
  EXPECT_FLOAT_EQ(game->Timer(), clock);
  EXPECT_FALSE(game->IngameActive());

  // Leaving the pause does not go straight to play: the state is countdown again, and play follows
  // only when that has run out.
  game->backFromPause();
  EXPECT_EQ(game->getGameState(), eGameState::countdown);
  EXPECT_TRUE(ScreenOpen("UiHudQuest"));
  ASSERT_TRUE(RunUntilState(game, eGameState::play, 200));
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(RaceControllerTest, RaceOutcomes) {
  enum class Act { PlayerAlone, SameFrame, OpponentFirst, Surrender, Crash };
  struct Case {
    const char* name;
    Act act;
    bool won;
  };
  const Case cases[] = {
      {"player alone past the line wins", Act::PlayerAlone, true},
      {"same-frame finish is a loss", Act::SameFrame, false},
      {"an opponent past the line first wins", Act::OpponentFirst, false},
      {"surrender loses on the next frame", Act::Surrender, false},
      {"a crash ends the race without revive", Act::Crash, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game* game = StartAndPlay(kTraining);
    ASSERT_NE(game, nullptr);
    int wins = 0;
    // Declared after the counter it writes to, so it is destroyed before it at the end of each
    // pass.
    engine::Subscription listener = GameMessenger::AddListener(GameMessageType::winrace, [&wins] { ++wins; });
    // With the opponent standing, only the moves below can take a bike over the line.
    StopOpponent();
    world().RunFrames(10);
    const float line = game->Checkpoint()->Position();
    switch (c.act) {
      case Act::PlayerAlone:
        MoveTo(Player(), line + 5.0f);
        break;
      case Act::SameFrame:
        // The player is put 4 m further past the line than the opponent and still loses, so
        // distance does not break a tie within a frame.
        MoveTo(Player(), line + 5.0f);
        MoveTo(Opponent(), line + 1.0f);
        break;
      case Act::OpponentFirst:
        MoveTo(Opponent(), line + 1.0f);
        // These frames let the controller register the opponent's finish before the player
        // crosses.
        world().RunFrames(20);
        MoveTo(Player(), line + 5.0f);
        break;
      case Act::Surrender:
        // Surrendering only leaves a request: the state is still play right after the call, and
        // the next frame ends the race.
        game->setSurrender();
        EXPECT_EQ(game->getGameState(), eGameState::play);
        break;
      case Act::Crash:
        Player()->setCollided(true);
        break;
    }
    world().RunFrames(2);
    EXPECT_EQ(game->getGameState(), eGameState::end);
    EXPECT_EQ(game->getWinRace(), c.won);
    // The win message must go out exactly once on a win and not at all on a loss.
    EXPECT_EQ(wins, c.won ? 1 : 0);
    EXPECT_EQ(TraceCount("state showrevive"), 0);
    EXPECT_TRUE(Player()->Finish());
    // Nothing more happens to the result.
    world().RunFrames(30);
    EXPECT_EQ(game->getWinRace(), c.won);
    EXPECT_EQ(TraceCount("state end"), 1);
    // The trace is shared by all passes, so old end lines would spoil the next count.
    trace_.clear();
  }
}

// An endless crash offers the revive; unused, it closes after its time and
// the run ends in the game-over screen, with the coins paid.
TEST_F(RaceControllerTest, EndlessCrashOffersOneReviveThenEndsInGameOver) {
  Game* game = StartAndPlay(kOneWay);
  ASSERT_NE(game, nullptr);
  MoveTo(Player(), 300.0f);
  Player()->setCollided(true);
  world().RunFrames(1);
  EXPECT_EQ(game->getGameState(), eGameState::showrevive);
  EXPECT_TRUE(game->getGameFinished());
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  ASSERT_TRUE(RunUntil([] { return ScreenOpen("UiRevive"); }, 200));
  ASSERT_TRUE(RunUntilState(game, eGameState::end, 600));
  // Entering the end state does not pay yet; the payment is done by the time the game-over screen
  // is open.
  EXPECT_FALSE(game->Saved());
  ASSERT_TRUE(RunUntil([] { return ScreenOpen("UiGameOver"); }, 200));
  EXPECT_TRUE(game->Saved());
  EXPECT_EQ(TraceCount("state showrevive"), 1);
}

TEST_F(RaceControllerTest, CrashAsTheClockRunsOutEndsOneLifeOnce) {
  Game* game = StartAndPlay(kTwoWay);
  ASSERT_NE(game, nullptr);
  // Half a frame of time is left, so the clock runs out in the very frame that handles the crash.
  // The timer must stop at 0 and not go negative, and the two causes together may end only one
  // life.
  game->InitialTime = kFrame * 0.5f;
  game->setTimer();
  Player()->setCollided(true);
  world().RunFrames(1);
  EXPECT_FLOAT_EQ(game->Timer(), 0.0f);
  EXPECT_EQ(game->getGameState(), eGameState::showrevive);
  // Further frames give a second ending the chance to show, should the clock at 0 trigger one
  // later.
  world().RunFrames(60);
  EXPECT_EQ(TraceCount("state showrevive"), 1);
}

// A revive puts the bike back where it crashed and starts the clock again
// from the start value, through a countdown; checkpoints add the start value.
TEST_F(RaceControllerTest, ReviveRestartsTheClockAndCheckpointsAddTime) {
  Game* game = StartAndPlay(kOneWay);
  ASSERT_NE(game, nullptr);
  EXPECT_FLOAT_EQ(game->Timer(), 40.0f);
  GameMessenger::Broadcast(GameMessageType::checkpoint);
  // The start value of 40 s is added to what is left, so the sum is about 80.
  EXPECT_NEAR(game->Timer(), 80.0f, 0.1f);
  world().RunFrames(120);
  MoveTo(Player(), 420.0f);
  Player()->setCollided(true);
  ASSERT_TRUE(RunUntilState(game, eGameState::showrevive, 5));

  game->setRevive();
  EXPECT_EQ(game->getGameState(), eGameState::countdown);
  // The clock was far above 40 after the checkpoint, so exactly 40 shows that a revive sets the
  // start value and does not add it.
  EXPECT_FLOAT_EQ(game->Timer(), 40.0f);
  EXPECT_FALSE(game->getGameFinished());
  EXPECT_FALSE(Player()->Collided());
  EXPECT_FALSE(Player()->Finish());
  EXPECT_NEAR(Player()->transform()->position().z, 420.0f, 0.5f);  // the bike rolls on a little before it crashes
  EXPECT_TRUE(ScreenOpen("UiHudQuest"));
  ASSERT_TRUE(RunUntilState(game, eGameState::play, 200));

  // Nothing is added without a start value.
  game->InitialTime = 0.0f;
  const float clock = game->Timer();
  GameMessenger::Broadcast(GameMessageType::checkpoint);
  EXPECT_FLOAT_EQ(game->Timer(), clock);
}

// The first race rides BmwR1200 with DriverMale1 whatever is chosen, offers
// no revive, pays nothing and returns to the menu on the bike screen.
TEST_F(RaceControllerTest, FirstRaceRidesTheDemoBikeAndReturnsToTheBikeScreen) {
  // Both choices differ from the demo's bike and rider, so the checks below fail if the player's
  // selection is used.
  config().Bike().SetBike(eBike::YamahaR1);
  config().setDriverType(eDriver::DriverFemale2);
  MyStore* store = nullptr;
  Game* game = StartAndPlay(kOneWay, /*demo=*/true);
  ASSERT_NE(game, nullptr);
  // The store is looked up only after the race has started, and the balance is read before the
  // crash, so a payment for this run would show at the end.
  store = MyStore::Instance();
  ASSERT_NE(store, nullptr);
  const double coins = store->FindCurrency(eCurrency::coin1)->stock();
  EXPECT_EQ(Player()->BikeType(), eBike::BmwR1200);
  EXPECT_EQ(Player()->gameObject()->name(), "Bike_Player_BmwR1200");
  auto* rider = Player()->gameObject()->GetComponentInChildren<CarDriver>();
  ASSERT_NE(rider, nullptr);
  EXPECT_EQ(rider->DriverType(), eDriver::DriverMale1);

  Player()->setCollided(true);
  world().RunFrames(1);
  // The same crash in an ordinary endless run leads to showrevive; here the run goes straight to
  // its end.
  EXPECT_EQ(game->getGameState(), eGameState::end);
  ASSERT_TRUE(RunUntil([this] { return world().sceneByName("SceneMenu") != nullptr; }, 400));
  ASSERT_TRUE(RunUntil([] { return ScreenOpen("UiMotoSelection"); }, 120));
  EXPECT_EQ(TraceCount("state showrevive"), 0);
  EXPECT_TRUE(config().GameMode().GetDemoRaceFinished());
  EXPECT_EQ(store->FindCurrency(eCurrency::coin1)->stock(), coins);
}

TEST_F(RaceControllerTest, CoinsPaidAreTheFlooredMultipleWithinInt32) {
  struct Case {
    float multiplier;
    std::int32_t total;
    int paid;
  };
  // The product is floored, so 1.5 times 3 is 4.5 and pays 4. A negative total or a NaN multiplier
  // pays 0, and twice the int32 maximum is held at that maximum instead of overflowing.
  const Case cases[] = {
      {1.0f, 378, 378},
      {2.0f, 378, 756},
      {1.5f, 3, 4},
      {2.0f, 0, 0},
      {1.0f, -50, 0},
      {2.0f, std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max()},
      {std::nanf(""), 100, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    EXPECT_EQ(Game::CoinsPaid(c.multiplier, c.total), c.paid);
  }
}

// The coins go out once, whether the end wait or a leave with payment comes
// first.
TEST_F(RaceControllerTest, CoinsArePaidOnceInEitherOrder) {
  for (bool leaveFirst : {false, true}) {
    SCOPED_TRACE(leaveFirst ? "leave first" : "end wait first");
    Game* game = StartAndPlay(kTraining);
    ASSERT_NE(game, nullptr);
    Player()->setCollided(true);
    ASSERT_TRUE(RunUntilState(game, eGameState::end, 5));
    // Read after the race has ended but before the end wait is over, so neither way of paying has
    // happened yet.
    const double coins = MyStore::Instance()->FindCurrency(eCurrency::coin1)->stock();
    if (leaveFirst) {
      // Leaving with payment pays at once; the end wait still runs on to the game-over screen and
      // must then add nothing.
      game->FinishGame(true);
      EXPECT_TRUE(game->Saved());
    }
    ASSERT_TRUE(RunUntil([] { return ScreenOpen("UiGameOver"); }, 200));
    EXPECT_TRUE(game->Saved());
    // In the other order the end wait has already paid, so this request must leave the balance
    // alone.
    if (!leaveFirst) game->FinishGame(true);
    // One payment is exactly PaidCoins above the earlier balance; a second would add the same
    // amount again.
    EXPECT_EQ(MyStore::Instance()->FindCurrency(eCurrency::coin1)->stock(), coins + game->PaidCoins());
  }
}

}  // namespace
}  // namespace racetest
