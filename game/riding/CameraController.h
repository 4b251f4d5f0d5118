#pragma once
// The ride camera on the race's main camera.
//
// STAND-IN until the ride cameras are made: it follows the bike from behind
// and above, with no mirror camera.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class CarController;

class CameraController : public engine::MonoBehaviour {
 public:
  // Where the camera stands from the bike.
  engine::Vector3 _offset{0.0f, 2.5f, -6.0f};

  // Follows this bike from now on.
  void Init(CarController* bike);
  engine::GameObject* MirrorCamera() const { return _mirrorCamera.get(); }
  // The next view (the controls' camera button); there is only one view yet.
  void changeCamera() {}

  void LateUpdate() override;

 private:
  engine::Ref<CarController> _target;
  engine::Ref<engine::GameObject> _mirrorCamera;
};
