// Scores and coins: the single-precision breakdowns, the speed thresholds
// of the ride events, the win score of each kind of race, the remote
// figures that could take coins away, the win-reward table and the trace.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/AdsPluginStandIn.h"
#include "game/ads/RemotePropertyKeys.h"
#include "game/core/Configuration.h"
#include "game/core/GameMessenger.h"
#include "game/core/Main.h"
#include "game/core/PrefabsList.h"
#include "game/race/RaceTrace.h"
#include "game/race/ScoresManager.h"
#include "game/race/StoryMode.h"
#include "game/store/ProductIAP.h"
#include "tests/game/store/StoreFixture.h"

namespace {

using engine::GameObject;
using Keys = RemotePropertyKeys;
using sScore = ScoresManager::sScore;

// The scores of a race whose player bike speed, end state and place the
// test sets; the seconds counters are set directly, as the ride events
// carry whole seconds only.
class RaceScores : public ScoresManager {
 public:
  PlayerRace race;
  void SetSeconds(float highSpeed, float badDirection) {
    _highSpeedSeconds = highSpeed;
    _badDirectionSeconds = badDirection;
  }

 protected:
  PlayerRace ReadPlayerRace() const override { return race; }
};

struct Remote {
  const char* key;
  int value;
};

class ScoresManagerTest : public storetest::StoreFixture {
 protected:
  ScoresManagerTest() {
    // The player rides the first bike (initial category); the story's
    // current level pays 500.
    GameObject::Create("PrefabsList")->AddComponent<PrefabsList>();
    GameObject* root = GameObject::Create("Main");
    root->AddComponent<Main>();
    StoryModeLevel level;
    level.Distance = 1000;
    level.Time = 60;
    level.Reward = 500;
    story_ = GameObject::Create("StoryMode", root->transform())->AddComponent<StoryMode>();
    story_->SetLevels({level});
    scores_ = GameObject::Create("ScoresManager")->AddComponent<RaceScores>();
    scores_->race.kph = 150.0f;
    world().Frame(1.0f / 60.0f);
  }

  static Configuration& config() { return Configuration::Instance(); }

  // A new race: the mode, the remote figures (the game's defaults unless
  // given), the race slots' weather, then the set-up's `initIngame`.
  // Training races are on Hard.
  void NewRace(eGameMode game, eRaceMode race, bool story, const std::vector<Remote>& remote = {},
               eWeather weather = eWeather::cleared, bool night = false) {
    engine::AdsPluginStandIn& plugin = engine::AdsPluginStandIn::Current();
    const Remote defaults[] = {{Keys::kPercentScoreCoinsOneWay, 2}, {Keys::kPercentScoreCoinsTwoWay, 2},
                               {Keys::kPercentScoreCoinsRace, 2},   {Keys::kQuickmatchOpponents, 3},
                               {Keys::kCoinsWinBronze, 800}};
    for (const Remote& r : defaults) plugin.SetIntProperty(r.key, r.value);
    for (const Remote& r : remote) plugin.SetIntProperty(r.key, r.value);
    config().GameMode().setIALevel(eIALevel::Hard);
    config().GameMode().SetStoryMode(story ? 1 : 0);
    config().GameMode().setGameMode(game);
    config().GameMode().setRaceMode(race);
    config().GameMode().SetQuickmatchLevel(eBikeCategory::bronze);
    config().Weather().setWeatherRaceMode(weather);
    config().Weather().setNightRaceMode(night);
    scores_->race = {.kph = 150.0f};
    GameMessenger::Broadcast(GameMessageType::initIngame);
  }

  static void Send(GameMessageType type, int value, int times = 1) {
    for (int i = 0; i < times; ++i) GameMessenger::Broadcast(type, value);
  }

  static std::array<int, 9> PartsOf(const sScore& s) {
    return {s.Distance, s.Overtakes, s.HighSpeedSeconds, s.BadDirectionSeconds, s.Checkpoints,
            s.WinRace,  s.Weather,   s.StoryLevelReward, s.Total};
  }

  static int Sum(const sScore& s) {
    return s.Distance + s.Overtakes + s.HighSpeedSeconds + s.BadDirectionSeconds + s.Checkpoints + s.WinRace +
           s.Weather + s.StoryLevelReward;
  }

