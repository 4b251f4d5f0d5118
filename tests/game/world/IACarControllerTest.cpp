// A traffic car on its own: the speed draw, facing in the two-way mode,
// braking for what is ahead, lane changes and their lights, crashes, the
// rail, the engine sound, and the bike's physics notices against a car that
// moves by its transform.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "tests/game/world/TrafficFixture.h"

namespace traffictest {
namespace {

using engine::Random;

class IACarControllerTest : public TrafficFixture {};

bool Shown(const engine::Ref<GameObject>& lamp) { return lamp.get() && lamp->activeSelf(); }

TEST_F(IACarControllerTest, LaneSpeedIsDrawnAroundSixTenthsOfTheTopSpeedAndClamped) {
  struct Case {
    int topKph;
    float low, high;  // km/h the draws must stay within
    float reachLow, reachHigh;  // ... and come near
  };
  const Case cases[] = {{120, 52.0f, 92.0f, 55.0f, 89.0f}, {300, 130.0f, 150.0f, 133.0f, 149.9f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.topKph);
    bike_->_maxKPH = c.topKph;
    IACarController* car = MakeCar();
    float lowest = 1e9f, highest = -1e9f;
    int atCap = 0;
    Random::InitState(11);
    for (int i = 0; i < 400; ++i) {
      Place(car, 2, 100.0f);
      const float kph = car->TargetVelocityMS() / IACarController::KPHtoMS;
      lowest = std::min(lowest, kph);
      highest = std::max(highest, kph);
      atCap += kph >= 149.99f ? 1 : 0;
    }
    EXPECT_GE(lowest, c.low - 0.01f);
    EXPECT_LE(highest, c.high + 0.01f);
    EXPECT_LT(lowest, c.reachLow);
    EXPECT_GT(highest, c.reachHigh);
    if (c.topKph == 300) {
      EXPECT_GT(atCap, 200);  // most of 130..230 is above the cap
    }
  }
}

TEST_F(IACarControllerTest, TwoWayCarsLeftOfTheMiddleComeTowardsTheBikeAtHalfSpeed) {
  race().mode = eGameMode::TwoWay;
  ApplyRace();
  IACarController* car = MakeCar();

  Random::InitState(3);
  Place(car, 2, 100.0f);
  const float forwardSpeed = car->TargetVelocityMS();
  EXPECT_TRUE(car->getForward());
  EXPECT_NEAR(car->transform()->forward().z, 1.0f, 1e-4f);

  Random::InitState(3);
  Place(car, 1, 100.0f);
  EXPECT_FLOAT_EQ(car->transform()->position().x, -1.25f);
  EXPECT_FALSE(car->getForward());
  EXPECT_NEAR(car->transform()->forward().z, -1.0f, 1e-4f);
  EXPECT_FLOAT_EQ(car->TargetVelocityMS(), -0.5f * forwardSpeed);

  Frames(120);
  EXPECT_LT(car->transform()->position().z, 100.0f);
}

// The bike's capsule ahead of a car in its lane: forward cars look 30 m from
// their rear, oncoming cars 60 m.
TEST_F(IACarControllerTest, BrakesForABikeWithinItsLookAhead) {
  struct Case {
    const char* name;
    eGameMode mode;
    int lane;
    float bikeAhead;  // metres from the car's centre, the way it drives
    bool brakes;
  };
  const Case cases[] = {
      {"forward, 25 m", eGameMode::OneWay, 2, 25.0f, true},
      {"forward, 35 m", eGameMode::OneWay, 2, 35.0f, false},
      {"oncoming, 55 m", eGameMode::TwoWay, 1, 55.0f, true},
      {"oncoming, 65 m", eGameMode::TwoWay, 1, 65.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    race().mode = c.mode;
    ApplyRace();
    IACarController* car = Place(MakeCar(), c.lane, 300.0f);
    MoveBike(0.0f);
    Frames(90);  // up to speed, nothing ahead
    const float z = car->transform()->position().z;
    const float way = car->getForward() ? 1.0f : -1.0f;
    MoveBike(z + way * c.bikeAhead, car->LanePosition(c.lane));
    const float before = std::fabs(car->Velocity());
    Frames(1);
    EXPECT_EQ(car->detectForwardCars(), c.brakes);
    EXPECT_EQ(std::fabs(car->Velocity()) < before, c.brakes) << before << " -> " << car->Velocity();
    engine::Destroy(car->gameObject());
    Frames(1);
  }
}

TEST_F(IACarControllerTest, ACarAheadBlocksOnlyWhenItIsFurtherAlong) {
  IACarController* car = Place(MakeCar(), 2, 100.0f);
  IACarController* ahead = Place(MakeCar(), 2, 120.0f);
  Frames(1);
  EXPECT_TRUE(car->detectForwardCars());
  EXPECT_FALSE(ahead->detectForwardCars());  // a car behind never holds it up
}

TEST_F(IACarControllerTest, ChangingFromLaneTwoToThreeBlinksTheRightSignalUntilOnTheNewLane) {
  IACarController* car = Place(MakeCar(), 2, 100.0f);
  Frames(60);
  car->calcularNuevoCarril();
  ASSERT_EQ(car->NumeroCarril(), 3);
  const float target = car->TargetPosX();
  EXPECT_FLOAT_EQ(target, 3.75f);

  int switches = 0, framesOnLane = 0;
  bool wasOn = false, leftEverOn = false, rightOnWhileOnLane = false;
  for (int frame = 0; frame < 900; ++frame) {
    Frames(1);
    const bool right = Shown(car->Lights().TurnRight);
    leftEverOn = leftEverOn || Shown(car->Lights().TurnLeft);
    const bool onLane = std::fabs(car->transform()->position().x - target) <= 0.01f;
    if (onLane) {
      ++framesOnLane;
      rightOnWhileOnLane = rightOnWhileOnLane || (framesOnLane > 1 && right);
    } else {
      switches += right != wasOn ? 1 : 0;
    }
    wasOn = right;
  }
  EXPECT_FALSE(leftEverOn);
  EXPECT_GT(switches, 10);  // blinking at 0.25 s through a change of several seconds
  EXPECT_GT(framesOnLane, 0);
  EXPECT_FALSE(rightOnWhileOnLane);
}

TEST_F(IACarControllerTest, ACrashedCarStopsWithHazardLightsAnOncomingOneAtOnce) {
  struct Case {
    const char* name;
    eGameMode mode;
    int lane;
    bool stopsAtOnce;
  };
  const Case cases[] = {{"forward", eGameMode::OneWay, 2, false}, {"oncoming", eGameMode::TwoWay, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    race().mode = c.mode;
    ApplyRace();
    IACarController* car = Place(MakeCar(), c.lane, 500.0f);
    Frames(120);
    const float before = car->Velocity();
    car->setCollision();
    Frames(1);
    EXPECT_TRUE(car->getCollision());
    const float expected = c.stopsAtOnce ? 0.0f : before * (1.0f - kFrame);
    EXPECT_NEAR(car->Velocity(), expected, std::fabs(before) * 1e-3f);
    EXPECT_TRUE(Shown(car->Lights().Brake));
    bool bothBlinkTogether = true, blinked = false;
    for (int i = 0; i < 40; ++i) {
      Frames(1);
      const bool l = Shown(car->Lights().TurnLeft), r = Shown(car->Lights().TurnRight);
      bothBlinkTogether = bothBlinkTogether && l == r;
      blinked = blinked || l;
    }
    EXPECT_TRUE(bothBlinkTogether);
    EXPECT_TRUE(blinked);
    car->setNotCollided();
    EXPECT_FALSE(car->getCollision());
    engine::Destroy(car->gameObject());
    Frames(1);
  }
}

TEST_F(IACarControllerTest, RailCarsFollowTheRaceClockAndIgnoreCrashes) {
  race().mode = eGameMode::Race;
  ApplyRace();
  IACarController* car = Place(MakeCar(), 3, 100.0f, false);  // bronze lane 3: 90 km/h
  race().timer = 10.0f;
  ApplyRace();
  Frames(1);
  EXPECT_NEAR(car->transform()->position().z, 350.0f, 1e-3f);
  car->setCollision();
  car->setPlayerCarCollision();
  EXPECT_FALSE(car->getCollision());
  EXPECT_FALSE(car->getPlayerCarCollision());
}

TEST_F(IACarControllerTest, TheEngineIsHeardOnlyOnceThePlayerIsWithinItsDistance) {
  IACarController* car = Place(MakeCar(), 2, 200.0f);
  engine::AudioSource* engine = car->_engineSound.get();
  ASSERT_NE(engine, nullptr);
  EXPECT_FALSE(engine->enabled());
  Frames(2);
  EXPECT_FALSE(engine->enabled());  // 200 m off, heard within 60 m
  MoveBike(car->transform()->position().z - engine->maxDistance() + 5.0f);
  Frames(1);
  EXPECT_TRUE(engine->enabled());
  MoveBike(0.0f);
  Frames(1);
  EXPECT_TRUE(engine->enabled());  // not switched off again
}

// Writes down the physics notices of its object.
struct Notices : engine::MonoBehaviour {
  std::vector<std::string> seen;
  void OnCollisionEnter(const engine::Collision& c) override {
    seen.push_back("contact " + c.collider->gameObject()->tag());
  }
  void OnTriggerExit(engine::Collider* other) override { seen.push_back("exit " + other->gameObject()->tag()); }
};

// Cars have no body while they drive: a bike's body still gets its contact
// with them, and its overtake trigger sees them leave.
TEST_F(IACarControllerTest, ABikeBodyTouchesAndTriggersOnCarsMovedByTheirTransform) {
  IACarController* car = Place(MakeCar(), 2, 40.0f);  // a forward car, pulling away from z 40
  // A bike body behind it in the same lane, faster than the car.
  GameObject* bike = bike_->gameObject();
  MoveBike(0.0f, 1.25f);
  auto* body = bike->AddComponent<engine::Rigidbody>();
  body->setUseGravity(false);
  auto* log = bike->AddComponent<Notices>();
  Frames(1);
  body->setVelocity({0.0f, 0.0f, 60.0f});
  for (int i = 0; i < 120 && log->seen.empty(); ++i) Frames(1);
  ASSERT_FALSE(log->seen.empty());
  EXPECT_EQ(log->seen.front(), "contact IACarCollider");
  // Wherever the contact threw it, it goes out of the way.
  body->setVelocity(Vector3::zero());
  MoveBike(-500.0f, 20.0f);

  // A second bike stands still with a wide trigger; a car drives through it.
  // (Its own capsule stands off the car's lane, so the car does not brake.)
  GameObject* other = MakeBike({-1.25f, 0.0f, 400.0f}, 120)->gameObject();
  other->AddComponent<engine::Rigidbody>()->setIsKinematic(true);
  GameObject* sensor = GameObject::Create("Overtake", other->transform());
  auto* trigger = sensor->AddComponent<engine::BoxCollider>();
  trigger->setIsTrigger(true);
  trigger->setSize({7.5f, 2.0f, 3.0f});
  auto* sensorLog = other->AddComponent<Notices>();
  IACarController* passing = Place(MakeCar(), 0, 380.0f);
  Frames(300);
  ASSERT_GT(passing->transform()->position().z, 410.0f);
  EXPECT_NE(std::find(sensorLog->seen.begin(), sensorLog->seen.end(), "exit IACarCollider"), sensorLog->seen.end());
  (void)car;
}

}  // namespace
}  // namespace traffictest
