#pragma once
// Which kind of road module comes next. Each kind has one row of successors:
// a draw a = Range(0, 100) picks the first successor whose last draw is at
// least a, and that successor says how many modules its kind gets (a fixed
// count, a count drawn as Range(min, max), or the current count unchanged).
// Free play wanders between every landscape; story levels keep to the
// landscape of the level's road type.
//
// One step per placed module: while the current kind has modules left the
// counter just grows; once it reaches the maximum the draw a is made (also
// where every a leads to the same successor), then the count draw where the
// successor has one, and the counter restarts at 1. So a successor with
// count k yields exactly k modules.
#include <array>

#include "engine/core/Random.h"
#include "game/world/eRoadType.h"

struct RoadCount {
  enum class Rule { fixed, drawn, unchanged };
  Rule rule = Rule::fixed;
  int min = 1;  // fixed: the count; drawn: the lower end, included
  int max = 1;  // drawn: the upper end, excluded
};

struct RoadSuccessor {
  int lastDraw = 99;  // takes the draws after the previous successor's, up to this one
  eRoadType next = eRoadType::campo;
  RoadCount count;
};

inline constexpr int kMaxRoadSuccessors = 5;

// The successors of one kind, in ascending order of their draws; the last
// one used ends at 99.
struct RoadChainRow {
  eRoadType current = eRoadType::campo;
  std::array<RoadSuccessor, kMaxRoadSuccessors> successors{};
};

// One row per kind, in eRoadType order.
using RoadChainTable = std::array<RoadChainRow, kRoadTypeCount>;

extern const RoadChainTable kFreePlayRoadChain;
extern const RoadChainTable kStoryRoadChain;

// The successor of `current` for the draw `a` (0..99); none for a kind
// outside the table.
const RoadSuccessor* FindRoadSuccessor(const RoadChainTable& table, eRoadType current, int a);

// Where the chain stands: the kind of the module placed next, the modules of
// that kind placed so far and how many it gets.
struct RoadChainState {
  eRoadType type = eRoadType::campo;
  int count = 0;
  int maxCount = 2;
};

// Advances the chain by one module, drawing from `random`. A kind outside
// the table keeps itself and its count.
void StepRoadChain(const RoadChainTable& table, RoadChainState& state, engine::RandomGenerator& random);
