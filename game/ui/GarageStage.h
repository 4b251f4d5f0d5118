#pragma once
// The 3D models shown on the garage's selection screens (bikes, riders):
// they wait off screen, the one on show glides to its place and the others
// glide away, and on leaving every model glides off together. The screens
// run one step of each routine a frame; the camera's height and the models'
// scale follow the screen's aspect ratio.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

struct GarageStage {
  engine::Vector3 offScreenPosition{-7.0f, 0.0f, -2.5f};
  engine::Vector3 onScreenPosition{-0.5f, 0.0f, -2.5f};
  engine::Vector3 onScreenRotation{0.0f, 100.0f, 0.0f};  // Euler degrees

  // (aspect - 1) / 5 + 1: wider screens show larger bikes.
  static float ModelScale(float aspect);
  // (1.75 - aspect) / 10 + 1: wider screens show smaller riders.
  static float RiderScale(float aspect);
  // |aspect - 1.77| x 0.5 + 1.3.
  static float CameraHeight(float aspect);

  // One frame of the arrival: the model on show glides to its place; every
  // other active model glides off and turns to rest, and is deactivated once
  // nearly off screen.
  void StepArrival(const std::vector<engine::Ref<engine::GameObject>>& models, const engine::GameObject* shown,
                   float dt) const;
  // One frame of the departure: every model, shown or not, glides further
  // off screen and turns to rest.
  void StepDeparture(const std::vector<engine::Ref<engine::GameObject>>& models, float dt) const;
};
