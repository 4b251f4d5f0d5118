#pragma once
// A race scene's traffic without the race: the asset registry with the car
// templates, the traffic table, the pool object and a player bike, with the
// race facts the traffic reads (mode, clock, distance, checkpoints) set by
// each test. Frames are 1/60 s.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/world/TrafficContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/resources/Resources.h"
#include "game/core/PrefabsList.h"
#include "game/riding/CarController.h"
#include "game/world/IACarCollider.h"
#include "game/world/IACarController.h"
#include "game/world/IACarSpawner.h"
#include "game/world/IACarVelocities.h"
#include "game/world/TrafficRace.h"
#include "tests/support/WorldFixture.h"

namespace traffictest {

using engine::GameObject;
using engine::Vector3;

inline constexpr float kFrame = 1.0f / 60.0f;

class TrafficFixture : public testsupport::WorldFixture {
 protected:
  void SetUp() override {
    engine::Random::InitState(1);  // the speed draws and lane changes of every test repeat
    race_ = TrafficRace{};
    TrafficRace::Override(race_);
    registry_ = GameObject::Create("Main")->AddComponent<PrefabsList>();
    content::HandTrafficTemplatesTo(*registry_);
    velocities_ = GameObject::Create("IACarVelocities")->AddComponent<IACarVelocities>();
    content::FillTrafficTable(*velocities_);
    GameObject::Create("IACarPool");
    bike_ = MakeBike({0.0f, 0.0f, 0.0f}, 120);
  }
  void TearDown() override { TrafficRace::ClearOverride(); }

  // Changes the race facts the traffic reads.
  TrafficRace& race() { return race_; }
  void ApplyRace() { TrafficRace::Override(race_); }

  // A bike: its controller (not in play, so it stands where it is put) and
  // a capsule along z tagged "MotoCollider".
  CarController* MakeBike(const Vector3& at, int topKph) {
    GameObject* bike = GameObject::Create("Bike");
    bike->transform()->setPosition(at);
    auto* controller = bike->AddComponent<CarController>();
    controller->_maxKPH = topKph;
    GameObject* collider = GameObject::Create("MotoCollider", bike->transform());
    collider->setTag("MotoCollider");
    auto* capsule = collider->AddComponent<engine::CapsuleCollider>();
    capsule->setDirection(2);
    capsule->setRadius(0.4f);
    capsule->setHeight(2.0f);
    capsule->setCenter({0.0f, 0.7f, 0.0f});
    return controller;
  }
  void MoveBike(float z, float x = 0.0f) { bike_->transform()->setPosition({x, 0.0f, z}); }

  // A car of the kind from its template, initialised as the pool does.
  IACarController* MakeCar(eIAcar kind = eIAcar::golf) {
    GameObject* car = engine::Instantiate(registry_->getIACar(kind));
    auto* controller = car->GetComponent<IACarController>();
    controller->Init(bike_->gameObject());
    return controller;
  }
  // Puts a car on the road as a wave does: lane, position, lane driving or
  // rail, active, speed drawn.
  IACarController* Place(IACarController* car, int lane, float z, bool laneDriving = true) {
    car->setLaneDisplacement(0.0f);
    car->setNumeroCarril(lane);
    car->setPosition({car->LanePosition(lane), 0.0f, z});
    car->SetMultiLaneActions(laneDriving);
    car->setIsActive(true);
    car->setVelocity();
    return car;
  }

  void Frames(int n) { world().RunFrames(n, kFrame); }

  IACarSpawner* MakeSpawner(int poolSize = 20) {
    auto* spawner = GameObject::Create("IACarSpawner")->AddComponent<IACarSpawner>();
    spawner->_MaxIACarPool = poolSize;
    spawner->m_mask = content::TrafficRayMask();
    return spawner;
  }

  // Cars of the pool on the road.
  static std::vector<IACarController*> Active(const IACarSpawner& spawner) {
    std::vector<IACarController*> out;
    for (const auto& ref : spawner.Pool().IacarList())
      if (IACarController* car = ref.get(); car && car->getIsActive()) out.push_back(car);
    return out;
  }

  TrafficRace race_;
  PrefabsList* registry_ = nullptr;
  IACarVelocities* velocities_ = nullptr;
  CarController* bike_ = nullptr;
};

}  // namespace traffictest
