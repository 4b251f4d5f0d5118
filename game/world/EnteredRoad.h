#pragma once
// On every bike template: the player's bike announces each road module it
// enters. Crossing a module's entry trigger (tagged "RoadLPFix") during a
// race broadcasts `enteredRoadModule` with the kind of road of the module
// (the RoadTypeEnvironment above the trigger); a trigger without one is
// ignored. A computer-driven bike drops the component when first enabled.
#include "engine/core/Behaviour.h"

namespace engine {
class Collider;
}

class EnteredRoad : public engine::MonoBehaviour {
 public:
  void Start() override;
  void OnTriggerEnter(engine::Collider* other) override;

 private:
  void SetMonster(engine::Collider* trigger);
};
