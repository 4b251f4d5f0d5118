// Mode selection, the first-play and demo-race modes chosen by remote
// properties, the traffic seed and the demo-race flag.
#include "game/core/GameModeConfiguration.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/game/core/ConfigurationFixture.h"

using namespace engine;

namespace {

// Each test puts a remote property or a stored preference in place, calls the object behind
// config().GameMode(), and compares the answer, and often the preferences left behind, with the
// expected values. Some calls store a preference that changes later answers, so the order of steps
// inside a test matters, and the table tests clear or overwrite their key before each row.
class GameModeConfigurationTest : public configtest::ConfigurationFixture {
 protected:
  GameModeConfiguration& mode() { return config().GameMode(); }
};

// Both bools come first and would swap without a compile error: active, then story.
SGameMode Mode(bool active, bool story, eGameMode game, eRaceMode race) {
  return SGameMode{.Active = active, .StoryMode = story, .Game = game, .Race = race};
}

TEST_F(GameModeConfigurationTest, FirstPlayModeTable) {
  struct Case {
    int remote;
    SGameMode expected;
    bool marksPlayed;
  };
  // Remote 0 yields the default mode and marks the first play as done by itself. Values outside 1
  // to 5, here 9 and -1, fall back to the one-way race of row 3.
  const Case cases[] = {
      {0, SGameMode{}, true},
      {1, Mode(true, false, eGameMode::Race, eRaceMode::Quickmatch), false},
      {2, Mode(true, false, eGameMode::Race, eRaceMode::RaceIA), false},
      {3, Mode(true, false, eGameMode::OneWay, eRaceMode::RaceIA), false},
      {4, Mode(true, false, eGameMode::TwoWay, eRaceMode::RaceIA), false},
      {5, Mode(true, true, eGameMode::OneWay, eRaceMode::RaceIA), false},
      {9, Mode(true, false, eGameMode::OneWay, eRaceMode::RaceIA), false},
      {-1, Mode(true, false, eGameMode::OneWay, eRaceMode::RaceIA), false},
  };
  for (const Case& c : cases) {
    // Row 0 leaves this flag at 1, and a set flag makes later calls return the default mode
    // whatever the remote value, so it is cleared for each row.
    PlayerPrefs::DeleteKey("first_play_blocked_played");
    SetRemote("first_play_mode", c.remote);
    EXPECT_EQ(mode().GetFirstPlayMode(), c.expected) << c.remote;
    EXPECT_EQ(PlayerPrefs::GetInt("first_play_blocked_played", 0), c.marksPlayed ? 1 : 0) << c.remote;
  }
}

TEST_F(GameModeConfigurationTest, FirstPlayModeIsGoneOncePlayed) {
  SetRemote("first_play_mode", 2);
  EXPECT_TRUE(mode().GetFirstPlayMode().Active);
  mode().SetFirstPlayModePlayed();
  EXPECT_EQ(mode().GetFirstPlayMode(), SGameMode{});
  EXPECT_EQ(PlayerPrefs::GetInt("first_play_blocked_played", 0), 1);
}

TEST_F(GameModeConfigurationTest, DemoRaceModeTable) {
  struct Case {
    int remote;
    SGameMode expected;
  };
  // Only remote 0 is inactive; 5 and -2 end in the same mode as 3.
  const Case cases[] = {
      {0, Mode(false, false, eGameMode::OneWay, eRaceMode::Quickmatch)},
      {1, Mode(true, false, eGameMode::Race, eRaceMode::Quickmatch)},
      {2, Mode(true, false, eGameMode::Race, eRaceMode::RaceIA)},
      {3, Mode(true, false, eGameMode::OneWay, eRaceMode::Quickmatch)},
      {4, Mode(true, false, eGameMode::TwoWay, eRaceMode::Quickmatch)},
      {5, Mode(true, false, eGameMode::OneWay, eRaceMode::Quickmatch)},
      {-2, Mode(true, false, eGameMode::OneWay, eRaceMode::Quickmatch)},
  };
  // Without the property the demo race is a one-way run.
  EXPECT_EQ(mode().GetDemoGameMode(), cases[3].expected);
  // The check above has to stay ahead of this loop, because the first SetRemote ends the state
  // without a property. It also relies on index 3 holding the row for remote 3.
  for (const Case& c : cases) {
    SetRemote("demo_race_mode", c.remote);
    EXPECT_EQ(mode().GetDemoGameMode(), c.expected) << c.remote;
  }
}

TEST_F(GameModeConfigurationTest, TrafficSeedWrapsWithinZeroToNine) {
  struct Case {
    int stored;
    bool increment;
    int expected;
  };
  // Stepping up from 9 gives 0 and stepping down from 0 gives 9; inside the range 4 simply becomes
  // 5 or 3.
  const Case cases[] = {{9, true, 0}, {0, false, 9}, {4, true, 5}, {4, false, 3}, {8, true, 9}, {1, false, 0}};
  for (const Case& c : cases) {
    PlayerPrefs::SetInt("_trafficSeed", c.stored);
    LogCapture log;
    EXPECT_EQ(mode().SetNextTrafficsSeed(c.increment), c.expected) << c.stored;
    EXPECT_EQ(PlayerPrefs::GetInt("_trafficSeed", -1), c.expected);
    EXPECT_TRUE(log.contains("Next TrafficSeed " + std::to_string(c.expected)));
  }
  // A fresh install steps from 0.
  PlayerPrefs::DeleteKey("_trafficSeed");
  EXPECT_EQ(mode().SetNextTrafficsSeed(true), 1);
}

TEST_F(GameModeConfigurationTest, StoryMapAndFreeMapKeepTheirOwnGameMode) {
  EXPECT_EQ(mode().GetGameMode(), Mode(true, false, eGameMode::Race, eRaceMode::Quickmatch));  // defaults
  mode().setGameMode(eGameMode::TwoWay);
  // From here setGameMode no longer touches the "GameMode" preference: it still holds TwoWay after
  // OneWay is set, while GetGameMode reports OneWay.
  mode().SetStoryMode(1);
  mode().setGameMode(eGameMode::OneWay);
  EXPECT_EQ(PlayerPrefs::GetInt("GameMode", -1), static_cast<int>(eGameMode::TwoWay));
  EXPECT_EQ(mode().GetGameMode(), Mode(true, true, eGameMode::OneWay, eRaceMode::Quickmatch));
  mode().SetStoryMode(0);
  EXPECT_EQ(mode().getGameMode(), eGameMode::TwoWay);
}

TEST_F(GameModeConfigurationTest, OlderFirstRaceFlagCountsAsTheDemoRace) {
  EXPECT_FALSE(mode().GetDemoRaceFinished());
  PlayerPrefs::SetInt("FirstRaceEnded", 1);
  // This getter also writes: finding the older flag, it stores demo_race_played as 1, which the
  // next line reads back.
  EXPECT_TRUE(mode().GetDemoRaceFinished());
  EXPECT_EQ(PlayerPrefs::GetInt("demo_race_played", 0), 1);
}

TEST_F(GameModeConfigurationTest, QuickmatchOpponentsComeFromTheRemoteProperty) {
  EXPECT_EQ(mode().GetQuickmatchOpponentNumber(), 3);
  SetRemote("quickmatch_opponents", 2);
  EXPECT_EQ(mode().GetQuickmatchOpponentNumber(), 2);
}

}  // namespace
