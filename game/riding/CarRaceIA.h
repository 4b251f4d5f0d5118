#pragma once
// The computer driver of a race bike: it writes the bike's input record.
//
// STAND-IN until the computer driver is made: full throttle once the race
// runs, straight ahead.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class CarRaceIA : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::GameObject> _playerCar;

  void Update() override;
};
