/*
 * Compares each sample time with the one before; NaN times fail too.
 */
#include "game/race/GhostBike.h"

bool GhostBike::IsPlayable() const {
  if (_states.size() < 2) return false;
  for (size_t i = 1; i < _states.size(); ++i)
    if (!(_states[i].time > _states[i - 1].time)) return false;
  return true;
}