  StoryMode* story_ = nullptr;
  RaceScores* scores_ = nullptr;
};

// The worked example: endless one-way by day in a storm, 5000 m, 20
// overtakes, 30.5 s fast, 4.5 s wrong way, 3 checkpoints. In double
// precision the coin parts would come out one lower (99.99... for 100).
TEST_F(ScoresManagerTest, WorkedExampleInSinglePrecisionAndItsTrace) {
  NewRace(eGameMode::OneWay, eRaceMode::RaceIA, false, {}, eWeather::storm);
  Send(GameMessageType::distancemts, 200, 25);
  Send(GameMessageType::overtake, 1, 20);
  for (int i = 0; i < 3; ++i) GameMessenger::Broadcast(GameMessageType::checkpoint);
  scores_->SetSeconds(30.5f, 4.5f);
  world().Frame(1.0f / 60.0f);

  // Distance, overtakes, high speed, wrong way, checkpoints, win, weather,
  // story, total.
  using Parts = std::array<int, 9>;
  EXPECT_EQ(PartsOf(scores_->Score()), (Parts{5000, 2000, 3050, 450, 4095, 0, 3150, 0, 17745}));
  EXPECT_EQ(PartsOf(scores_->Coins()), (Parts{100, 40, 61, 9, 81, 0, 87, 0, 378}));

  std::vector<std::string> lines;
  RaceTrace::Enable([&](const std::string& line) { lines.push_back(line); });
  scores_->TraceScores();
  RaceTrace::Disable();
  const std::vector<std::string> expected = {
      "score counters distance=5000 overtakes=20 highspeed=30.5 baddirection=4.5 checkpoints=3 win=0 "
      "storyfinished=0 weatherbonus=0.300000012 share=0.0199999996 checkpointfactor=0.300000012",
      "score parts distance=5000 overtakes=2000 highspeed=3050 baddirection=450 checkpoints=4095 winrace=0 "
      "weather=3150 story=0 total=17745",
      "coins parts distance=100 overtakes=40 highspeed=61 baddirection=9 checkpoints=81 winrace=0 weather=87 "
      "story=0 total=378",
  };
  EXPECT_EQ(lines, expected);

  // Off, the trace writes nothing.
  scores_->TraceScores();
  EXPECT_EQ(lines.size(), expected.size());
}

// The ride events count only strictly above their speed thresholds; a
// dropped event is not kept for later.
TEST_F(ScoresManagerTest, RideEventsCountOnlyAboveTheirSpeed) {
  struct Case {
    GameMessageType event;
    float kph;
    bool counts;
  };
  const Case cases[] = {
      {GameMessageType::overtake, 100.0f, false},          {GameMessageType::overtake, 100.1f, true},
      {GameMessageType::highspeedseconds, 120.0f, false},  {GameMessageType::highspeedseconds, 120.1f, true},
      {GameMessageType::baddirectionseconds, 120.0f, false}, {GameMessageType::baddirectionseconds, 120.1f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ToString(c.event)) + " at " + std::to_string(c.kph));
    NewRace(eGameMode::OneWay, eRaceMode::RaceIA, false);
    scores_->race.kph = c.kph;
    Send(c.event, 1);
    scores_->race.kph = 200.0f;
    const float expected = c.counts ? 1.0f : 0.0f;
    switch (c.event) {
      case GameMessageType::overtake: EXPECT_EQ(scores_->Overtakes(), c.counts ? 1 : 0); break;
      case GameMessageType::highspeedseconds:
        EXPECT_EQ(scores_->HighSpeedTime(), expected);
        EXPECT_EQ(scores_->LastHighSpeedTime(), expected);
        break;
      default: EXPECT_EQ(scores_->BadDirectionSeconds(), expected); break;
    }
  }
}

