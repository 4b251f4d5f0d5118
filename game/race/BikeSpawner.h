#pragma once
// Places a race's participants on the starting grid: the player's bike
// (made once per race scene and reused by every restart and revive, each
// time with a new rider) and the computer-driven race bike. Bikes and riders
// are instances of the asset registry's templates.
//
// Grid slot n stands at (0, 0, 50) plus GetInitialDisplacement(n), with b
// the gap between rows:
//   0 (0, 0, -b)   1 (1.25, 0, -b)   2 (-1.25, 0, -2b)
//   3 (1.25, 0, -3b)   4 (-1.25, 0, -4b)   any other (0, 0, 0)
//
// Ghost bikes are named "Bike_Ghost_" + the bike and replay their run
// through a GhostBikeController.
//
// Opponent bikes are tagged "IACarRace"; rider templates carry the tag
// "Conductor", by which the next set-up removes the previous race's riders.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/eBike.h"
#include "game/race/GhostBike.h"

class CarController;

class BikeSpawner : public engine::MonoBehaviour {
 public:
  static constexpr const char* kRiderTag = "Conductor";
  static constexpr const char* kOpponentTag = "IACarRace";

  // ---- authored ----
  // The computer bike of each strength (Easy, Normal, Hard, Extreme).
  eBike _IABasic = eBike::YamahaXmax;
  eBike _IAMedium = eBike::HondaXR650L;
  eBike _IAHard = eBike::HondaVt750;
  eBike _IAExtreme = eBike::LotusC01;
  float _backDistance = 2.0f;  // metres between grid rows

  // The player's bike at grid slot `order`.
  engine::GameObject* SpawnPlayerBike(eBike bike, int order);
  // The revive: the player's bike put back at `position`.
  engine::GameObject* SpawnPlayerBike(eBike bike, const engine::Vector3& position);
  engine::GameObject* SpawnPlayerBike(eBike bike, bool revive, int order, const engine::Vector3& revivePosition);
  engine::Vector3 GetInitialDisplacement(int order) const;
  // The player's rider, on the bike's seat.
  void SpawnDriver(CarController* bike);
  // The computer-driven race bike of the configured strength, at slot `order`.
  engine::GameObject* SpawnIABike(int order);
  // A bike that replays `ghost` from grid slot `order`, with the ghost's
  // rider and paint; its start blends onto the recorded line over 5 s.
  engine::GameObject* SpawnGhostBike(const GhostBike& ghost, int order);
  // Removes the previous race's riders (the player's too), then its
  // opponent bikes.
  void DestroyIABikes();

  engine::GameObject* PlayerBike() const { return _playerBike.get(); }
  eBike PlayerCarType() const { return _PlayerCarType; }
  engine::GameObject* IABike() const { return _IABike.get(); }
  CarController* PlayerCarController() const { return playerCarController.get(); }

 private:
  engine::Ref<engine::GameObject> _playerBike;
  eBike _PlayerCarType = eBike::Vespa;
  engine::Ref<engine::GameObject> _IABike;
  engine::Ref<CarController> playerCarController;
  GhostBike _ghostBike;
};
