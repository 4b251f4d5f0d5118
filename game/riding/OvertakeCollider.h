#pragma once
// A trigger volume under the player's bike that counts overtakes: a traffic
// car leaving it is a car left behind. Above 100 km/h that broadcasts
// overtake; on the oncoming half of a two-way road it broadcasts
// baddirectionovertake at any speed. The car counted last is not counted
// again until another car has left the volume; a car that crashed is not
// counted. A computer bike's volume counts nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/eGameMode.h"

class CarController;

class OvertakeCollider : public engine::MonoBehaviour {
 public:
  bool IsIA() const { return _isIA; }
  void setIsIA(bool isIA) { _isIA = isIA; }

  void Start() override;
  void OnTriggerExit(engine::Collider* other) override;

 private:
  engine::Ref<CarController> _carcontroller;
  bool _isIA = false;
  eGameMode _gamemode = eGameMode::OneWay;
  engine::Ref<engine::GameObject> _lastCar;
};
