/*
 * Looks up lane speeds and car gaps by bike category, with bronze as the fallback in both.
 */
#include "game/world/IACarVelocities.h"

int IACarVelocities::GetLaneVelocitiesKPH(int lane, eBikeCategory category) const {
  if (lane < 0 || lane >= 4) return 0;
  // Starting from bronze keeps the pointer valid for a category the switch does not name.
  // GetDistances gives the initial category the bronze pair too.
  const LaneVelocities* table = &_bronzeLaneVelocities;
  switch (category) {
    case eBikeCategory::gold: table = &_goldLaneVelocities; break;
    case eBikeCategory::silver: table = &_silverLaneVelocities; break;
    case eBikeCategory::initial: table = &_initialLaneVelocities; break;
    case eBikeCategory::bronze: break;
  }
  return (*table)[static_cast<size_t>(lane)];
}

IACarVelocities::Distance IACarVelocities::GetDistances(eBikeCategory category) const {
  switch (category) {
    case eBikeCategory::gold: return _goldDistance;
    case eBikeCategory::silver: return _silverDistance;
    default: return _bronceDistance;
  }
}
