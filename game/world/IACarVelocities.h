#pragma once
// The race scene's traffic table: the speed of each lane (km/h, lanes 0..3
// from left to right) for each bike category, and the gap pair (min, max,
// in metres) between consecutive cars of a seeded race for the bronze,
// silver and gold categories.
#include <array>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/CachedLookup.h"
#include "game/core/eBikeCategory.h"

class IACarVelocities : public engine::MonoBehaviour {
 public:
  using LaneVelocities = std::array<int, 4>;
  using Distance = std::pair<int, int>;  // (min, max) metres

  // ---- authored ----
  LaneVelocities _bronzeLaneVelocities{};
  LaneVelocities _silverLaneVelocities{};
  LaneVelocities _goldLaneVelocities{};
  LaneVelocities _initialLaneVelocities{};
  Distance _bronceDistance{0, 0};
  Distance _silverDistance{0, 0};
  Distance _goldDistance{0, 0};

  // The table of the loaded scenes, or none.
  static IACarVelocities* Instance() { return FindCached<IACarVelocities>(s_instance); }

  // The lane's speed in km/h from the category's table; 0 for a lane
  // outside 0..3.
  int GetLaneVelocitiesKPH(int lane, eBikeCategory category) const;
  // The gold or silver pair, the bronze pair for any other category.
  Distance GetDistances(eBikeCategory category) const;

 private:
  static inline engine::Ref<engine::Component> s_instance;
};
