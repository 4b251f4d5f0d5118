// The checkpoint and finish line: where the lines stand, what counts as a
// crossing, the growing gap, the finish of a race and its opponents, and the
// events and trace lines of each counted crossing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "game/core/GameMessenger.h"
#include "game/world/Checkpoint.h"
#include "tests/game/world/RaceFixture.h"

namespace {

using engine::GameObject;
using engine::Ref;

class CheckpointTest : public testsupport::RaceFixture {
 protected:
  CheckpointTest() {
    GameObject* go = GameObject::Create("Checkpoint");
    checkpoint = go->AddComponent<Checkpoint>();
    // Each pair holds the address of a field and the name of its object, so one loop can create
    // the child and assign it. Only the start line begins active, which lets the tests see which
    // of the other two Init switches on.
    for (auto [line, name] :
         {std::pair{&checkpoint->_firstLine, "StartLine"}, std::pair{&checkpoint->_CheckpointLine, "CheckpointLine"},
          std::pair{&checkpoint->_FinishLine, "FinishLine"}}) {
      GameObject* object = GameObject::Create(name, go->transform());
      object->SetActive(line == &checkpoint->_firstLine);
      *line = object;
    }
    player = AddBike("Player", 0.0f);
    SetIngameActive(true);
    subs.Add(GameMessenger::AddListener(GameMessageType::checkpoint, [this] { events.push_back("checkpoint"); }));
    subs.Add(
        GameMessenger::AddListener(GameMessageType::nightcheckpoint, [this] { events.push_back("nightcheckpoint"); }));
  }

  // One jump and one frame, so each call gives the checkpoint a single look at the new position,
  // however far the bike moved.
  void Ride(float z) {
    MoveTo(player, z);
    world().RunFrames(1);
  }
  static float Z(const Ref<GameObject>& line) { return line->transform()->position().z; }

