// The road chain: both successor tables at the edges of their draws, the
// count rules, and the order of the draws a seeded race depends on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/world/RoadChain.h"
#include "game/world/RoadSpawner.h"
#include "tests/game/world/RaceFixture.h"

namespace {

using T = eRoadType;
using Rule = RoadCount::Rule;

// The tables need no world; the last test rides the spawner.
class RoadChainTest : public testsupport::RaceFixture {};

// Checks the draws on both sides of a boundary, where an off-by-one in a table would show. In free
// play campo splits at 33 and 66, so 32 still gives campo_bosque, 33 and 65 give campo_ciudad, and
// 66 gives tokio_bridgeA1.
TEST_F(RoadChainTest, SuccessorsAtTheEdgesOfTheDraw) {
  struct Case {
    const RoadChainTable* table;
    T current;
    // The transition draw, from 0 to 99, as CheckSteps replays it with Range(0, 100).
    int a;
    T next;
    Rule rule;
    // For a drawn count max is exclusive: 8 and 16 mean a run of 8 to 15 modules. A fixed count
    // takes min.
    int min, max;
  };
  const RoadChainTable* free = &kFreePlayRoadChain;
  const RoadChainTable* story = &kStoryRoadChain;
  const Case cases[] = {
      {free, T::campo, 0, T::campo_bosque, Rule::fixed, 1, 1},
      {free, T::campo, 32, T::campo_bosque, Rule::fixed, 1, 1},
      {free, T::campo, 33, T::campo_ciudad, Rule::fixed, 1, 1},
      {free, T::campo, 65, T::campo_ciudad, Rule::fixed, 1, 1},
      {free, T::campo, 66, T::tokio_bridgeA1, Rule::fixed, 1, 1},
      {free, T::campo, 99, T::tokio_bridgeA1, Rule::fixed, 1, 1},
      {free, T::ciudad, 35, T::ciudad_campo, Rule::fixed, 1, 1},
      {free, T::ciudad, 36, T::ciudad_bosque, Rule::fixed, 1, 1},
      {free, T::ciudad, 70, T::ciudad_bosque, Rule::fixed, 1, 1},
      {free, T::ciudad, 71, T::canyon_tunnelA, Rule::fixed, 1, 1},
      {free, T::tokio, 29, T::tokio_garden, Rule::drawn, 1, 4},
      {free, T::tokio, 30, T::tokio_bridgeA1, Rule::fixed, 1, 1},
      {free, T::tokio, 50, T::tokio_bridgeA1, Rule::fixed, 1, 1},
      {free, T::tokio, 51, T::tokio, Rule::drawn, 5, 10},
      {free, T::canyon_bridgeA2, 30, T::canyon_wallsA1, Rule::drawn, 1, 4},
      {free, T::canyon_bridgeA2, 31, T::canyon, Rule::drawn, 1, 6},
      {free, T::canyon_tunnel, 65, T::ciudad, Rule::drawn, 8, 16},
      {story, T::canyon_tunnel, 65, T::canyon_tunnelB, Rule::drawn, 4, 8},
      {free, T::bosque_campo, 50, T::campo, Rule::drawn, 8, 20},
      {free, T::tokio_bridgeA2, 0, T::tokio, Rule::fixed, 1, 1},
      {free, T::canyon_wallsB, 99, T::canyon_wallsB, Rule::unchanged, 0, 0},
      {story, T::canyon_wallsB, 0, T::canyon_wallsB, Rule::unchanged, 0, 0},
      {story, T::ciudad, 0, T::ciudad, Rule::drawn, 8, 16},
      {story, T::ciudad, 99, T::ciudad, Rule::drawn, 8, 16},
      {story, T::campo_ciudad, 40, T::campo_ciudad, Rule::unchanged, 0, 0},
      {story, T::tokio, 20, T::tokio_bridgeA1, Rule::fixed, 1, 1},
      {story, T::tokio, 21, T::tokio_garden, Rule::drawn, 1, 5},
      {story, T::tokio_garden, 10, T::tokio, Rule::drawn, 5, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.table == free ? "free " : "story ") + std::string(ToString(c.current)) +
                 " a=" + std::to_string(c.a));
    const RoadSuccessor* s = FindRoadSuccessor(*c.table, c.current, c.a);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->next, c.next);
    EXPECT_EQ(s->count.rule, c.rule);
    // Rows with the unchanged rule carry 0, 0 as filler, because the old length stays in force and
    // the bounds have no say.
    if (c.rule != Rule::unchanged) {
      EXPECT_EQ(s->count.min, c.min);
      EXPECT_EQ(s->count.max, c.max);
    }
  }
  // The type count is one past the last kind, so the lookup has to return null for it and not a
  // neighbouring row.
  EXPECT_EQ(FindRoadSuccessor(kFreePlayRoadChain, static_cast<T>(kRoadTypeCount), 0), nullptr);
}

