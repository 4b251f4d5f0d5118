#pragma once
// On the entry trigger of a road module (the collider tagged "RoadLPFix"):
// where the module's light probes stand in the probe layout beside the
// road, and whether bikes switch their lamps on in it by day (tunnels).
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

class RoadLightProbeFix : public engine::MonoBehaviour {
 public:
  static constexpr const char* kTag = "RoadLPFix";

  // ---- authored ----
  engine::Vector3 shadowOffset;
  bool _turnLightsOn = false;

  bool TurnLightsOn() const { return _turnLightsOn; }
};