  Checkpoint* checkpoint = nullptr;
  CarController* player = nullptr;
  std::vector<std::string> events;
  engine::Subscriptions subs;
};

TEST_F(CheckpointTest, EndlessLineMovesOnByAGrowingGap) {
  SetMode(eGameMode::OneWay);
  checkpoint->Init(500, player, nullptr);
  EXPECT_EQ(Z(checkpoint->_firstLine), 55.0f);
  // The start line stands at 55 and the distance is counted from there: 55 + 500 = 555.
  EXPECT_EQ(checkpoint->Position(), 555.0f);
  EXPECT_TRUE(checkpoint->_CheckpointLine->activeSelf());
  EXPECT_FALSE(checkpoint->_FinishLine->activeSelf());

  struct Step {
    float z;
    int n;
    float lastPos, distance, line;
  };
  // Each counted crossing makes the gap half as long again and measures it from the line just
  // crossed: 500 * 1.5 = 750 and 555 + 750 = 1305, then 750 * 1.5 = 1125 and 1305 + 1125 = 2430.
  // The third row rides on without reaching a line and changes nothing.
  const Step steps[] = {
      {555.0f, 0, 0.0f, 500.0f, 555.0f},  // on the line is not past it
      {555.01f, 1, 555.0f, 750.0f, 1305.0f},
      {1000.0f, 1, 555.0f, 750.0f, 1305.0f},
      {1305.5f, 2, 1305.0f, 1125.0f, 2430.0f},
  };
  for (const Step& s : steps) {
    Ride(s.z);
    SCOPED_TRACE("bike at " + std::to_string(s.z));
    EXPECT_EQ(checkpoint->NCheckpoint(), s.n);
    EXPECT_EQ(checkpoint->LastPos(), s.lastPos);
    EXPECT_EQ(checkpoint->Distance(), s.distance);
    EXPECT_EQ(checkpoint->Position(), s.line);
  }
  EXPECT_EQ(events, (std::vector<std::string>{"checkpoint", "checkpoint"}));
}

TEST_F(CheckpointTest, RaceFinishStaysPutAndCountsOnce) {
  SetMode(eGameMode::Race);
  SetTimer(0.0f);  // a finish the race controller does not take
  const std::vector<Ref<CarController>> opponents;
  checkpoint->Init(3000, player, &opponents);
  EXPECT_EQ(checkpoint->Position(), 3055.0f);
  EXPECT_TRUE(checkpoint->_FinishLine->activeSelf());
  EXPECT_FALSE(checkpoint->_CheckpointLine->activeSelf());

  // The timer differs between the first ride past the line and the later ones, so the single trace
  // line also shows which frame was counted.
  SetTimer(151.32f);
  Ride(3055.5f);
  SetTimer(151.5f);
  Ride(3060.0f);
  Ride(3070.0f);
  EXPECT_EQ(checkpoint->NCheckpoint(), 1);
  EXPECT_EQ(checkpoint->Position(), 3055.0f);
  // In a race the line does not move on, so the last position and the distance keep their values
  // from Init, unlike in the endless mode.
  EXPECT_EQ(checkpoint->LastPos(), 0.0f);
  EXPECT_EQ(checkpoint->Distance(), 3000.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"checkpoint"}));
  EXPECT_EQ(trace, (std::vector<std::string>{"checkpoint n=1 z=3055 t=151.32"}));

  // A new race counts its finish again.
  Ride(0.0f);
  // The bike went back to 0 first; still standing at 3070, it would be past the new finish at
  // once. Init starts the count again, so it reads 1, while `events` is never cleared and reaches
  // 2.
  checkpoint->Init(3000, player, &opponents);
  Ride(3056.0f);
  EXPECT_EQ(checkpoint->NCheckpoint(), 1);
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(CheckpointTest, OpponentsPastTheLineAreSeenOnlyWhenThePlayerCrosses) {
  SetMode(eGameMode::Race);
  struct Case {
    const char* name;
    float first, second;
    bool finished;
  };
  // The finish is at 3055 and an opponent has to be beyond it, as the player does: exactly 3055 is
  // not past. One opponent past the line is enough, wherever it is in the list.
  const Case cases[] = {
      {"second past", 3000.0f, 3060.0f, true},
      {"both past", 3058.0f, 3060.0f, true},
      {"none past", 3000.0f, 3055.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CarController* first = AddBike("First", c.first, true);
    CarController* second = AddBike("Second", c.second, true);
    // The list is handed over by address and is needed again when the player crosses, so it has to
    // live through all the rides of the round.
    const std::vector<Ref<CarController>> opponents = {first, second};
    // The last round left the player beyond the finish, so the bike goes back before Init sets up
    // a new race.
    Ride(0.0f);
    checkpoint->Init(3000, player, &opponents);
    // The player is still short of the line here, while in two of the cases an opponent is already
    // past it.
    Ride(3000.0f);
    EXPECT_FALSE(checkpoint->OpponentFinished()) << "before the player crosses";
    EXPECT_EQ(checkpoint->NCheckpoint(), 0);
    Ride(3056.0f);
    EXPECT_EQ(checkpoint->OpponentFinished(), c.finished);
    // Opponents that cross later change nothing.
    MoveTo(first, 4000.0f);
    Ride(3057.0f);
    EXPECT_EQ(checkpoint->OpponentFinished(), c.finished);
    engine::DestroyImmediate(first->gameObject());
    engine::DestroyImmediate(second->gameObject());
  }
}

TEST_F(CheckpointTest, NightCrossingsSendBothEvents) {
  SetMode(eGameMode::OneWay);
  SetNight(true);
  checkpoint->Init(500, player, nullptr);
  Ride(556.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"checkpoint", "nightcheckpoint"}));
}

TEST_F(CheckpointTest, NothingCountsWhileTheRaceIsNotRunning) {
  SetMode(eGameMode::OneWay);
  struct Case {
    const char* name;
    bool active, playerFinished, gameFinished;
  };
  // Each row breaks a single condition and leaves the other two as they are in a running race, so
  // each one must be enough to stop the count.
  const Case cases[] = {
      {"not running", false, false, false},
      {"player finished", true, true, false},
      {"run over", true, false, true},
  };
  // Before Init nothing counts either.
  Ride(600.0f);
  EXPECT_EQ(checkpoint->NCheckpoint(), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetIngameActive(c.active);
    SetPlayerFinished(c.playerFinished);
    SetGameFinished(c.gameFinished);
    Ride(0.0f);
    checkpoint->Init(500, player, nullptr);
    // 600 is well past the line at 555, so only the broken condition can keep the count at 0.
    Ride(600.0f);
    EXPECT_EQ(checkpoint->NCheckpoint(), 0);
    EXPECT_EQ(checkpoint->Position(), 555.0f);
  }
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(trace.empty());
}

TEST_F(CheckpointTest, WithoutItsLineThePositionIsItsOwn) {
  SetMode(eGameMode::Race);
  // With no finish line to stand for it, the position comes from the checkpoint's own transform,
  // and even a ride far past 3055 counts nothing.
  checkpoint->_FinishLine = nullptr;
  checkpoint->transform()->setPosition({0.0f, 0.0f, 7.0f});
  checkpoint->Init(3000, player, nullptr);
  EXPECT_EQ(checkpoint->Position(), 7.0f);
  Ride(4000.0f);
  EXPECT_EQ(checkpoint->NCheckpoint(), 0);
}

}  // namespace
