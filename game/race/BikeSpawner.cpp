/*
 * Puts a race's bikes on the road: the player's, computer opponents and ghosts of recorded runs,
 * with riders parented to them. Templates come from the prefab registry, and a missing bike
 * template ends that spawn with null. The player's bike is created once and reused, while
 * opponents are made anew on each call and removed by tag. A restart needs DestroyIABikes before
 * the new spawns, since it removes riders and opponents alike, and SpawnPlayerBike before
 * SpawnIABike, which hands the player's bike to the computer driver.
 */
#include "game/race/BikeSpawner.h"

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Configuration.h"
#include "game/core/PrefabsList.h"
#include "game/core/SoundManager.h"
#include "game/race/Game.h"
#include "game/race/GhostBikeController.h"
#include "game/riding/BikeIngameData.h"
#include "game/riding/BikeSoundController.h"
#include "game/riding/CarAccesories.h"
#include "game/riding/CarController.h"
#include "game/riding/CarDriver.h"
#include "game/riding/CarRaceIA.h"

using namespace engine;

namespace {

constexpr float kGridStart = 50.0f;  // metres along the road where the grid stands

// Every bike of a race gets the race's bike sound; only the player's bike
// starts it.
BikeSoundController* SceneBikeSound() {
  // Null without a sound manager, and the callers pass that null on to the controller.
  SoundManager* sound = SoundManager::Instance();
  return sound ? sound->BikeSoundController() : nullptr;
}

GameObject* BikeTemplate(eBike bike) {
  PrefabsList* registry = PrefabsList::Instance();
  GameObject* found = registry ? registry->getBike(bike) : nullptr;
  if (!found) Debug::LogError("BikeSpawner: no template of bike " + std::string(ToString(bike)));
  return found;
}

GameObject* DriverTemplate(eDriver driver) {
  PrefabsList* registry = PrefabsList::Instance();
  GameObject* found = registry ? registry->getDriver(driver) : nullptr;
  if (!found) Debug::LogError("BikeSpawner: no template of rider " + std::string(ToString(driver)));
  return found;
}

// A rider on `bike`, at `seat` and the bike's rotation.
CarDriver* PlaceRider(eDriver rider, GameObject* bike, const Vector3& seat, bool computer) {
  GameObject* source = DriverTemplate(rider);
  if (!source) return nullptr;
  GameObject* made = Instantiate(source, seat, bike->transform()->rotation());
  made->transform()->SetParent(bike->transform(), true);
  CarDriver* driver = made->GetComponent<CarDriver>();
  if (!driver) return nullptr;
  driver->_isIA = computer;
  driver->_carController = bike->GetComponent<CarController>();
  return driver;
}

}  // namespace

GameObject* BikeSpawner::SpawnPlayerBike(eBike bike, int order) {
  return SpawnPlayerBike(bike, false, order, Vector3::zero());
}

GameObject* BikeSpawner::SpawnPlayerBike(eBike bike, const Vector3& position) {
  return SpawnPlayerBike(bike, true, 0, position);
}

// The offset is added to the grid point, so with a _backDistance of 10 order 0 stands at z 40 and
// order 2 at x -1.25, z 30. Orders 0 and 1 share a row; an order outside 0 to 4 stands on the grid
// point itself.
Vector3 BikeSpawner::GetInitialDisplacement(int order) const {
  const float b = _backDistance;
  switch (order) {
    case 0: return {0.0f, 0.0f, -b};
    case 1: return {1.25f, 0.0f, -b};
    case 2: return {-1.25f, 0.0f, -2.0f * b};
    case 3: return {1.25f, 0.0f, -3.0f * b};
    case 4: return {-1.25f, 0.0f, -4.0f * b};
    default: return Vector3::zero();
  }
}

// Both public overloads end here. A grid start derives the position from the order; a revive uses
// the given position as it is and ignores the order.
GameObject* BikeSpawner::SpawnPlayerBike(eBike bike, bool revive, int order, const Vector3& revivePosition) {
  _PlayerCarType = bike;
  const Vector3 position = revive ? revivePosition : Vector3::forward() * kGridStart + GetInitialDisplacement(order);
  GameObject* existing = _playerBike.get();
  // Sound, paint and telemetry are set up only when the bike is first made; what follows this
  // block also runs on a restart or revive.
  if (!existing) {
    GameObject* source = BikeTemplate(bike);
    if (!source) return nullptr;
    existing = Instantiate(source, position, Quaternion::identity());
    existing->setName("Bike_Player_" + std::string(ToString(bike)));
    _playerBike = existing;
    playerCarController = existing->GetComponent<CarController>();
    if (CarController* controller = playerCarController.get()) {
      controller->setGame(Game::Instance());
      controller->setSoundController(SceneBikeSound());
    }
    if (auto* paint = existing->GetComponent<CarAccesories>())
      paint->SetCarColor(Configuration::Instance().Bike().GetCarColorRGB(bike));
    // The ride telemetry reports distance, fast seconds and crashes from now on.
    if (auto* telemetry = existing->GetComponent<BikeIngameData>()) telemetry->Init();
  }
  // A restart or revive reuses the bike with a new rider; the previous
  // rider goes with the previous race's riders (DestroyIABikes) or, after a
  // revive, here.
  if (revive) {
    // This has to come before SpawnDriver below, or the new rider would be destroyed along with
    // the old one.
    for (CarDriver* rider : existing->GetComponentsInChildren<CarDriver>(true)) Destroy(rider->gameObject());
  }
  existing->transform()->setPosition(position);
  CarController* controller = playerCarController.get();
  // The bike is still returned in this case, but without a rider.
  if (!controller) {
    Debug::LogError("BikeSpawner: the player's bike has no CarController");
    return existing;
  }
  controller->setCollided(false);
  controller->setInGame(true);
  // Physics can move the bike along x and z but not lift or turn it. The constraints are set on a
  // reused bike too, so each start begins with the same ones.
  if (auto* body = existing->GetComponent<Rigidbody>())
    body->setConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
  controller->Init();
  SpawnDriver(controller);
  return existing;
}

