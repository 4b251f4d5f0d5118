// Story mode: progress from a fresh player to finished levels, the reduced
// reward of a finished level across rebuilds, lookups, the empty list and
// the authored table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/race/StoryLevels.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/Configuration.h"
#include "game/core/Main.h"
#include "game/race/StoryMode.h"
#include "tests/game/store/StoreFixture.h"
#include "tests/support/WorldFixture.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;

// Runs StoryMode against a preference store and checks how finishing levels changes states,
// rewards, progress and the selected level. Tests that need progress build a story with MakeStory,
// whose frame runs Init, then drive it and compare its levels with what Configuration holds.
// Progress belongs to Configuration, not to the story, so a second story in the same test sees
// what the first one finished. Level numbers start at 1, while stored states are indexed from 0.
class StoryModeTest : public testsupport::WorldFixture {
 protected:
  StoryModeTest() {
    PlayerPrefs::Open(dataDir());
    Configuration::Instance().ResetForTests();
  }
  ~StoryModeTest() override { PlayerPrefs::Close(); }

  // A story of `count` checkpoint levels rewarding 500, 600, ...
  static std::vector<StoryModeLevel> Levels(int count) {
    std::vector<StoryModeLevel> levels;
    for (int i = 0; i < count; ++i) {
      // Distance and Time get playable values because SetLevels drops a row that LevelFault
      // rejects, such as one with distance 0. Levels(3) pays 500, 600 and 700.
      StoryModeLevel level;
      level.Distance = 1000;
      level.Time = 60;
      level.Reward = 500 + 100 * i;
      levels.push_back(level);
    }
    return levels;
  }

  // A story as the persistent root holds it, enabled (so Init has run).
  StoryMode* MakeStory(int count) {
    auto* story = GameObject::Create("StoryMode")->AddComponent<StoryMode>();
    // The list has to be in place before the frame, because Init runs in it and applies the stored
    // states to these levels.
    story->SetLevels(Levels(count));
    world().Frame(1.0f / 60.0f);
    return story;
  }

  // The index is the level number less one, so level 2 is Stored(1). A level with no stored
  // progress reads 0.
  static int Stored(int index) { return Configuration::Instance().GameMode().GetStoryModeLevelState(index); }
  static void Store(int index, eStoryLevelState state) {
    Configuration::Instance().GameMode().SetStoryModeLevelState(index, static_cast<int>(state));
  }
};

TEST_F(StoryModeTest, FreshPlayerFinishesTheFirstLevel) {
  StoryMode* story = MakeStory(3);
  EXPECT_EQ(story->GetLevelsCount(), 3);
  EXPECT_EQ(story->GetStoryLevel(1)->State, eStoryLevelState::available);
  EXPECT_EQ(Stored(0), 0) << "the first level is available in memory only";
  EXPECT_EQ(story->GetLastLevelAvailable(), 1);

  story->SetLevel(1);
  story->SetLevelStateFinished();
  EXPECT_EQ(Stored(0), static_cast<int>(eStoryLevelState::finished));
  EXPECT_EQ(Stored(1), static_cast<int>(eStoryLevelState::available));
  EXPECT_EQ(Stored(2), 0);
  EXPECT_EQ(story->GetStoryLevel(2)->State, eStoryLevelState::available);
  EXPECT_EQ(story->GetLastLevelAvailable(), 2);
  // Finishing does not move the selection by itself: in the next test the finished level is still
  // current right afterwards. Here GetLastLevelAvailable has run in between, so keep it ahead of
  // this check.
  EXPECT_EQ(story->GetStoryLevel().Level, 2) << "the last available level is now current";
  EXPECT_EQ(story->GetProgress(), 33);
}

// A finished level pays 10 % of its authored reward, computed once however
// often the progress is rebuilt: a second Init, or a restore that rewrites
// the preferences and runs Init on a story of a new app start.
TEST_F(StoryModeTest, FinishedLevelPaysATenthAcrossRebuilds) {
  StoryMode* story = MakeStory(2);
  story->SetLevel(1);
  EXPECT_EQ(story->GetStoryLevel().Reward, 500);
  story->SetLevelStateFinished();
  EXPECT_EQ(story->GetStoryLevel().Reward, 50);
  // Applying the tenth to the already reduced value would turn 50 into 5 on the first of these
  // calls.
  story->Init();
  story->Init();
  EXPECT_EQ(story->GetStoryLevel(1)->Reward, 50);

  StoryMode* restarted = MakeStory(2);
  EXPECT_EQ(restarted->GetStoryLevel(1)->Reward, 50);
  Store(1, eStoryLevelState::finished);  // the restore brings level 2 finished
  restarted->Init();
  EXPECT_EQ(restarted->GetStoryLevel(1)->Reward, 50);
  EXPECT_EQ(restarted->GetStoryLevel(2)->Reward, 60);
  // The full 600 must come back, so Init has to work from the authored reward and not from the 60
  // it computed before.
  Store(1, eStoryLevelState::available);  // and a later restore takes it back
  restarted->Init();
  EXPECT_EQ(restarted->GetStoryLevel(2)->Reward, 600);
}

TEST_F(StoryModeTest, FinishingTheLastOrAFinishedLevelChangesNothing) {
  Store(0, eStoryLevelState::finished);
  Store(1, eStoryLevelState::available);
  StoryMode* story = MakeStory(2);

  story->SetLevel(2);
  story->SetLevelStateFinished();
  EXPECT_EQ(Stored(1), static_cast<int>(eStoryLevelState::finished));
  EXPECT_EQ(story->GetStoryLevel().Reward, 60);
  // Both levels are finished and none is available any more, yet the answer is the last level
  // rather than 0.
  EXPECT_EQ(story->GetLastLevelAvailable(), 2) << "no next level";

  story->SetLevel(1);
  story->SetLevelStateFinished();
  EXPECT_EQ(story->GetStoryLevel().Reward, 50) << "not reduced again";
  EXPECT_EQ(Stored(0), static_cast<int>(eStoryLevelState::finished));
  EXPECT_EQ(story->GetProgress(), 100);
}

