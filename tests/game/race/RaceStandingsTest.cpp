// The live standings of a training race (the player and the computer bike)
// as the bikes move along the road and over the line.
#include "tests/game/race/RaceFixture.h"

namespace racetest {
namespace {

class RaceStandingsTest : public RaceFixture {
 protected:
  static const BikeRaceInfo& Row(bool player) {
    for (const BikeRaceInfo& row : Game::Instance()->GetBikeRaceInfo())
      if (row.IsPlayer == player) return row;
    static BikeRaceInfo none;
    return none;
  }
};

TEST_F(RaceStandingsTest, RowsRankByFinishThenBySampledZ) {
  enum class Act { PlayerAhead, Level, SameFrame, OpponentEarlier };
  struct Case {
    const char* name;
    Act act;
    int player;
    int opponent;
  };
  const Case cases[] = {
      {"unfinished bikes rank by z", Act::PlayerAhead, 1, 2},
      {"equal z share a place", Act::Level, 1, 1},
      {"same-frame finishers rank by z", Act::SameFrame, 2, 1},
      {"an earlier finisher stays ahead of a later one", Act::OpponentEarlier, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game* game = StartAndPlay(kTraining);
    ASSERT_NE(game, nullptr);
    StopOpponent();
    Hold(Player());  // both bikes go only where the case puts them
    world().RunFrames(10);
    const float line = game->Checkpoint()->Position();
    switch (c.act) {
      case Act::PlayerAhead:
        MoveTo(Player(), 300.0f);
        MoveTo(Opponent(), 250.0f);
        break;
      case Act::Level:
        MoveTo(Player(), 300.0f);
        MoveTo(Opponent(), 300.0f);
        break;
      case Act::SameFrame:
        MoveTo(Player(), line + 1.0f);
        MoveTo(Opponent(), line + 4.0f);
        break;
      case Act::OpponentEarlier:
        MoveTo(Opponent(), line + 1.0f);
        world().RunFrames(30);
        // Still behind the line, the player ranks below the finisher.
        MoveTo(Player(), line - 1.0f);
        world().RunFrames(1);
        EXPECT_EQ(Row(true).Position, 2);
        MoveTo(Player(), line + 50.0f);
        break;
    }
    world().RunFrames(1);
    EXPECT_EQ(Row(true).Position, c.player);
    EXPECT_EQ(Row(false).Position, c.opponent);
    // Finished rows keep their z and time.
    const BikeRaceInfo before = Row(true);
    MoveTo(Player(), line + 500.0f);
    world().RunFrames(1);
    if (before.Finish) {
      EXPECT_FLOAT_EQ(Row(true).ZPosition, before.ZPosition);
      EXPECT_FLOAT_EQ(Row(true).Time, before.Time);
    }
  }
}

// The standings finish a bike on the line truncated to whole metres, with
// greater or equal.
TEST_F(RaceStandingsTest, TheTruncatedLineItselfCountsAsFinished) {
  Game* game = StartAndPlay(kTraining);
  ASSERT_NE(game, nullptr);
  auto* standings = engine::FindObjectOfType<BikeRaceInfoController>();
  standings->Init(3055.7f);
  MoveTo(Player(), 3054.9f);
  world().RunFrames(1);
  EXPECT_FALSE(Row(true).Finish);
  MoveTo(Player(), 3055.0f);
  world().RunFrames(1);
  EXPECT_TRUE(Row(true).Finish);
  EXPECT_EQ(Row(true).Position, 1);
  // The race itself needs a z beyond its line.
  EXPECT_FALSE(game->getFinishRace());

  EXPECT_EQ(Row(true).PlayerName, config().GetPlayerName());
  EXPECT_TRUE(Row(false).PlayerName.empty());
  standings->Disable();
  EXPECT_TRUE(standings->GetBikeRaceInfo().empty());
}

}  // namespace
}  // namespace racetest
