#pragma once
// A world to ride in: fresh preferences, a race controller that only
// answers its getters, a flat road surface on the "Road" layer with its top
// at y 0, bikes made from the real templates and traffic cars (a root with
// the car controller over a capsule child tagged "IACarCollider"). Frames
// of 0.02 s: one physics step each.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Messenger.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "game/core/Configuration.h"
#include "game/core/GameLayers.h"
#include "game/core/GameMessenger.h"
#include "game/race/Game.h"
#include "game/riding/CarController.h"
#include "game/world/IACarController.h"
#include "tests/support/GameTestAccess.h"
#include "tests/support/WorldFixture.h"

namespace ridingtest {

constexpr float kStep = 0.02f;
constexpr float kKph = 1.0f / 3.6f;  // m/s per km/h
constexpr float kModule = 200.0f;

// Counts the broadcasts of the ride's game events while alive.
class EventLog {
 public:
  EventLog() {
    for (GameMessageType t : {GameMessageType::overtake, GameMessageType::baddirectionovertake,
                              GameMessageType::distancemts, GameMessageType::highspeedseconds,
                              GameMessageType::baddirectionseconds})
      subs_.Add(GameMessenger::AddListener(t, [this, t](int value) { counts_[t] += value; }));
    for (GameMessageType t : {GameMessageType::extremedie, GameMessageType::shiftGear})
      subs_.Add(GameMessenger::AddListener(t, [this, t] { counts_[t] += 1; }));
  }
  // The sum of the payloads (1 per broadcast for events without one).
  int operator[](GameMessageType t) const {
    auto it = counts_.find(t);
    return it == counts_.end() ? 0 : it->second;
  }
  void Clear() { counts_.clear(); }

 private:
  std::map<GameMessageType, int> counts_;
  engine::Subscriptions subs_;
};

class RidingFixture : public testsupport::WorldFixture {
 protected:
  RidingFixture() {
    engine::PlayerPrefs::Open(dataDir());
    Configuration::Instance().ResetForTests();
    game_ = GameTestAccess::MakeIdle();
    GameTestAccess::SetRunning(*game_, true);
  }
  ~RidingFixture() override { engine::PlayerPrefs::Close(); }

  Game& game() { return *game_; }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world().Frame(kStep);
  }

  // A flat road surface from z -200 to at least z `length`, 12 m wide, in
  // modules of 200 m as the road lays them.
  void Road(float length = 3000.0f) {
    for (float z = -200.0f; z < length; z += kModule) {
      engine::GameObject* road = engine::GameObject::Create("Road");
      road->setLayer(GameLayers::kRoad);
      road->transform()->setPosition({0.0f, -0.5f, z + kModule * 0.5f});
      road->AddComponent<engine::BoxCollider>()->setSize({12.0f, 1.0f, kModule});
    }
  }

  // A bike of the template, placed and in play (the player's unless
  // `computer`).
  CarController* Bike(eBike type = eBike::DucatiM1200, engine::Vector3 at = {0.0f, 0.0f, 0.0f},
                      bool computer = false) {
    const engine::GameObject* templ = engine::Resources::Load("Bikes/Moto" + std::string(ToString(type)));
    engine::GameObject* go = engine::Instantiate(templ);
    go->transform()->setPosition(at);
    auto* bike = go->GetComponent<CarController>();
    bike->setGame(game_);
    bike->setInGame(true);
    bike->setIsIA(computer);
    if (computer) go->setTag("IACarRace");
    if (!computer) GameTestAccess::SetPlayer(*game_, bike);
    return bike;
  }

  // Puts the bike at `kph` forward with no input (no torque, no brake, so
  // the speed holds) and lets one step measure it.
  void Ride(CarController* bike, float kph) {
    bike->getInputer().SetAxis(0.0f, 0.0f);
    bike->Rigidbody()->setVelocity({0.0f, 0.0f, kph * kKph});
    Steps(1);
  }

  // A traffic car: its root (with the car controller) over the capsule
  // child tagged "IACarCollider", along z, its bottom on the road. It stands
  // where it is put (its controller does not drive it), so a case places
  // and moves it itself.
  IACarController* Car(engine::Vector3 at, bool forward = true, float radius = 0.9f, float length = 4.0f) {
    engine::GameObject* root = engine::GameObject::Create("Car");
    root->transform()->setPosition(at);
    auto* car = root->AddComponent<IACarController>();
    car->setForward(forward);
    engine::GameObject* body = engine::GameObject::Create("IACarCollider", root->transform());
    body->setTag("IACarCollider");
    body->transform()->setLocalPosition({0.0f, radius, 0.0f});
    auto* capsule = body->AddComponent<engine::CapsuleCollider>();
    capsule->setDirection(2);
    capsule->setRadius(radius);
    capsule->setHeight(length);
    car->SetMultiLaneActions(true);
    car->setEnabled(false);
    return car;
  }

  static float Kph(const CarController* bike) { return bike->Rigidbody()->velocity().z * 3.6f; }

  Game* game_ = nullptr;
};

}  // namespace ridingtest