TEST_F(StoryModeTest, LookupsProgressAndTheLaterAvailableLevel) {
  // After a restore two levels may be available: the later one counts.
  Store(0, eStoryLevelState::finished);
  Store(1, eStoryLevelState::available);
  Store(2, eStoryLevelState::finished);
  Store(3, eStoryLevelState::available);
  Store(4, eStoryLevelState::finished);
  StoryMode* story = MakeStory(7);
  // Levels 2 and 4 are available; the finished level 5 behind them does not count.
  EXPECT_EQ(story->GetLastLevelAvailable(), 4);
  EXPECT_EQ(story->GetProgress(), 42) << "3 of 7";

  story->SetLevel(99);
  EXPECT_EQ(story->GetStoryLevel().Level, 4) << "an unknown number changes nothing";
  EXPECT_FALSE(story->GetStoryLevel(99).has_value());
  EXPECT_FALSE(story->GetStoryLevel(0).has_value());
  // Steps by number, not to the next unfinished level: level 5 is already finished and still
  // becomes current.
  story->SetNextLevel();
  EXPECT_EQ(story->GetStoryLevel().Level, 5);
  story->SetLevel(7);
  story->SetNextLevel();
  EXPECT_EQ(story->GetStoryLevel().Level, 7) << "no level after the last";
}

TEST_F(StoryModeTest, EmptyListAnswersANeutralLevelAndLogsOnce) {
  // Capturing starts before MakeStory because Init first meets the empty list in the frame run
  // there. The single entry has to cover that Init, the queries and the second Init.
  engine::LogCapture log;
  StoryMode* story = MakeStory(0);
  const StoryModeLevel level = story->GetStoryLevel();
  EXPECT_EQ(level.Level, 0);
  EXPECT_EQ(level.Reward, 0);
  EXPECT_EQ(story->GetProgress(), 0);
  EXPECT_EQ(story->GetLastLevelAvailable(), 0);
  story->SetLevelStateFinished();
  story->Init();
  EXPECT_EQ(log.count("the level list is empty"), 1);
}

TEST_F(StoryModeTest, RowsNoRaceCanBeSetUpFromAreRefused) {
  struct Case {
    const char* name;
    void (*spoil)(StoryModeLevel&);
  };
  const Case cases[] = {
      {"road type 26", [](StoryModeLevel& l) { l.RoadType = static_cast<eRoadType>(26); }},
      {"road type -1", [](StoryModeLevel& l) { l.RoadType = static_cast<eRoadType>(-1); }},
      {"weather 4", [](StoryModeLevel& l) { l.Weather = static_cast<eWeather>(4); }},
      {"weather -1", [](StoryModeLevel& l) { l.Weather = static_cast<eWeather>(-1); }},
      {"distance 0", [](StoryModeLevel& l) { l.Distance = 0; }},
      {"time -5", [](StoryModeLevel& l) { l.Time = -5; }},
      {"race without opponents", [](StoryModeLevel& l) { l.GameMode = eGameMode::Race; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<StoryModeLevel> levels = Levels(3);
    // The row passes before it is spoiled, so the fault found next can come only from the changed
    // field.
    EXPECT_EQ(StoryMode::LevelFault(levels[1]), "");
    c.spoil(levels[1]);
    EXPECT_NE(StoryMode::LevelFault(levels[1]), "");

    engine::LogCapture log;
    auto* story = GameObject::Create("StoryMode")->AddComponent<StoryMode>();
    story->SetLevels(levels);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "level row 2 refused"));
    // No frame is run: SetLevels itself drops the row. This has to be an ASSERT, since the next
    // line dereferences an optional that is empty if level 2 is missing.
    ASSERT_EQ(story->GetLevelsCount(), 2);
    EXPECT_EQ(story->GetStoryLevel(2)->Reward, 700) << "the rows after it move up";
  }
}

TEST_F(StoryModeTest, AuthoredLevelsAreAllPlayable) {
  const std::vector<StoryModeLevel> levels = content::StoryLevels();
  ASSERT_EQ(levels.size(), 15u);
  for (size_t i = 0; i < levels.size(); ++i) EXPECT_EQ(StoryMode::LevelFault(levels[i]), "") << "level " << i + 1;
}

}  // namespace

namespace {

class StoryRootTest : public storetest::StoreFixture {};

// The first scene's persistent root carries the authored story, and it
// stays found in the scenes that follow.
TEST_F(StoryRootTest, PersistentRootCarriesTheAuthoredStory) {
  ASSERT_TRUE(world().loadSceneNow("SceneInit", engine::LoadSceneMode::Single));
  Main* root = Main::Instance();
  ASSERT_NE(root, nullptr);
  StoryMode* story = root->StoryMode();
  ASSERT_NE(story, nullptr);
  // SetLevels drops faulty rows, so equal counts also mean that no authored row was refused.
  EXPECT_EQ(story->GetLevelsCount(), static_cast<int>(content::StoryLevels().size()));
  EXPECT_EQ(story->transform()->parent(), root->transform());
  ASSERT_TRUE(world().loadSceneNow("SceneMenu", engine::LoadSceneMode::Single));
  // Comparing with the earlier pointer shows that the same object survived the scene change; a
  // rebuilt story would also be non-null.
  EXPECT_EQ(Main::Instance()->StoryMode(), story);
}

}  // namespace
