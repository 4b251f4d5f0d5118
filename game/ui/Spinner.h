#pragma once
// A wheel that spins when flicked: Spin adds speed, Stop halves it, and the
// speed decays smoothly towards rest each frame; the object turns about its
// forward axis.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class Spinner : public engine::MonoBehaviour {
 public:
  static constexpr float kSpinSpeed = 200.0f;  // degrees per second added by Spin
  static constexpr float kDecay = 0.2f;        // share of the speed lost per second

  // ---- authored ----
  engine::Ref<engine::Transform> _object;

  float Velocity() const { return _Velocity; }
  void Spin();
  void Stop();

  void Start() override;
  void Update() override;

 private:
  float _Velocity = 0.0f;
};
