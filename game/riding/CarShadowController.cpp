/*
 * Update moves the shadow object in world space after the vehicle and toggles it when the vehicle
 * crosses the hide height, remembering the side in _hiddenByHeight.
 */
#include "game/riding/CarShadowController.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

using namespace engine;

void CarShadowController::SetActive(bool shown) {
  if (GameObject* mesh = _mesh.get()) mesh->SetActive(shown);
}

void CarShadowController::Update() {
  GameObject* mesh = _mesh.get();
  if (!mesh) return;
  const Transform* vehicle = transform();
  const Vector3 p = vehicle->position();
  mesh->transform()->setPosition({p.x, kShadowY, p.z});
  // Taking only the yaw keeps the blob flat when the vehicle leans or pitches.
  mesh->transform()->setRotation(Quaternion::Euler(0.0f, vehicle->eulerAngles().y, 0.0f));
  // Only a change of side moves it, so a shadow hidden outright stays so.
  if (p.y >= kHideHeight && !_hiddenByHeight) {
    _hiddenByHeight = true;
    mesh->SetActive(false);
  } else if (p.y < kHideHeight && _hiddenByHeight) {
    _hiddenByHeight = false;
    mesh->SetActive(true);
  }
}
