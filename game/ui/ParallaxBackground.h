#pragma once
// A background layer that shifts sideways with the phone's tilt: it glides
// towards its first position moved by the acceleration along x times
// `_deltaGrade` (the other way when `_inverted`).
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

class ParallaxBackground : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  bool _inverted = false;
  float _deltaGrade = 20.0f;
  float _moveMultiplier = 1.0f;  // kept for templates; not used

  void Start() override;
  void Update() override;

 private:
  engine::Vector3 _initialPosition;
};
