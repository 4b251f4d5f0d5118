/*
 * Holds the two successor tables of the road chain and the code that walks them. WellFormed checks
 * both tables at compile time, so a lookup can index a row directly by kind and count on a match
 * for draws up to 99. StepRoadChain counts modules of the current kind and, once the count is used
 * up, asks FindRoadSuccessor for the next kind and its count.
 */
#include "game/world/RoadChain.h"

namespace {

using T = eRoadType;

constexpr RoadCount One{RoadCount::Rule::fixed, 1, 1};
// The zeros are placeholders: StepRoadChain reads neither under this rule.
constexpr RoadCount Unchanged{RoadCount::Rule::unchanged, 0, 0};
// The upper end is excluded, so Draw(8, 20) gives 8 to 19 modules and Draw(1, 4) gives 1 to 3.
constexpr RoadCount Draw(int min, int max) { return {RoadCount::Rule::drawn, min, max}; }

// A row whose every draw leads to the same successor.
constexpr RoadChainRow Always(T current, T next, RoadCount count) { return {current, {{{99, next, count}}}}; }

// clang-format off
constexpr RoadChainTable kFreePlay = {{
    {T::campo, {{{32, T::campo_bosque, One}, {65, T::campo_ciudad, One}, {99, T::tokio_bridgeA1, One}}}},
    {T::ciudad, {{{35, T::ciudad_campo, One}, {70, T::ciudad_bosque, One}, {99, T::canyon_tunnelA, One}}}},
    {T::bosque, {{{32, T::bosque_campo, One}, {65, T::bosque_ciudad, One}, {99, T::tokio_bridgeA1, One}}}},
    Always(T::bosque_campo, T::campo, Draw(8, 20)),
    Always(T::bosque_ciudad, T::ciudad, Draw(8, 16)),
    Always(T::campo_bosque, T::bosque, Draw(8, 20)),
    Always(T::campo_ciudad, T::ciudad, Draw(8, 16)),
    Always(T::ciudad_campo, T::campo, Draw(8, 20)),
    Always(T::ciudad_bosque, T::bosque, Draw(8, 20)),
    Always(T::canyon_bridgeA1, T::canyon_bridgeA2, One),
    {T::canyon_bridgeA2, {{{30, T::canyon_wallsA1, Draw(1, 4)}, {99, T::canyon, Draw(1, 6)}}}},
    {T::canyon, {{{30, T::canyon_tunnelA, One}, {50, T::canyon_bridgeA1, One}, {99, T::canyon_wallsA1, Draw(1, 3)}}}},
    Always(T::canyon_wallsA1, T::canyon_wallsA2, One),
    {T::canyon_wallsA2, {{{30, T::canyon_asymA1, Draw(1, 4)}, {60, T::canyon_asymB1, Draw(1, 4)},
                         {99, T::canyon, Draw(1, 5)}}}},
    Always(T::canyon_asymA1, T::canyon_asymA2, One),
    Always(T::canyon_asymA2, T::canyon_tunnel, Draw(1, 3)),
    Always(T::canyon_asymB1, T::canyon_asymB2, One),
    Always(T::canyon_asymB2, T::canyon_tunnel, Draw(1, 3)),
    Always(T::canyon_tunnelA, T::canyon_tunnelB, Draw(4, 8)),
    {T::canyon_tunnelB, {{{30, T::canyon_bridgeA1, One}, {99, T::canyon, Draw(1, 6)}}}},
    Always(T::canyon_wallsB, T::canyon_wallsB, Unchanged),
    {T::canyon_tunnel, {{{20, T::canyon_asymA1, Draw(1, 4)}, {40, T::canyon_asymB1, Draw(1, 4)},
                        {60, T::canyon_tunnelB, Draw(4, 8)}, {80, T::ciudad, Draw(8, 16)},
                        {99, T::canyon, Draw(1, 5)}}}},
    {T::tokio, {{{29, T::tokio_garden, Draw(1, 4)}, {50, T::tokio_bridgeA1, One}, {99, T::tokio, Draw(5, 10)}}}},
    Always(T::tokio_bridgeA1, T::tokio_bridgeA2, One),
    Always(T::tokio_bridgeA2, T::tokio, One),
    {T::tokio_garden, {{{24, T::bosque, Draw(1, 4)}, {50, T::campo, Draw(1, 4)}, {99, T::tokio, Draw(5, 10)}}}},
}};

// The canyon rows are those of free play but for the tunnel's way out to the
// city, which a story level does not take.
constexpr RoadChainTable kStory = {{
    Always(T::campo, T::campo, Draw(8, 16)),
    Always(T::ciudad, T::ciudad, Draw(8, 16)),
    Always(T::bosque, T::bosque, Draw(8, 16)),
    Always(T::bosque_campo, T::bosque_campo, Unchanged),
    Always(T::bosque_ciudad, T::bosque_ciudad, Unchanged),
    Always(T::campo_bosque, T::campo_bosque, Unchanged),
    Always(T::campo_ciudad, T::campo_ciudad, Unchanged),
    Always(T::ciudad_campo, T::ciudad_campo, Unchanged),
    Always(T::ciudad_bosque, T::ciudad_bosque, Unchanged),
    kFreePlay[static_cast<size_t>(T::canyon_bridgeA1)],
    kFreePlay[static_cast<size_t>(T::canyon_bridgeA2)],
    kFreePlay[static_cast<size_t>(T::canyon)],
    kFreePlay[static_cast<size_t>(T::canyon_wallsA1)],
    kFreePlay[static_cast<size_t>(T::canyon_wallsA2)],
    kFreePlay[static_cast<size_t>(T::canyon_asymA1)],
    kFreePlay[static_cast<size_t>(T::canyon_asymA2)],
    kFreePlay[static_cast<size_t>(T::canyon_asymB1)],
    kFreePlay[static_cast<size_t>(T::canyon_asymB2)],
    kFreePlay[static_cast<size_t>(T::canyon_tunnelA)],
    kFreePlay[static_cast<size_t>(T::canyon_tunnelB)],
    Always(T::canyon_wallsB, T::canyon_wallsB, Unchanged),
    {T::canyon_tunnel, {{{20, T::canyon_asymA1, Draw(1, 4)}, {40, T::canyon_asymB1, Draw(1, 4)},
                        {70, T::canyon_tunnelB, Draw(4, 8)}, {99, T::canyon, Draw(1, 5)}}}},
    {T::tokio, {{{20, T::tokio_bridgeA1, One}, {40, T::tokio_garden, Draw(1, 5)}, {99, T::tokio, Draw(5, 10)}}}},
    Always(T::tokio_bridgeA1, T::tokio_bridgeA2, One),
    Always(T::tokio_bridgeA2, T::tokio, Draw(5, 10)),
    Always(T::tokio_garden, T::tokio, Draw(5, 10)),
}};
// clang-format on

// Rows in eRoadType order; each row's draws ascend and its successors cover
// 0..99; drawn counts draw from a non-empty range.
constexpr bool WellFormed(const RoadChainTable& table) {
  for (int i = 0; i < kRoadTypeCount; ++i) {
    const RoadChainRow& row = table[static_cast<size_t>(i)];
    // Lookups index by kind and do not compare `current`, so a row out of place would silently
    // serve another kind.
    if (static_cast<int>(row.current) != i) return false;
    int previous = -1;
    bool ended = false;
    for (const RoadSuccessor& s : row.successors) {
      // The search takes the first match, so a successor whose last draw is not above the previous
      // one's could not be picked.
      if (s.lastDraw <= previous || !IsRoadType(static_cast<int>(s.next))) return false;
      // Range(min, max) with equal ends has no value to draw. Fixed counts such as One, with 1 and
      // 1, are exempt.
      if (s.count.rule == RoadCount::Rule::drawn && s.count.min >= s.count.max) return false;
      previous = s.lastDraw;
      // The scan must stop here: unused slots hold the default last draw of 99 and would fail the
      // ascending test.
      if (s.lastDraw == 99) {
        ended = true;
        break;
      }
    }
    if (!ended) return false;
  }
  return true;
}
// A badly edited row stops the build here instead of misleading the chain at run time.
static_assert(WellFormed(kFreePlay), "free-play road chain");
static_assert(WellFormed(kStory), "story road chain");

}  // namespace

