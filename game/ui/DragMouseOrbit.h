#pragma once
// The garage camera: it orbits its target as the player drags a finger
// (with momentum that dies away), keeps its height angle within limits, and
// comes nearer or goes farther with a two-finger pinch. Every enabling puts
// it back at the garage's standing point with the menu's limits. It moves
// after every other update of the frame.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

class DragMouseOrbit : public engine::MonoBehaviour {
 public:
  // Where the camera stands after each enabling, and its pitch there.
  static constexpr engine::Vector3 kStandingPoint{-0.2000211f, 1.680671f, -7.085715f};
  static constexpr float kStandingPitch = 13.73f;

  // ---- authored ----
  engine::Ref<engine::Transform> target;
  float distance = 4.0f;
  float xSpeed = 2.5f;
  float ySpeed = 2.5f;
  float yMinLimit = 5.0f;
  float yMaxLimit = 80.0f;
  float distanceMin = 3.0f;
  float distanceMax = 4.0f;
  float smoothTime = 2.0f;

  float rotationYAxis = 0.0f;
  float rotationXAxis = 0.0f;
  float velocityX = 0.0f;
  float velocityY = 0.0f;

  void setTarget(engine::Transform* val) { target = val; }
  // Into (-360, 360) by one turn, then clamped to [min, max].
  static float ClampAngle(float angle, float min, float max);

  void OnEnable() override;
  void Start() override;
  void LateUpdate() override;

 private:
  void TakeAngles();
  void StandAtStart();
};
