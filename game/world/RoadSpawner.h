#pragma once
// Builds the endless road ahead of the leading bike from 200 m road modules.
//
// STAND-IN until the road is made: it keeps what the race set-up gives it
// and places no module.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class RoadSpawner : public engine::MonoBehaviour {
 public:
  void setPlayerBike(engine::GameObject* bike) { _playerBike = bike; }
  engine::GameObject* PlayerBike() const { return _playerBike.get(); }
  void setIARaceBike(engine::GameObject* bike) { _IARaceBike = bike; }
  engine::GameObject* IARaceBike() const { return _IARaceBike.get(); }
  void setRaceMode(bool raceMode) { _raceMode = raceMode; }
  bool RaceMode() const { return _raceMode; }
  // Starts a new road for the race.
  void Init() {}

 private:
  engine::Ref<engine::GameObject> _playerBike;
  engine::Ref<engine::GameObject> _IARaceBike;
  bool _raceMode = false;
};