// Replays the step with a second generator of the same seed: a transition
// draws a (even where every a leads the same way), then the count where the
// successor draws one; the run then lasts exactly that many modules.
void CheckSteps(const RoadChainTable& table, RoadChainState state, uint32_t seed, int steps,
                std::vector<RoadChainState>* seen = nullptr) {
  // Both generators start equal. The replay draws just what the rules call for, so any extra,
  // missing or reordered draw in the step pulls them apart.
  engine::RandomGenerator random(seed), replay(seed);
  // Modules of the run so far. A start of {campo, 0, 2} steps to count 1, then 2, and the third
  // step is the first transition.
  int runLength = state.count;
  for (int i = 0; i < steps; ++i) {
    const RoadChainState before = state;
    StepRoadChain(table, state, random);
    // Inside a run the step only counts up and must not touch the generator, so the replay draws
    // nothing here either.
    if (before.count != before.maxCount) {
      EXPECT_EQ(state.type, before.type);
      EXPECT_EQ(state.count, before.count + 1);
      ++runLength;
      continue;
    }
    EXPECT_EQ(runLength, before.maxCount) << "a run of " << ToString(before.type);
    // This draw is made at each transition, even for a kind with one possible successor. Skipping
    // it there would shift the rest of a seeded road.
    const RoadSuccessor* s = FindRoadSuccessor(table, before.type, replay.Range(0, 100));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(state.type, s->next);
    EXPECT_EQ(state.count, 1);
    switch (s->count.rule) {
      case Rule::fixed:
        EXPECT_EQ(state.maxCount, s->count.min);
        break;
      case Rule::drawn:
        // Drawn after a and from the same generator. The other two rules draw no number.
        EXPECT_EQ(state.maxCount, replay.Range(s->count.min, s->count.max));
        break;
      case Rule::unchanged:
        EXPECT_EQ(state.maxCount, before.maxCount);
        break;
    }
    // The transition already placed the first module of the new run, so counting restarts at 1 and
    // not 0.
    runLength = 1;
    if (seen) seen->push_back(state);
  }
  // Catches surplus draws after the last compared value, which the checks in the loop could miss.
  EXPECT_EQ(random.state().s0, replay.state().s0) << "the step drew more than the replay";
}

// Several seeds and starting kinds take the walk through different parts of the tables. The
// starting count of 0 with a maximum of 2 also covers a run from its very beginning.
TEST_F(RoadChainTest, TransitionsDrawTheSuccessorThenItsCount) {
  for (uint32_t seed : {1u, 77u, 4242u}) {
    CheckSteps(kFreePlayRoadChain, {T::campo, 0, 2}, seed, 400);
    CheckSteps(kStoryRoadChain, {T::canyon, 0, 2}, seed, 400);
    CheckSteps(kStoryRoadChain, {T::tokio, 0, 2}, seed, 400);
  }
}

TEST_F(RoadChainTest, StoryCityStaysCityWithANewLengthEachRun) {
  std::vector<RoadChainState> runs;
  // The first run of 2 is not recorded, since seen receives states after a transition. With runs
  // of at most 15, 300 steps give at least 20 entries, well above the 10 asked for below.
  CheckSteps(kStoryRoadChain, {T::ciudad, 0, 2}, 9u, 300, &runs);
  ASSERT_GT(runs.size(), 10u);
  bool lengthsDiffer = false;
  for (const RoadChainState& run : runs) {
    EXPECT_EQ(run.type, T::ciudad);
    EXPECT_GE(run.maxCount, 8);
    EXPECT_LT(run.maxCount, 16);
    lengthsDiffer |= run.maxCount != runs.front().maxCount;
  }
  EXPECT_TRUE(lengthsDiffer);
}

// The unchanged rule keeps the maximum of 2 while the count goes 1, 2, 1, 2, so the kind follows
// itself without end once a chain starts in it.
TEST_F(RoadChainTest, WallsBRepeatsInBothTables) {
  for (const RoadChainTable* table : {&kFreePlayRoadChain, &kStoryRoadChain}) {
    RoadChainState state{T::canyon_wallsB, 0, 2};
    engine::RandomGenerator random(5);
    for (int i = 0; i < 50; ++i) {
      StepRoadChain(*table, state, random);
      EXPECT_EQ(state.type, T::canyon_wallsB);
      EXPECT_EQ(state.maxCount, 2);
    }
  }
}

// The spawner's full order of draws (the first type, then per module the
// transition, the count and the registry's template) as one seed's road.
TEST_F(RoadChainTest, OneSeedsFirstThirtyModules) {
  AddLightingRegistry();
  AddRoadRegistry();
  auto* spawner = engine::GameObject::Create("RoadSpawner")->AddComponent<RoadSpawner>();
  CarController* player = AddBike("Player", 0.0f);
  spawner->setPlayerBike(player->gameObject());
  SetMode(eGameMode::OneWay);

  // Seeded right before Init, so that nothing done while building the scene can shift the road's
  // draws.
  engine::Random::InitState(3);  // a seed whose first road is campo
  spawner->Init();
  // Two modules start the road and each of the 28 frames adds one, which gives the 30 names below.
  for (int i = 2; i < 30; ++i) {
    // The bike must be strictly past the back limit for a module to be placed, hence the extra
    // half metre.
    MoveTo(player, spawner->BackLimit() + 0.5f);
    world().RunFrames(1);
  }
  std::vector<std::string> types;
  for (const std::string& line : trace) types.push_back(line.substr(line.find("type=") + 5));
  // One changed draw alters the list from that point on. The chain rules can be read in it: the
  // opening campo run has 2 modules, and tokio_bridgeA2 is followed by a single tokio.
  const std::vector<std::string> golden = {
      "campo",          "campo",          "campo_bosque", "bosque",         "bosque",         "bosque",
      "bosque",         "bosque",         "bosque",       "bosque",         "bosque",         "bosque",
      "bosque",         "bosque",         "bosque",       "bosque",         "bosque",         "bosque",
      "tokio_bridgeA1", "tokio_bridgeA2", "tokio",        "tokio_bridgeA1", "tokio_bridgeA2", "tokio",
      "tokio_garden",   "tokio_garden",   "campo",        "campo",          "campo",          "tokio_bridgeA1",
  };
  EXPECT_EQ(types, golden);
  EXPECT_EQ(trace.front(), "road z=0 type=campo");
  EXPECT_EQ(trace[1], "road z=200 type=campo");
}

}  // namespace
