#include "game/riding/CameraController.h"

#include "engine/core/Transform.h"
#include "game/riding/CarController.h"

using namespace engine;

void CameraController::Init(CarController* bike) {
  _target = bike;
  LateUpdate();
}

void CameraController::LateUpdate() {
  CarController* bike = _target.get();
  if (!bike) return;
  transform()->setPosition(bike->transform()->position() + _offset);
}
