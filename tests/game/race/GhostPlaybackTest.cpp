// Recording a run and playing one back, on an idle race controller whose
// clock and finish the tests set.
#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/race/Game.h"
#include "game/race/GhostBikeController.h"
#include "game/race/GhostBikeRecorder.h"
#include "tests/game/core/ConfigurationFixture.h"
#include "tests/support/GameTestAccess.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kFrame = 1.0f / 60.0f;

class GhostPlaybackTest : public configtest::ConfigurationFixture {
 protected:
  GhostPlaybackTest() : game(GameTestAccess::MakeIdle()) {}

  // A longer dt makes one slow frame, which the recorder test uses to step past a whole sampling
  // interval at once.
  void Frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) world().Frame(dt);
  }

  // A bike object the recorder can sample: a body and a place.
  GameObject* Bike(const Vector3& at) {
    GameObject* bike = GameObject::Create("Bike");
    bike->transform()->setPosition(at);
    auto* body = bike->AddComponent<engine::Rigidbody>();
    body->setIsKinematic(true);
    return bike;
  }

  // Height stays 0 and the velocity is a fixed 10 m/s along z, which matches the spacing that
  // Straight gives its samples.
  static sGhostState At(float x, float z, float t) {
    sGhostState s;
    s.position = Vector3(x, 0.0f, z);
    s.velocity = Vector3(0.0f, 0.0f, 10.0f);
    s.time = t;
    return s;
  }

  // A ghost that rides 10 m a second from z 50, one sample a second.
  static GhostBike Straight(int samples = 5) {
    GhostBike ghost;
    // Sample i lies at z = 50 + 10 * i at time i, so the default five samples run from z 50 at 0 s
    // to z 90 at 4 s.
    for (int i = 0; i < samples; ++i) ghost.States().push_back(At(0.0f, 50.0f + 10.0f * static_cast<float>(i), static_cast<float>(i)));
    return ghost;
  }

  // The default spawn is the first sample of Straight, so playback starts without an offset; the
  // start blend test passes another place to get one.
  GhostBikeController* Play(const GhostBike& ghost, const Vector3& spawn = Vector3(0.0f, 0.0f, 50.0f)) {
    GameObject* bike = Bike(spawn);
    auto* playback = bike->AddComponent<GhostBikeController>();
    playback->SetGhostBike(ghost);
    return playback;
  }

  Game* game;
};

TEST_F(GhostPlaybackTest, RecorderSamplesEveryQuarterSecondFromTheGrid) {
  GameObject* bike = Bike({-1.25f, 0.0f, 46.0f});
  auto* recorder = bike->AddComponent<GhostBikeRecorder>();
  recorder->SetRecord(bike, 7);
  // SetRecord takes the first sample at once, before any frame has run, so a recording begins with
  // the bike's place on the grid at time 0.
  ASSERT_EQ(recorder->Ghost().States().size(), 1u);
  EXPECT_EQ(recorder->Ghost().States()[0].time, 0.0f);
  EXPECT_FLOAT_EQ(recorder->Ghost().States()[0].position.x, -1.25f);
  EXPECT_FLOAT_EQ(recorder->Ghost().States()[0].position.z, 46.0f);
  EXPECT_EQ(recorder->Ghost().TrafficSeed(), 7);

  // A quarter second of frame time or a little more apart, on frame
  // boundaries: one second of 1/60 s frames gives three or four more.
  Frames(60);
  // The sample from SetRecord counts as well: one plus three or four later ones gives 4 to 5.
  EXPECT_GE(recorder->Ghost().States().size(), 4u);
  EXPECT_LE(recorder->Ghost().States().size(), 5u);
  // A frame of 0.4 s gives one sample, not two.
  const size_t before = recorder->Ghost().States().size();
  Frames(1, 0.4f);
  EXPECT_EQ(recorder->Ghost().States().size(), before + 1);
}