// The extern declarations in the header give these two external linkage; a const at namespace
// scope is otherwise local to its source file.
const RoadChainTable kFreePlayRoadChain = kFreePlay;
const RoadChainTable kStoryRoadChain = kStory;

const RoadSuccessor* FindRoadSuccessor(const RoadChainTable& table, eRoadType current, int a) {
  const int i = static_cast<int>(current);
  if (!IsRoadType(i)) return nullptr;
  // For campo in free play, draws 0 to 32 give campo_bosque, 33 to 65 campo_ciudad and 66 to 99
  // tokio_bridgeA1. A draw above 99 matches nothing and yields null.
  for (const RoadSuccessor& s : table[static_cast<size_t>(i)].successors)
    if (a <= s.lastDraw) return &s;
  return nullptr;
}

void StepRoadChain(const RoadChainTable& table, RoadChainState& state, engine::RandomGenerator& random) {
  // This tests for equality, so a state must not start with its count above maxCount, or it would
  // keep counting without a draw. From 0 of 2, two calls only count and the third draws.
  if (state.count != state.maxCount) {
    state.count += 1;
    return;
  }
  // The kind is drawn before the count, from the same generator; swapping the two would change the
  // road a given seed produces.
  const int a = random.Range(0, 100);
  if (const RoadSuccessor* next = FindRoadSuccessor(table, state.type, a)) {
    state.type = next->next;
    switch (next->count.rule) {
      case RoadCount::Rule::fixed:
        state.maxCount = next->count.min;
        break;
      case RoadCount::Rule::drawn:
        state.maxCount = random.Range(next->count.min, next->count.max);
        break;
      case RoadCount::Rule::unchanged:
        break;
    }
  }
  // The module about to be placed is already the first of its kind, hence 1 and not 0: with a
  // maxCount of 1 the next call draws again.
  state.count = 1;
}
