#pragma once
// The drunk driver's own part of its car: it keeps the player's bike. The
// traffic pool keeps the drunk driver's car beside the others, initialised,
// reset and cleared like them, but nothing places it on the road, so it
// never drives and `drunkdriverspawn` is never sent.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class IADrunkDriver : public engine::MonoBehaviour {
 public:
  void Init(engine::GameObject* playerBike) { _playerCar = playerBike; }
  engine::GameObject* PlayerCar() const { return _playerCar.get(); }

 private:
  engine::Ref<engine::GameObject> _playerCar;
};
