// When a bike crashes: the contact rules of the player's bike (speed,
// direction of the car, sideways touches, steering, Race mode), the slowing
// contacts with race bikes and road parts, and the sweep ahead that every
// racing bike makes.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "tests/game/riding/RidingFixture.h"

using namespace engine;

namespace ridingtest {
namespace {

class CrashRulesTest : public RidingFixture {
 protected:
  // What the engine hands the bike when it touches `other`.
  static engine::Collision Contact(engine::Collider* other, Vector3 normal) {
    engine::Collision c;
    c.collider = other;
    c.rigidbody = other->attachedRigidbody();
    c.gameObject = c.rigidbody ? c.rigidbody->gameObject() : other->gameObject();
    c.transform = c.gameObject->transform();
    ContactPoint point;
    point.normal = normal;
    point.otherCollider = other;
    c.contacts.push_back(point);
    return c;
  }
  static engine::Collider* ColliderOf(IACarController* car) {
    return car->GetComponentInChildren<engine::Collider>();
  }
  static bool Crashed(CarController* bike, IACarController* car) {
    const bool all = bike->Collided() && car->getCollision() && car->getPlayerCarCollision() &&
                     bike->Rigidbody()->constraints() == RigidbodyConstraints::FreezeAll &&
                     bike->Model() == bike->_modelLD.get();
    return all;
  }
};

// The contact rules, touch by touch, with the speed the bike rides at.
TEST_F(CrashRulesTest, ContactsCrashByDirectionSpeedAndSteering) {
  Road();
  struct Case {
    const char* name;
    bool forwardCar;
    float carDz;     // the car's z from the bike's
    Vector3 normal;  // from the car towards the bike
    float steer;
    float kph;
    bool race;
    bool crash;
  };
  const Vector3 fromAhead{0, 0, -1};
  const Vector3 fromBehind{0, 0, 1};
  const Vector3 fromRight{-1, 0, 0};
  const Case cases[] = {
      {"rear-end at 90", true, 5.0f, fromAhead, 0.0f, 90.0f, false, true},
      {"rear-end at 70 (minimum 80)", true, 5.0f, fromAhead, 0.0f, 70.0f, false, false},
      {"clipping a car whose z is behind the bike", true, -1.0f, {-0.6f, 0, 0.4f}, 1.0f, 120.0f, false, false},
      {"steering into a car's side", true, 1.0f, fromRight, 1.0f, 100.0f, false, true},
      {"brushing a car's side without steering", true, 1.0f, fromRight, 0.0f, 100.0f, false, false},
      {"oncoming car head-on at 30", false, 5.0f, fromAhead, 0.0f, 30.0f, false, true},
      {"oncoming car brushed sideways without steering", false, 1.0f, fromRight, 0.0f, 100.0f, false, false},
      {"oncoming car touched sideways while steering", false, 1.0f, fromRight, -0.5f, 100.0f, false, true},
      {"Race mode rear-end at 150", true, 5.0f, fromAhead, 0.0f, 150.0f, true, false},
      {"Race mode oncoming", false, 5.0f, fromAhead, 0.0f, 150.0f, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameTestAccess::SetMode(game(), c.race ? eGameMode::Race : eGameMode::TwoWay);
    CarController* bike = Bike();
    Ride(bike, c.kph);
    bike->getInputer().SetAxis(0.0f, c.steer);
    IACarController* car = Car(bike->transform()->position() + Vector3{2.5f, 0, c.carDz}, c.forwardCar);
    bike->OnCollisionEnter(Contact(ColliderOf(car), c.normal));
    EXPECT_EQ(bike->Collided(), c.crash);
    if (c.crash) {
      EXPECT_TRUE(Crashed(bike, car));
    } else {
      EXPECT_FALSE(car->getCollision());
    }
    EXPECT_NEAR(bike->CollisionVelocityKPH, c.kph, 0.01f);
    DestroyImmediate(car->gameObject());
    DestroyImmediate(bike->gameObject());
  }
}

// A car that runs into the bike from behind pushes it 1 m/s forward and
// does not crash it; a crashed bike never crashes again.
TEST_F(CrashRulesTest, AHitFromBehindPushesAndACrashHappensOnce) {
  Road();
  CarController* bike = Bike();
  Ride(bike, 60.0f);
  IACarController* behind = Car(bike->transform()->position() + Vector3{0, 0, -4.0f});
  const float before = bike->Rigidbody()->velocity().z;
  bike->OnCollisionEnter(Contact(ColliderOf(behind), {0, 0, 1}));
  EXPECT_NEAR(bike->Rigidbody()->velocity().z, before + 1.0f, 1e-4f);
  EXPECT_FALSE(bike->Collided());

  IACarController* oncoming = Car(bike->transform()->position() + Vector3{0, 0, 5.0f}, false);
  bike->OnCollisionEnter(Contact(ColliderOf(oncoming), {0, 0, -1}));
  ASSERT_TRUE(Crashed(bike, oncoming));
  IACarController* another = Car(bike->transform()->position() + Vector3{-2.5f, 0, 5.0f}, false);
  bike->OnCollisionEnter(Contact(ColliderOf(another), {0, 0, -1}));
  EXPECT_FALSE(another->getCollision());
}

// Race bikes and road parts take 10 % of the speed at each touch and never
// crash the bike; a computer bike ignores its contacts.
TEST_F(CrashRulesTest, RaceBikesAndRoadPartsSlowTheBikeByATenth) {
  Road();
  CarController* player = Bike(eBike::DucatiM1200, {-2.5f, 0, 0});
  CarController* rival = Bike(eBike::DucatiM1200, {2.5f, 0, 0}, true);
  GameObject* rail = GameObject::Create("Barrier");
  rail->setTag("Road");
  rail->transform()->setPosition({6.5f, 0.5f, 20.0f});
  auto* railCollider = rail->AddComponent<BoxCollider>();
  railCollider->setSize({0.2f, 1.0f, 40.0f});
  Ride(player, 100.0f);
  rival->Rigidbody()->setVelocity({0, 0, 100.0f * kKph});

  const float v0 = player->Rigidbody()->velocity().z;
  player->OnCollisionEnter(Contact(rival->Collider(), {1, 0, 0}));
  EXPECT_NEAR(player->Rigidbody()->velocity().z, 0.9f * v0, 1e-4f);
  player->OnCollisionEnter(Contact(railCollider, {-1, 0, 0}));
  EXPECT_NEAR(player->Rigidbody()->velocity().z, 0.81f * v0, 1e-4f);
  EXPECT_FALSE(player->Collided());
  EXPECT_NEAR(player->CollisionVelocityKPH, 100.0f, 0.01f);

  const float rivalSpeed = rival->Rigidbody()->velocity().z;
  rival->OnCollisionEnter(Contact(player->Collider(), {-1, 0, 0}));
  EXPECT_EQ(rival->Rigidbody()->velocity().z, rivalSpeed);
  EXPECT_EQ(rival->CollisionVelocityKPH, 0.0f);
}

// A real rear-end, through the physics world's contact: a low car (under
// the sweep, so only the touch counts) ahead in the lane, at 70 and at
// 90 km/h.
TEST_F(CrashRulesTest, ARealRearEndCrashesOnlyAboveTheMinimumSpeed) {
  Road();
  for (float kph : {70.0f, 90.0f}) {
    SCOPED_TRACE(kph);
    CarController* bike = Bike();
    Ride(bike, kph);
    IACarController* car = Car(bike->transform()->position() + Vector3{0, 0, 6.0f}, true, 0.35f, 3.0f);
    Steps(40);
    EXPECT_EQ(bike->Collided(), kph > 80.0f);
    EXPECT_EQ(car->getCollision(), kph > 80.0f);
    EXPECT_GT(bike->CollisionVelocityKPH, 0.0f);  // the touch happened
    DestroyImmediate(car->gameObject());
    DestroyImmediate(bike->gameObject());
  }
}

// The sweep looks past triggers: a gate just before a car does not hide it,
// and the crash comes in the very step the car is within reach.
TEST_F(CrashRulesTest, TheSweepFindsTheCarBehindATrigger) {
  Road();
  CarController* bike = Bike();
  Ride(bike, 60.0f);
  Ride(bike, 60.0f);
  const float z = bike->transform()->position().z;
  // Next step the sphere (0.25 m, from 1 m ahead) sweeps the last step's
  // 0.33 m: it reaches the gate at +1.30 and the car's tail at +1.45.
  GameObject* gate = GameObject::Create("RoadLPFix");
  gate->transform()->setPosition({0, 1.0f, z + 1.325f});
  auto* gateBox = gate->AddComponent<BoxCollider>();
  gateBox->setSize({12.0f, 3.0f, 0.05f});
  gateBox->setIsTrigger(true);
  IACarController* car = Car({0, 0, z + 1.45f + 2.0f});
  Steps(1);
  EXPECT_TRUE(Crashed(bike, car));
}

// Race mode: sweeping into a car stops the bike for one step, and the floor
// sets it going again; it never crashes.
TEST_F(CrashRulesTest, InRaceModeTheSweepOnlyStopsTheBikeForAStep) {
  GameTestAccess::SetMode(game(), eGameMode::Race);
  Road();
  CarController* bike = Bike();
  Ride(bike, 60.0f);
  IACarController* car = Car(bike->transform()->position() + Vector3{0, 0, 8.0f});
  int stops = 0;
  bool restarted = false;
  float previous = Kph(bike);
  for (int i = 0; i < 100; ++i) {
    Steps(1);
    const float kph = Kph(bike);
    if (kph < 0.01f) ++stops;
    if (previous < 0.01f && std::fabs(kph - 20.0f) < 0.01f) restarted = true;
    previous = kph;
  }
  EXPECT_GT(stops, 0);
  EXPECT_TRUE(restarted);
  EXPECT_FALSE(bike->Collided());
  EXPECT_FALSE(car->getCollision());
}

}  // namespace
}  // namespace ridingtest
