#pragma once
// Places and recycles the traffic cars around the player's bike; in Race
// mode it lays out the seeded traffic of the whole race.
//
// STAND-IN until traffic is made: it keeps what the race set-up gives it
// and places no car.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/riding/CarController.h"
#include "game/core/eBikeCategory.h"
#include "game/core/eGameMode.h"
#include "game/core/eRaceMode.h"


class IACarSpawner : public engine::MonoBehaviour {
 public:
  int TrafficSeed() const { return _trafficSeed; }
  void setTrafficSeed(int seed) { _trafficSeed = seed; }

  void Init(CarController* player, eGameMode gameMode, eRaceMode raceMode, eBikeCategory category) {
    _player = player;
    (void)gameMode;
    (void)raceMode;
    (void)category;
  }
  void SetPlayer(CarController* player) { _player = player; }
  // Removes the cars within `distance` metres of the player.
  void DeleteNearCars(float distance) { (void)distance; }
  // Clears the cars' collision marks.
  void SetNotCollided() {}

 private:
  int _trafficSeed = 0;
  engine::Ref<CarController> _player;
};