// The win part of each kind of race, and the remote figures that could
// take coins away. The player's bike is of the initial category and the
// opponents bronze, so a quick-match win is worth 800 coins, 40000 score.
TEST_F(ScoresManagerTest, WinScoreOfEachKindOfRace) {
  struct Case {
    const char* name;
    eGameMode game;
    eRaceMode race;
    bool story;
    std::vector<Remote> remote;
    bool won;
    bool ended;
    float finishTime;
    int place;
    int metres;
    eWeather weather;
    bool night;
    int scoreWin;
    int scoreStory;
    int scoreTotal;
    int coinsTotal;
  };
  using enum eGameMode;
  using enum eRaceMode;
  using enum eWeather;
  const Case cases[] = {
      // Against three ghosts the place pays once the race is over, won or
      // not; distance does not count in a quick match.
      {"quick match 1st", Race, Quickmatch, false, {}, true, true, 90.0f, 1, 1000, cleared, false, 50000, 0, 50000, 1000},
      {"quick match 2nd", Race, Quickmatch, false, {}, false, true, 95.0f, 2, 0, cleared, false, 40000, 0, 40000, 800},
      {"quick match 3rd", Race, Quickmatch, false, {}, false, true, 96.0f, 3, 0, cleared, false, 30000, 0, 30000, 600},
      {"quick match 4th", Race, Quickmatch, false, {}, false, true, 97.0f, 4, 0, cleared, false, 0, 0, 0, 0},
      {"quick match surrendered", Race, Quickmatch, false, {}, false, true, 0.0f, 1, 0, cleared, false, 0, 0, 0, 0},
      {"quick match won, not yet over", Race, Quickmatch, false, {}, true, false, 0.0f, 1, 0, cleared, false, 40000, 0,
       40000, 800},
      // Against one opponent only a win pays.
      {"one opponent won", Race, Quickmatch, false, {{Keys::kQuickmatchOpponents, 1}}, true, true, 90.0f, 1, 0,
       cleared, false, 40000, 0, 40000, 800},
      {"one opponent lost", Race, Quickmatch, false, {{Keys::kQuickmatchOpponents, 1}}, false, true, 95.0f, 2, 0,
       cleared, false, 0, 0, 0, 0},
      // Training Hard: +5000 and +100; distance and the weather it is
      // ridden in count (fog at night, 0.3).
      {"training Hard won", Race, RaceIA, false, {}, true, true, 150.0f, 1, 1000, fog, true, 5000, 0, 6300, 156},
      {"story level finished", OneWay, RaceIA, true, {}, true, true, 60.0f, 0, 0, cleared, false, 0, 25000, 25000,
       500},
      {"endless night storm", OneWay, RaceIA, false, {}, false, true, 0.0f, 0, 1000, storm, true, 0, 0, 1500, 30},
      // A share of 0 pays no coins; the score keeps what divides by the share.
      {"share 0 quick match", Race, Quickmatch, false, {{Keys::kPercentScoreCoinsRace, 0}}, true, true, 90.0f, 1, 0,
       cleared, false, 50000, 0, 50000, 0},
      {"share 0 story", OneWay, RaceIA, true, {{Keys::kPercentScoreCoinsOneWay, 0}}, true, true, 60.0f, 0, 0, cleared,
       false, 0, 25000, 25000, 500},
      {"negative percent", OneWay, RaceIA, false, {{Keys::kPercentScoreCoinsOneWay, -3}}, false, true, 0.0f, 0, 1000,
       cleared, false, 0, 0, 1000, 0},
      {"negative win reward", Race, Quickmatch, false, {{Keys::kCoinsWinBronze, -800}}, true, true, 90.0f, 1, 0,
       cleared, false, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewRace(c.game, c.race, c.story, c.remote, c.weather, c.night);
    if (c.metres) Send(GameMessageType::distancemts, c.metres);
    if (c.won) GameMessenger::Broadcast(c.story ? GameMessageType::finishStoryLevel : GameMessageType::winrace);
    scores_->race = {.kph = 150.0f, .ended = c.ended, .finishTime = c.finishTime, .position = c.place};
    scores_->CalcScores();
    const sScore score = scores_->Score();
    const sScore coins = scores_->Coins();
    EXPECT_EQ(score.WinRace, c.scoreWin);
    EXPECT_EQ(score.StoryLevelReward, c.scoreStory);
    EXPECT_EQ(score.Total, c.scoreTotal);
    EXPECT_EQ(coins.Total, c.coinsTotal);
    EXPECT_EQ(Sum(score), score.Total);
    EXPECT_EQ(Sum(coins), coins.Total);
    EXPECT_GE(scores_->CoeficienteScoreCoins(), 0.0f);
  }
}

// A restart starts from zero: the next `initIngame` clears every counter.
TEST_F(ScoresManagerTest, InitClearsTheRace) {
  NewRace(eGameMode::OneWay, eRaceMode::RaceIA, false);
  Send(GameMessageType::distancemts, 700);
  Send(GameMessageType::overtake, 1, 3);
  GameMessenger::Broadcast(GameMessageType::checkpoint);
  GameMessenger::Broadcast(GameMessageType::winrace);
  NewRace(eGameMode::OneWay, eRaceMode::RaceIA, false);
  scores_->CalcScores();
  EXPECT_EQ(scores_->Distance(), 0);
  EXPECT_EQ(scores_->Overtakes(), 0);
  EXPECT_EQ(scores_->Checkpoints(), 0);
  EXPECT_EQ(scores_->Score().Total, 0);
  EXPECT_EQ(scores_->Coins().Total, 0);
}

TEST_F(ScoresManagerTest, WinRewardTableReadsTheRemoteFiguresOnEachCall) {
  engine::AdsPluginStandIn& plugin = engine::AdsPluginStandIn::Current();
  plugin.SetIntProperty(Keys::kCoinsWinBronze, 1000);
  plugin.SetIntProperty(Keys::kCoinsWinSilver, 3000);
  plugin.SetIntProperty(Keys::kCoinsWinGold, 6000);
  // [opponent][own]: initial, bronze, silver, gold.
  const float expected[4][4] = {
      {500.0f, 500.0f, 375.0f, 250.0f},
      {1000.0f, 1000.0f, 750.0f, 500.0f},
      {4500.0f, 4500.0f, 3000.0f, 2250.0f},
      {12000.0f, 12000.0f, 9000.0f, 6000.0f},
  };
  for (int opponent = 0; opponent < 4; ++opponent)
    for (int own = 0; own < 4; ++own)
      EXPECT_EQ(scores_->getWinRaceReward(static_cast<eBikeCategory>(own), static_cast<eBikeCategory>(opponent)),
                expected[opponent][own])
          << "own " << own << " opponent " << opponent;

  plugin.SetIntProperty(Keys::kCoinsWinGold, 4000);
  EXPECT_EQ(scores_->getWinRaceReward(eBikeCategory::gold, eBikeCategory::gold), 4000.0f);

  for (int outside : {-1, 4}) {
    const auto category = static_cast<eBikeCategory>(outside);
    EXPECT_EQ(scores_->getWinRaceReward(category, eBikeCategory::gold), 0.0f) << outside;
    EXPECT_EQ(scores_->getWinRaceReward(eBikeCategory::gold, category), 0.0f) << outside;
  }
}

TEST_F(ScoresManagerTest, CoinMultiplierFollowsTheOwnedProduct) {
  MyStore* store = MakeStore();
  EXPECT_EQ(scores_->MultiplicadorCoinsIAP(), 1.0f);
  EXPECT_EQ(scores_->GetFacebookLoginReward(), 1000);
  store->FindProduct(eStoreId::MultiplicadorCoins)->setStock(1);
  EXPECT_EQ(scores_->MultiplicadorCoinsIAP(), 2.0f);
  EXPECT_EQ(scores_->GetFacebookLoginReward(), 2000);
}

}  // namespace

namespace {

class ScoresSceneTest : public storetest::StoreFixture {};

// The race counts with it and the menus ask it for the win rewards.
TEST_F(ScoresSceneTest, RaceAndMenuScenesHoldIt) {
  for (const char* scene : {"SceneInGame", "SceneMenu"}) {
    ASSERT_TRUE(world().loadSceneNow(scene, engine::LoadSceneMode::Single)) << scene;
    ScoresManager* scores = ScoresManager::Instance();
    ASSERT_NE(scores, nullptr) << scene;
    EXPECT_EQ(scores->gameObject()->scene()->name(), scene);
  }
}

}  // namespace
