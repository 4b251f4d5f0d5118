/*
 * Places pooled cars on four lanes and takes them back. Init fills the pool and sets the first
 * traffic, and until it has run Update does nothing. In endless modes Update then compares the
 * player's z with _lastPos, the progress mark that also anchors where new cars stand; in a race it
 * only shows or hides cars already laid out. The pool hands out inactive cars without reserving
 * them, so a car counts as taken only once a spawn method calls setIsActive(true).
 */
#include "game/world/IACarSpawner.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/RaycastHit.h"
#include "game/race/RaceTrace.h"
#include "game/world/IACarCollider.h"
#include "game/world/IACarController.h"
#include "game/world/IACarVelocities.h"
#include "game/world/TrafficRace.h"

using namespace engine;

namespace {

constexpr float kWaveLength = 200.0f;   // metres a wave covers
constexpr float kWaveAhead = 100.0f;    // from the last spawn point to a wave's first car
constexpr int kWaveStep = 100;          // metres of progress between waves
constexpr int kBackStep = 20;           // metres of progress between cars from behind
constexpr float kBackSpawn = 30.0f;     // a car from behind starts this far before the last spawn point
constexpr float kSlowKPH = 40.0f;
constexpr float kBehindLimit = 50.0f;   // cars further behind the player go back to the pool
constexpr float kShowBehind = -20.0f;   // race cars shown from 20 m behind the player ...
constexpr float kShowAhead = 200.0f;    // ... to 200 m ahead
constexpr float kShowEvery = 0.1f;      // seconds between race visibility checks
constexpr float kSpawnRayHeight = 0.5f;
constexpr int kMinGap = 1;  // metres: a smaller gap could never end the layout loop

float Width(const IACarController& car) {
  const IACarCollider* collider = car.Collider();
  return collider ? collider->GetSize().x : 0.0f;
}

float Length(const IACarController& car) {
  const IACarCollider* collider = car.Collider();
  return collider ? collider->GetSize().z : 0.0f;
}

// A car 1.5 m wide gets (2.5 - 1.5) x 0.4 = 0.4 m, which leaves 0.1 m between its side and the
// lane's edge. Without a collider the width counts as 0 and the offset is 1 m.
float Offset(const IACarController& car, float side) { return (IACarSpawner::kLaneWidth - Width(car)) * 0.4f * side; }

}  // namespace

void IACarSpawner::Init(CarController* player, eGameMode gameMode, eRaceMode raceMode, eBikeCategory category) {
  (void)raceMode;  // every kind of race lays its traffic out the same way
  _gameMode = gameMode;
  _playerCar = player;
  _lastPos = 0;
  // A race makes its pool later, in SpawnGhostRaceIACars, because the kinds it needs come out of
  // the layout.
  if (gameMode != eGameMode::Race) {
    std::vector<eIAcar> kinds;
    // A negative pool size cast to size_t would ask for an enormous reservation, so it is cut to
    // 0.
    kinds.reserve(static_cast<size_t>(_MaxIACarPool > 0 ? _MaxIACarPool : 0));
    for (int i = 0; i < _MaxIACarPool; ++i) kinds.push_back(static_cast<eIAcar>(Random::Range(0, kIAcarCount)));
    initPool(kinds);
  }
  _checkpointIncrementMaxIacars = TrafficRace::CheckpointIACarsIncrement();
  _anchoCarril = kLaneWidth;
  _centroCarril = 1.25f;
  // Gives -3.75, -1.25, 1.25 and 3.75 for lanes 0 to 3. The spawn calls below read these centres,
  // so they have to be filled first.
  for (int i = 0; i < 4; ++i) _PosicionCarriles[i] = static_cast<float>(i - 2) * _anchoCarril + _centroCarril;
  _TimerControl = 0.0f;
  if (gameMode == eGameMode::Race)
    SpawnGhostRaceIACars(category);
  else
    SpawnForwardIACars();
  initialized = true;
}

void IACarSpawner::initPool(const std::vector<eIAcar>& kinds) {
  if (_poolMade) _iaCarsPool.DestroyCars();
  _poolMade = true;
  GameObject* poolObject = GameObject::Find("IACarPool");
  if (!poolObject) Debug::LogError("IACarSpawner: no object \"IACarPool\" in the scene; the cars stand at the root");
  _iaCarsPool.Init(poolObject, _playerCar.get(), kinds);
}

void IACarSpawner::SetPlayer(CarController* player) {
  _playerCar = player;
  _iaCarsPool.SetPlayer(player);
}

// Without a player this is 0, so DeleteNearCars then measures from the origin.
float IACarSpawner::PlayerZ() const {
  const CarController* player = _playerCar.get();
  return player ? player->transform()->position().z : 0.0f;
}

