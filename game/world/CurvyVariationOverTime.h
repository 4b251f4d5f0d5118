#pragma once
// Bends the world as the bike advances, through one global shader vector.
//
// STAND-IN until the curved world is made: it keeps its target and bends
// nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class CurvyVariationOverTime : public engine::MonoBehaviour {
 public:
  void setTarget(engine::GameObject* target) { _target = target; }
  engine::GameObject* Target() const { return _target.get(); }
  // Back to the unbent road.
  void Reset() {}

 private:
  engine::Ref<engine::GameObject> _target;
};
