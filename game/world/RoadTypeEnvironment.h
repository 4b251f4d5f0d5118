#pragma once
// Marks a road-module template (and each module placed from it) with its
// kind of road. The asset registry draws a template of a kind by it, and the
// player's bike announces the kind of each module it enters.
#include "engine/core/Behaviour.h"
#include "game/world/eRoadType.h"

class RoadTypeEnvironment : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  eRoadType environment = eRoadType::campo;

  eRoadType getEnvironment() const { return environment; }
};