void BikeSpawner::SpawnDriver(CarController* bike) {
  if (!bike) return;
  Configuration& config = Configuration::Instance();
  // Until the demo race is finished the rider is DriverMale1, whatever is configured.
  const eDriver rider = config.GameMode().GetDemoRaceFinished() ? config.getDriverType() : eDriver::DriverMale1;
  Transform* pivot = bike->DriverPivot();
  const Vector3 seat = pivot ? pivot->position() : bike->transform()->position();
  CarDriver* driver = PlaceRider(rider, bike->gameObject(), seat, false);
  if (driver && bike->Volante()) driver->_manubrio = bike->Volante();
}

GameObject* BikeSpawner::SpawnIABike(int order) {
  // Vespa stands only if the level matches none of the cases below.
  eBike bike = eBike::Vespa;
  switch (Configuration::Instance().GameMode().getIALevel()) {
    case eIALevel::Easy: bike = _IABasic; break;
    case eIALevel::Normal: bike = _IAMedium; break;
    case eIALevel::Hard: bike = _IAHard; break;
    case eIALevel::Extreme: bike = _IAExtreme; break;
  }
  GameObject* source = BikeTemplate(bike);
  if (!source) return nullptr;
  GameObject* made = Instantiate(source, Vector3::forward() * kGridStart + GetInitialDisplacement(order), Quaternion::identity());
  _IABike = made;
  made->setTag(kOpponentTag);
  made->setName("Bike_IA_" + std::string(ToString(bike)));

  if (CarController* controller = made->GetComponent<CarController>()) {
    controller->setInGame(true);
    controller->setGame(Game::Instance());
    controller->setSoundController(SceneBikeSound());
    controller->setIsIA(true);
  }
  auto* driver = made->AddComponent<CarRaceIA>();
  // The reference is taken as it is now, so a player's bike spawned later would not reach this
  // driver.
  driver->_playerCar = _playerBike;

  // The computer bike's rider is a woman when the player rides one of the
  // first three men.
  const eDriver playerRider = Configuration::Instance().getDriverType();
  // DriverMale2 as the player gives DriverFemale1 here; a player's rider outside those three gives
  // DriverMale1.
  const bool firstMen = playerRider == eDriver::DriverMale1 || playerRider == eDriver::DriverMale2 ||
                        playerRider == eDriver::DriverMale3;
  PlaceRider(firstMen ? eDriver::DriverFemale1 : eDriver::DriverMale1, made, made->transform()->position(), true);

  if (auto* paint = made->GetComponent<CarAccesories>()) {
    paint->SetNewMaterials();
    const std::vector<Color>& colours = paint->PaintsColors();
    // The index relies on the upper bound being exclusive: 4 colours give 0 to 3. An empty list is
    // skipped because indexing it would be out of bounds.
    if (!colours.empty()) paint->SetCarColor(colours[static_cast<size_t>(Random::Range(0, static_cast<int>(colours.size())))]);
  }
  return made;
}

GameObject* BikeSpawner::SpawnGhostBike(const GhostBike& ghost, int order) {
  constexpr float kBlendSeconds = 5.0f;
  // Stored before the template lookup, so it names the requested ghost even when the spawn fails.
  _ghostBike = ghost;
  GameObject* source = BikeTemplate(ghost.Bike());
  if (!source) return nullptr;
  GameObject* made = Instantiate(source, Vector3::forward() * kGridStart + GetInitialDisplacement(order), Quaternion::identity());
  _IABike = made;
  made->setTag(kOpponentTag);
  made->setName("Bike_Ghost_" + std::string(ToString(ghost.Bike())));
  if (CarController* controller = made->GetComponent<CarController>()) {
    controller->setInGame(true);
    controller->setGame(Game::Instance());
    controller->setIsIA(true);
  }
  auto* playback = made->AddComponent<GhostBikeController>();
  // BikeRaceInfoController::Init reads the rider's name and country from this component, so the
  // run has to be set before the standings are built.
  playback->SetGhostBike(ghost);
  playback->SetInitialDisplacement(kBlendSeconds);
  PlaceRider(ghost.Driver(), made, made->transform()->position(), true);
  if (auto* paint = made->GetComponent<CarAccesories>()) {
    paint->SetNewMaterials();
    paint->SetCarColor(ghost.Color());
  }
  return made;
}

void BikeSpawner::DestroyIABikes() {
  for (GameObject* rider : GameObject::FindGameObjectsWithTag(kRiderTag)) Destroy(rider);
  // Searching by tag catches all tagged opponents, while _IABike holds just the latest one.
  // SpawnPlayerBike does not set this tag on the player's bike, which is kept for reuse.
  for (GameObject* bike : GameObject::FindGameObjectsWithTag(kOpponentTag)) Destroy(bike);
}