void IACarSpawner::DeleteNearCars(float distance) {
  const float z = PlayerZ();
  auto clear = [&](IACarController* car) {
    if (car && std::fabs(car->transform()->position().z - z) < distance) car->setIsActive(false);
  };
  for (const Ref<IACarController>& ref : _iaCarsPool.IacarList()) clear(ref.get());
  // The drunk driver is not in IacarList, so it needs its own call here and in SetNotCollided;
  // checkBackCars leaves it alone.
  clear(_iaCarsPool.getDrunkDriver());
}

void IACarSpawner::SetNotCollided() {
  for (const Ref<IACarController>& ref : _iaCarsPool.IacarList())
    if (IACarController* car = ref.get()) car->setNotCollided();
  if (IACarController* drunk = _iaCarsPool.getDrunkDriver()) drunk->setNotCollided();
}

void IACarSpawner::Update() {
  if (!initialized || !_playerCar.get()) return;
  if (_gameMode == eGameMode::Race) {
    updateCinta();
    return;
  }
  // At most one step is taken per frame; after a long jump _lastPos catches up over several
  // frames. Cars left behind are released first, so that the spawn right after can use them again.
  if (PlayerZ() > static_cast<float>(_lastPos)) {
    checkBackCars();
    SpawnIACars();
  }
}

void IACarSpawner::checkBackCars() {
  const float limit = PlayerZ() - kBehindLimit;
  for (const Ref<IACarController>& ref : _iaCarsPool.IacarList())
    if (IACarController* car = ref.get(); car && car->transform()->position().z < limit) car->setIsActive(false);
}

// _lastPos moves on before the spawn, which measures from the new value. For a player just past z
// 200, a slow step sets it to 220 and puts a car at 190, some 10 m behind; a fast step sets it to
// 300 and starts the wave at 400, some 200 m ahead.
void IACarSpawner::SpawnIACars() {
  if (_playerCar->Speedometer().KPH < kSlowKPH) {
    _lastPos += kBackStep;
    SpawnBackIACars();
  } else {
    _lastPos += kWaveStep;
    SpawnForwardIACars();
  }
}

bool IACarSpawner::LaneBlocked(float x, float fromZ, float length) const {
  RaycastHit hit;
  return Physics::Raycast({x, kSpawnRayHeight, fromZ}, Vector3::forward(), hit, length, m_mask);
}

void IACarSpawner::DrawLaneDisplacement(IACarController& car) {
  const float side = Random::Range(-1.5f, 1.5f) >= 0.0f ? 1.0f : -1.0f;
  car.setLaneDisplacement(Offset(car, side));
}

void IACarSpawner::SpawnForwardIACars() {
  // After 3 checkpoints with an increment of 2 this is 7 cars, about 28.6 m apart. The added 1
  // gives a wave its one car before the first checkpoint and keeps the division below away from
  // zero.
  const int n = TrafficRace::CheckpointsPassed() * _checkpointIncrementMaxIacars + 1;
  const float spacing = kWaveLength / static_cast<float>(n);
  for (int i = 0; i < n; ++i) {
    IACarController* car = _iaCarsPool.getIACar();
    // No free car, or a blocked lane below, leaves a hole in the wave; the other cars keep their
    // places.
    if (!car) continue;
    const int lane = Random::Range(0, 4);
    const float x = _PosicionCarriles[lane];
    const float z = spacing * static_cast<float>(i) + static_cast<float>(_lastPos) + kWaveAhead;
    const float len = Length(*car);
    // The ray is centred on the car's place: for a 4 m car it runs from z - 52 to z + 52, so the
    // lane must be clear for 50 m before and beyond the car. A car refused here was never
    // activated and stays free in the pool.
    if (LaneBlocked(x, z - (len + kWaveAhead) / 2.0f, len + kWaveAhead)) continue;
    DrawLaneDisplacement(*car);
    car->setNumeroCarril(lane);
    car->setPosition({x, 0.0f, z});  // on the lane centre; it drifts to its offset
    car->SetMultiLaneActions(true);
    car->setIsActive(true);
    car->setVelocity();
    // Only the first and third places of a wave get this, so it reaches at most two cars however
    // dense the wave is.
    if (i == 0 || i == 2) car->setCambioCarrilAutomatico();
  }
}

void IACarSpawner::SpawnBackIACars() {
  const int lane = Random::Range(0, 4);
  const float x = _PosicionCarriles[lane];
  IACarController* car = _iaCarsPool.getIACar();
  if (!car) return;
  const float len = Length(*car);
  const float z = static_cast<float>(_lastPos) - kBackSpawn;
  // Only the car's own length is tested here, z - 2 to z + 2 for a 4 m car, with no margin as in a
  // wave. If it is blocked, the next try comes after another 20 m of progress at the earliest.
  if (LaneBlocked(x, z - len / 2.0f, len)) return;
  DrawLaneDisplacement(*car);
  car->setIsActive(true);
  car->SetMultiLaneActions(true);
  car->setNumeroCarril(lane);
  car->setVelocity();
  car->setPosition({x, 0.0f, z});
}

