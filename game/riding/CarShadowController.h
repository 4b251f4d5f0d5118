#pragma once
// The flat blob shadow under a bike or a traffic car: each frame it lies on
// the road under the vehicle (y 0.01) turned with the vehicle's yaw only.
// It hides while the vehicle is 0.5 m up or more and shows again once the
// vehicle is back below; SetActive shows or hides it outright (traffic cars
// hide it when they crash and show it when they are placed again).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class CarShadowController : public engine::MonoBehaviour {
 public:
  static constexpr float kHideHeight = 0.5f;
  static constexpr float kShadowY = 0.01f;

  engine::Ref<engine::GameObject> _mesh;  // authored: the shadow object

  void SetActive(bool shown);
  void Update() override;

 private:
  bool _hiddenByHeight = false;
};
