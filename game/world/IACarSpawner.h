#pragma once
// Puts the traffic on the road. It owns the race's pool of traffic cars,
// made once from the registry's templates, and recycles them:
//   - endless runs: a pool of 20 cars of random kinds; as the player
//     advances, waves of lane-driving cars are placed ahead (denser with
//     every checkpoint passed) behind a clear-lane ray, cars left 50 m
//     behind go back to the pool, and a slow player (under 40 km/h) gets a
//     car from behind every 20 m;
//   - races: one fixed layout of rail cars along the whole distance, laid
//     out from the race's traffic seed, so a ghost run meets the traffic it
//     was recorded with; every 0.1 s only the cars from 20 m behind to
//     200 m ahead of the player are switched on.
//
// The layout's draws are binding for stored ghost runs: after the seeding,
// four draws per car (kind, lane, gap, side) and nothing else until the
// loop ends.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Physics.h"
#include "game/core/eBikeCategory.h"
#include "game/core/eGameMode.h"
#include "game/core/eRaceMode.h"
#include "game/riding/CarController.h"
#include "game/world/IACarsPool.h"
#include "game/world/sIaCarData.h"

class IACarController;

class IACarSpawner : public engine::MonoBehaviour {
 public:
  static constexpr float kLaneWidth = 2.5f;
  static constexpr float kRaceStartZ = 60.0f;

  // ---- authored ----
  uint32_t m_mask = engine::Physics::DefaultRaycastLayers;  // what the spawn rays see
  int _MaxIACarPool = 20;

  int TrafficSeed() const { return _trafficSeed; }
  void setTrafficSeed(int seed) { _trafficSeed = seed; }
  CarController* PlayerCar() const { return _playerCar.get(); }

  // Once per race, after the road: builds the pool and places the first
  // wave, or lays out and places a race's traffic. `category` picks the
  // race's gap pair.
  void Init(CarController* player, eGameMode gameMode, eRaceMode raceMode, eBikeCategory category);
  // After a revive: the new bike, for the spawner and every car.
  void SetPlayer(CarController* player);
  // Back to the pool: every car (the drunk driver's too) within `distance`
  // metres of the player along z.
  void DeleteNearCars(float distance);
  // Clears the crash mark of every car.
  void SetNotCollided();

  // ---- read-outs ----
  bool Initialized() const { return initialized; }
  int LastPos() const { return _lastPos; }
  const IACarsPool& Pool() const { return _iaCarsPool; }
  IACarsPool& Pool() { return _iaCarsPool; }
  // The race layout of the last Init in Race mode.
  const std::vector<sIaCarData>& IacarDataList() const { return _iacarDataList; }
  float LaneCentre(int lane) const { return _PosicionCarriles[lane & 3]; }

  void Update() override;

 private:
  void initPool(const std::vector<eIAcar>& kinds);
  void checkBackCars();
  void SpawnIACars();
  void SpawnForwardIACars();
  void SpawnBackIACars();
  void SpawnGhostRaceIACars(eBikeCategory category);
  void updateCinta();
  // Draws the side of a car's lane offset and sets it: (2.5 - width) x 0.4
  // to the right or the left.
  void DrawLaneDisplacement(IACarController& car);
  bool LaneBlocked(float x, float fromZ, float length) const;
  float PlayerZ() const;

  int _trafficSeed = 0;
  float _TimerControl = 0.0f;
  float _anchoCarril = kLaneWidth;
  float _centroCarril = 1.25f;
  float _PosicionCarriles[4] = {-3.75f, -1.25f, 1.25f, 3.75f};
  eGameMode _gameMode = eGameMode::OneWay;
  engine::Ref<CarController> _playerCar;
  int _lastPos = 0;
  IACarsPool _iaCarsPool;
  bool _poolMade = false;
  int _checkpointIncrementMaxIacars = 2;
  bool initialized = false;
  std::vector<sIaCarData> _iacarDataList;
};