// Works in two passes: the seeded draws fill _iacarDataList first, then a pool is made to match it
// and the cars are placed. The offset in metres has to wait for the second pass, since it depends
// on the width of the actual car.
void IACarSpawner::SpawnGhostRaceIACars(eBikeCategory category) {
  _iacarDataList.clear();
  Random::InitState(_trafficSeed);
  const IACarVelocities* velocities = IACarVelocities::Instance();
  const IACarVelocities::Distance gaps = velocities ? velocities->GetDistances(category) : IACarVelocities::Distance{0, 0};
  const float distance = TrafficRace::RaceDistance();
  const auto [gapMin, gapMax] = gaps;
  if (!velocities) {
    Debug::LogError("IACarSpawner: no IACarVelocities in the scene; the race has no traffic");
  } else if (gapMin < kMinGap || gapMax <= gapMin) {
    // Such a pair could never move z on (or fails its draw), so the loop
    // would not end: the race runs without traffic instead.
    Debug::LogError("IACarSpawner: gap pair " + std::to_string(gapMin) + ".." + std::to_string(gapMax) + " of " +
                    std::string(ToString(category)) + " cannot lay out a race; the race has no traffic");
  } else {
    float z = kRaceStartZ;
    // z is tested before the gap is added, so the last car can stand beyond the race distance:
    // with a distance of 1000, z at 990 and a gap of 40, it stands at 1030. The first car stands
    // one gap after kRaceStartZ.
    while (z < distance) {
      sIaCarData record;
      record.id = static_cast<eIAcar>(Random::Range(0, kIAcarCount));
      record.lane = Random::Range(0, 4);
      const int gap = Random::Range(gapMin, gapMax);
      // Drawn in the loop although it is used only as a sign; moving it would shift the number
      // that each later draw receives.
      const float side = Random::Range(-1.5f, 1.5f);
      z += static_cast<float>(gap);
      record.position = z;
      record.rightDisplacement = side > 0.0f;
      _iacarDataList.push_back(record);
    }
  }

  std::vector<eIAcar> kinds;
  kinds.reserve(_iacarDataList.size());
  for (const sIaCarData& record : _iacarDataList) kinds.push_back(record.id);
  // One car is requested per record, so the lookup by kind below fails only where a car could not
  // be made. With an empty layout the call still removes the cars of an earlier pool.
  initPool(kinds);

  const bool trace = RaceTrace::Enabled();
  if (trace)
    RaceTrace::Write("traffic layout seed=" + std::to_string(_trafficSeed) + " category=" +
                     std::string(ToString(category)) + " gaps=" + std::to_string(gapMin) + ".." +
                     std::to_string(gapMax) + " distance=" + RaceTrace::Number(distance));
  for (size_t i = 0; i < _iacarDataList.size(); ++i) {
    const sIaCarData& record = _iacarDataList[i];
    IACarController* car = _iaCarsPool.getIACar(record.id);
    if (car) {
      const float offset = Offset(*car, record.rightDisplacement ? 1.0f : -1.0f);
      car->SetMultiLaneActions(false);
      car->setLaneDisplacement(offset);
      car->setNumeroCarril(record.lane);
      // Unlike wave cars, a race car starts on its offset: lane 3, 1.5 m wide and to the right
      // gives x = 3.75 + 0.4 = 4.15.
      car->setPosition({_PosicionCarriles[record.lane] + offset, 0.0f, record.position});
      // Has to happen before the next record is served, or getIACar would return this same car for
      // the next record of its kind.
      car->setIsActive(true);
      car->setVelocity();
    } else {
      Debug::LogError("IACarSpawner: race car " + std::to_string(i) + " (" + std::string(ToString(record.id)) +
                      ") has no car; it is skipped");
    }
    if (trace)
      RaceTrace::Write("traffic car=" + std::to_string(static_cast<int>(record.id)) +
                       " lane=" + std::to_string(record.lane) +
                       " z=" + std::to_string(static_cast<long>(std::lround(record.position))) +
                       " right=" + (record.rightDisplacement ? "1" : "0") +
                       " kind=" + (car ? std::string(ToString(car->Type())) : std::string("-")));
  }
}

void IACarSpawner::updateCinta() {
  _TimerControl += Time::deltaTime();
  if (!(_TimerControl > kShowEvery)) return;
  _TimerControl = 0.0f;
  const float playerZ = PlayerZ();
  for (const Ref<IACarController>& ref : _iaCarsPool.IacarList()) {
    IACarController* car = ref.get();
    if (!car) continue;
    // The transform cannot be used for this test, because hidden cars are parked at zero below;
    // CalculatePosition supplies the place instead. With the player at z 500, cars between 480 and
    // 700 are shown.
    const float dz = car->CalculatePosition().z - playerZ;
    const bool shown = kShowBehind < dz && dz < kShowAhead;
    GameObject* go = car->gameObject();
    if (go->activeSelf() != shown) go->SetActive(shown);
    if (!shown) car->transform()->setPosition(Vector3::zero());
  }
}