TEST_F(GhostPlaybackTest, RecorderDeliversAboutASecondPastTheLineOnlyOnAWin) {
  struct Case {
    const char* name;
    bool started;
    bool won;
    bool delivered;
  };
  // The third case sets the win flag without SetRecord, so a win alone must not deliver a ghost.
  const Case cases[] = {{"won", true, true, true}, {"lost", true, false, false}, {"never started", false, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* bike = Bike({0.0f, 0.0f, 46.0f});
    auto* recorder = bike->AddComponent<GhostBikeRecorder>();
    if (c.started) recorder->SetRecord(bike, 3);
    GameTestAccess::SetTimer(*game, 0.0f);
    // The idle controller does not move its clock, so each pass steps it by hand before the frame;
    // 600 steps of 1/60 s bring it to about 10 s, the finish time set below.
    for (int i = 0; i < 600; ++i) {
      GameTestAccess::SetTimer(*game, game->Timer() + kFrame);
      Frames(1);
    }
    GameTestAccess::SetFinished(*game, 10.0f, c.won);
    std::optional<GhostBike> delivered;
    recorder->FinishRecord([&delivered](const GhostBike& ghost) { delivered = ghost; });
    // 90 more frames are 1.5 s, enough for the recorder to go on past the line for about a second
    // and then hand over the ghost.
    for (int i = 0; i < 90; ++i) {
      GameTestAccess::SetTimer(*game, game->Timer() + kFrame);
      Frames(1);
    }
    EXPECT_EQ(delivered.has_value(), c.delivered);
    if (delivered) {
      // The ghost's own time is the finish time of 10 s, while its samples go on to about 11 s, so
      // a playback still has somewhere to ride after the line.
      EXPECT_FLOAT_EQ(delivered->Time(), 10.0f);
      EXPECT_GT(delivered->States().back().time, 10.9f);
      EXPECT_LT(delivered->States().back().time, 11.1f);
      EXPECT_TRUE(delivered->IsPlayable());
    }
    // Checked only for started recordings: whether won or lost, the recorder must have stopped by
    // now.
    EXPECT_FALSE(recorder->Active() && c.started);
  }
}

TEST_F(GhostPlaybackTest, PlaybackFollowsTheSamplesAndRestsAfterTheLast) {
  GhostBikeController* playback = Play(Straight());
  struct Case {
    float t;
    float z;
    int index;
  };
  // At a sample's time the pair starts at that sample; past the last the
  // bike rests at it.
  const Case cases[] = {{0.0f, 50.0f, 0}, {1.5f, 65.0f, 1}, {2.0f, 70.0f, 2}, {3.99f, 89.9f, 3}, {4.0f, 90.0f, 3},
                        {30.0f, 90.0f, 3}};
  // One playback serves all cases, with the clock set rather than run. At 1.5 s the pair is
  // samples 1 and 2, halfway between z 60 and z 70, which gives 65. At 4 s the pair is still 3 and
  // 4, taken at its end, so the index stays 3 there and at 30 s.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    GameTestAccess::SetTimer(*game, c.t);
    Frames(1);
    EXPECT_NEAR(playback->transform()->position().z, c.z, 1e-3f);
    EXPECT_EQ(playback->LastIndex(), c.index);
    EXPECT_FALSE(playback->gameObject()->destroyed());
  }
}

TEST_F(GhostPlaybackTest, GhostFadesByDistanceToThePlayerButNotInStoryRaces) {
  GameObject* player = Bike({0.0f, 0.0f, 50.0f});
  GameTestAccess::SetPlayerBike(*game, player);
  GhostBike still;
  // Two samples at one place, 1000 s apart, hold the ghost at z 50, so only the player's position
  // changes the distance.
  still.States({At(0.0f, 50.0f, 0.0f), At(0.0f, 50.0f, 1000.0f)});
  GhostBikeController* playback = Play(still);
  auto* collider = playback->gameObject()->AddComponent<engine::BoxCollider>();
  struct Case {
    float playerZ;
    float alpha;
  };
  // The fade depends on the side as well as the distance. With the ghost at z 50, a player 4 m
  // behind it sees 0.4 and one 4 m ahead of it 0.6; level with it gives the low of 0.2, and 30 m
  // either way is fully opaque.
  const Case cases[] = {{46.0f, 0.4f}, {54.0f, 0.6f}, {50.0f, 0.2f}, {20.0f, 1.0f}, {80.0f, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.playerZ);
    player->transform()->setPosition({0.0f, 0.0f, c.playerZ});
    Frames(1);
    EXPECT_NEAR(playback->Transparency(), c.alpha, 1e-4f);
  }

  // A story ghost stays opaque (and keeps its collider).
  GameTestAccess::SetStoryMode(*game, true);
  GhostBikeController* story = Play(still);
  // Level with the ghost is where the cases above gave 0.2, so an alpha of 1 here can come only
  // from story mode.
  player->transform()->setPosition({0.0f, 0.0f, 50.0f});
  Frames(2);
  EXPECT_FLOAT_EQ(story->Transparency(), 1.0f);
  EXPECT_TRUE(collider->enabled());
}

TEST_F(GhostPlaybackTest, StartBlendShrinksTheGridOffsetOverItsSeconds) {
  // Spawned 1.25 m to the side of the recorded start; the clock stands.
  GhostBikeController* playback = Play(Straight(), Vector3(1.25f, 0.0f, 50.0f));
  // The offset shrinks evenly over 5 s of frame time, not race time: the clock is held at 0, yet
  // after 2.5 s half of 1.25 m, 0.625 m, is left.
  playback->SetInitialDisplacement(5.0f);
  GameTestAccess::SetTimer(*game, 0.0f);
  Frames(150);  // 2.5 s
  EXPECT_NEAR(playback->transform()->position().x, 0.625f, 0.01f);
  Frames(150);
  EXPECT_NEAR(playback->transform()->position().x, 0.0f, 1e-5f);
  // A further second past the end of the blend must leave the bike on the recorded line, with no
  // overshoot to the other side.
  Frames(60);
  EXPECT_NEAR(playback->transform()->position().x, 0.0f, 1e-5f);
}

// Playback needs a pair of samples with time between them, so no sample, one sample and two with
// equal times are all refused; moving the second to 0.25 s is enough.
TEST(GhostBikeTest, OnlyRisingSampleTimesArePlayable) {
  GhostBike ghost;
  EXPECT_FALSE(ghost.IsPlayable());
  sGhostState s;
  ghost.States().push_back(s);
  EXPECT_FALSE(ghost.IsPlayable());
  ghost.States().push_back(s);  // the same time twice
  EXPECT_FALSE(ghost.IsPlayable());
  ghost.States().back().time = 0.25f;
  EXPECT_TRUE(ghost.IsPlayable());
}

}  // namespace
