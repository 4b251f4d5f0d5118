// The engine's gearbox and torque, the upgrade read-outs, the refusal of
// broken figures, and the physics step of a real bike template on a flat
// road: the speed floor, the finished roll-out, the road edges, steering,
// nitro, the views and the bike held outside play.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/core/eCamara.h"
#include "game/riding/BikeNitro.h"
#include "game/riding/Engine.h"
#include "game/riding/Upgradeable.h"
#include "tests/game/riding/RidingFixture.h"

using namespace engine;

namespace ridingtest {
namespace {

// Ratios 3, 2, 1.5, 1.2 on a wheel of 1 m: RPM = speed x 60 x ratio.
Engine Gearbox() {
  Engine e;
  e.gearRatios = {3.0f, 2.0f, 1.5f, 1.2f};
  e._maxRPM = 6000.0f;
  e.minRPM = 1500.0f;
  e._wheelRatio = 1.0f;
  return e;
}

class CarControllerTest : public RidingFixture {};

TEST_F(CarControllerTest, SetMaxKPHScalesTheRatiosToTheTopSpeed) {
  for (float kph : {100.0f, 187.5f, 330.0f}) {
    Engine e = Gearbox();
    e.SetMaxKPH(kph);
    EXPECT_NEAR(e.GetMaxKPH(), kph, kph * 1e-5f);
    EXPECT_NEAR(e.gearRatios[0] / e.gearRatios[3], 2.5f, 1e-5f);  // the spacing stays
  }
  // The rubber band may ask for no speed at all: the ratios stay, one line says so.
  for (float kph : {0.0f, -40.0f}) {
    Engine e = Gearbox();
    LogCapture log;
    e.SetMaxKPH(kph);
    EXPECT_EQ(e.gearRatios, Gearbox().gearRatios);
    EXPECT_TRUE(log.contains(LogLevel::Error, "Engine.SetMaxKPH"));
  }
}

TEST_F(CarControllerTest, ShiftsUpToTheLowestGearBelowTheMaximumAndDownToTheHighestAboveTheMinimum) {
  struct Case {
    const char* name;
    int gear;
    float speed;  // m/s
    int expected;
  };
  const Case cases[] = {
      {"first to second at the limit", 0, 40.0f, 1},      // 7200 rpm; second gives 4800
      {"skips a gear that is still too fast", 0, 55.0f, 2},  // second would give 6600
      {"top speed in the last gear: nothing", 3, 84.0f, 3},  // 6048 rpm, no gear below the limit
      {"down to the highest gear above the minimum", 3, 15.0f, 1},  // 1080; third 1350, second 1800
      {"between the limits: nothing", 1, 30.0f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EventLog events;
    Engine e = Gearbox();
    e.currentGear = c.gear;
    e.RPM = e.CalcEngineRPM(c.gear, c.speed);
    const float rpm = e.RPM;
    EXPECT_EQ(e.ShiftGears(c.speed), c.expected != c.gear);
    EXPECT_EQ(e.currentGear, c.expected);
    EXPECT_EQ(events[GameMessageType::shiftGear], c.expected != c.gear ? 1 : 0);
    EXPECT_EQ(e.RPM, rpm);  // this step keeps the RPM it had
  }
}

TEST_F(CarControllerTest, TorqueFallsFromFullAtMinimumToAThirdAtTheMaximum) {
  Engine e;
  e._force = 200.0f;
  e.minRPM = 2000.0f;
  e._maxRPM = 8000.0f;
  const struct {
    float rpm, torque;
  } cases[] = {{1000.0f, 200.0f}, {2000.0f, 200.0f}, {5000.0f, 135.0f}, {8000.0f, 70.0f}, {9500.0f, 70.0f}};
  for (const auto& c : cases) {
    e.RPM = c.rpm;
    EXPECT_NEAR(e.getInstantForce(), c.torque, 1e-3f) << c.rpm;
  }
  // Nitro raises the limit, so the same RPM gives more torque.
  e.RPM = 8000.0f;
  e.NitroFactor(0.5f);
  EXPECT_NEAR(e.getInstantForce(), 200.0f * (1.0f - 0.65f * 0.6f), 1e-3f);
}

TEST_F(CarControllerTest, LevelThreeReadsThirtyPercentAboveLevelZero) {
  Engine e = Gearbox();
  e._force = 100.0f;
  const float baseTop = e.getLevel();
  e.upgrade(3, 0.1f);
  EXPECT_NEAR(e.getLevel(), 1.3f * baseTop, 1e-3f);
  EXPECT_NEAR(e.getMaxLevel(), 1.3f * baseTop, 1e-3f);
  EXPECT_NEAR(e.getNextLevel(), 1.3f * baseTop, 1e-3f);  // nothing above the top level
  EXPECT_NEAR(e.force(), 130.0f, 1e-3f);
  EXPECT_NEAR(e.maxRPM(), 7800.0f, 1e-2f);
  e.upgrade(1, 0.1f);
  EXPECT_NEAR(e.getNextLevel(), 1.2f * baseTop, 1e-3f);

  BreakSystem brake;
  brake._breakForce = 8.0f;
  Handling handling;
  handling._handlingMaxSpeed = 5.0f;
  EXPECT_NEAR(brake.getMaxLevel(), 10.4f, 1e-4f);
  EXPECT_NEAR(handling.getMaxLevel(), 6.5f, 1e-4f);
  EXPECT_EQ(brake.breakForce(), 8.0f);  // level 0
  EXPECT_EQ(handling.HandlingMaxSpeed(), 5.0f);
}

TEST_F(CarControllerTest, BrokenFiguresAreNamed) {
  struct Case {
    const char* name;
    std::vector<float> ratios;
    float minRPM, maxRPM;
    int maxKPH;
    bool good;
  };
  const Case cases[] = {
      {"good", {3, 2, 1}, 2000, 8000, 150, true},   {"no gear", {}, 2000, 8000, 150, false},
      {"rising", {2, 3}, 2000, 8000, 150, false},   {"equal", {2, 2}, 2000, 8000, 150, false},
      {"zero ratio", {2, 0}, 2000, 8000, 150, false}, {"min above max", {3, 2}, 9000, 8000, 150, false},
      {"no top speed", {3, 2}, 2000, 8000, 0, false},
  };
  for (const Case& c : cases) {
    Engine e;
    e.gearRatios = c.ratios;
    e.minRPM = c.minRPM;
    e._maxRPM = c.maxRPM;
    EXPECT_EQ(e.CheckFigures(c.maxKPH).empty(), c.good) << c.name;
  }
}

// A bike authored with broken figures says so once and rides on safe ones:
// no division by zero, a finite top speed.
TEST_F(CarControllerTest, ABikeWithBrokenFiguresRidesOnSafeOnes) {
  Road();
  LogCapture log;
  GameObject* go = GameObject::Create("Broken");
  go->SetActive(false);
  go->AddComponent<engine::Rigidbody>();
  auto* bike = go->AddComponent<CarController>();
  bike->engine.gearRatios.clear();
  bike->_maxKPH = 0;
  go->SetActive(true);
  EXPECT_EQ(log.count("the figures of Broken are refused (no gear ratio)"), 1);
  EXPECT_FALSE(bike->Engine().gearRatios.empty());
  EXPECT_NEAR(bike->Engine().GetMaxKPH(), 100.0f, 1e-2f);
  bike->setGame(&game());
  bike->setInGame(true);
  bike->getInputer().SetAxis(1.0f, 0.0f);
  Steps(10);
  EXPECT_TRUE(std::isfinite(bike->Speedometer().KPH));
  EXPECT_TRUE(std::isfinite(bike->Engine().RPM));
}

// Braking to a stand in a race stops at 20 km/h; a finished bike rolls out
// to 0 and never backwards.
TEST_F(CarControllerTest, RacingBikesKeepTwentyAndFinishedOnesStopWithoutRollingBack) {
  Road();
  CarController* racing = Bike(eBike::DucatiM1200, {-2.5f, 0, 0});
  CarController* finished = Bike(eBike::DucatiM1200, {2.5f, 0, 0}, true);
  Steps(1);
  for (CarController* b : {racing, finished}) b->Rigidbody()->setVelocity({0, 0, 60.0f * kKph});
  racing->getInputer().SetAxis(-1.0f, 0.0f);
  finished->setFinish(true);
  float lowest = 1000.0f;
  for (int i = 0; i < 150; ++i) {
    Steps(1);
    lowest = std::min(lowest, Kph(finished));
  }
  EXPECT_NEAR(Kph(racing), 20.0f, 1e-3f);
  EXPECT_EQ(Kph(finished), 0.0f);
  EXPECT_GE(lowest, 0.0f);
  EXPECT_EQ(finished->getInputerVertical(), -1.0f);  // the finished bike brakes by itself
}

// At the road's edge steering outwards does nothing; a bike past the edge
// is put back on it. (The body's lean tips its suspension a little
// sideways, so the position, not the body's speed, tells what the step did.)
TEST_F(CarControllerTest, TheRoadEdgesHoldTheBike) {
  Road();
  struct Case {
    const char* name;
    float x;
    float steer;
    float expectedX;  // after half a second; NAN: well inside
  };
  const Case cases[] = {
      {"holding right at 4.8", 4.8f, 1.0f, 4.8f},
      {"holding left at -4.8", -4.8f, -1.0f, -4.8f},
      {"steering back in at 4.8", 4.8f, -1.0f, NAN},
      {"past the edge at 5.2", 5.2f, 0.0f, 5.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CarController* bike = Bike(eBike::DucatiM1200, {0, 0, 0});
    Ride(bike, 80.0f);
    bike->getInputer().SetAxis(0.0f, c.steer);
    Steps(30);  // the steering value builds up
    bike->transform()->setPosition({c.x, 0, bike->transform()->position().z});
    Steps(25);
    const float x = bike->transform()->position().x;
    if (std::isnan(c.expectedX)) {
      EXPECT_LT(x, 3.0f);
    } else {
      EXPECT_NEAR(x, c.expectedX, 0.05f);
      EXPECT_LE(std::fabs(x), 5.0f);
    }
    DestroyImmediate(bike->gameObject());
  }
}

// Released from full lock, the steering value falls by s = step x handling
// acceleration each step and snaps to 0 once below s.
TEST_F(CarControllerTest, ReleasedSteeringFallsBackAndSnapsToZero) {
  Road();
  CarController* bike = Bike();
  Ride(bike, 100.0f);
  const float s = kStep * bike->Handling().HandlingAcceleration();
  bike->getInputer().SetAxis(0.0f, 1.0f);
  Steps(static_cast<int>(std::ceil(1.0f / s)) + 5);
  const float held = bike->InputerFactor();
  EXPECT_GT(held, 1.0f - s);
  EXPECT_LE(held, 1.0f);
  bike->getInputer().SetAxis(0.0f, 0.0f);
  float last = held;
  int steps = 0;
  while (bike->InputerFactor() > 0.0f && steps < 1000) {
    Steps(1);
    ++steps;
    const float k = bike->InputerFactor();
    if (k > 0.0f) {
      EXPECT_NEAR(last - k, s, 1e-5f);
    }
    EXPECT_TRUE(k == 0.0f || k >= s - 1e-5f);  // nothing lingers below one step
    last = k;
  }
  EXPECT_EQ(bike->InputerFactor(), 0.0f);
  EXPECT_NEAR(static_cast<float>(steps), std::floor(held / s), 1.0f);
  Steps(60);  // the lean settles too
  EXPECT_NEAR(bike->Rigidbody()->velocity().x, 0.0f, 1e-3f);
}

// Nitro at top speed: the limit rises by half, so the top speed read-out is
// 1.5 times the normal one, and the push alone adds 5 m/s per second.
TEST_F(CarControllerTest, NitroPushesFiveMetresPerSecondAndRaisesTheTopSpeedByHalf) {
  Road();
  CarController* bike = Bike(eBike::YamahaR1);
  Steps(2);  // the tank fills one frame after the start
  const float top = bike->Engine().GetMaxKPH();
  EXPECT_NEAR(top, 230.0f, 0.1f);
  bike->Engine().currentGear = static_cast<int>(bike->Engine().gearRatios.size()) - 1;
  Ride(bike, top);
  bike->getInputer().SetNitro(true);  // no throttle: the push alone
  Steps(1);
  const float start = bike->Rigidbody()->velocity().z;
  Steps(50);
  EXPECT_NEAR(bike->Rigidbody()->velocity().z - start, 5.0f, 0.05f);
  EXPECT_NEAR(bike->Engine().GetMaxKPH(), 1.5f * top, 0.2f);
  bike->getInputer().SetNitro(false);
  Steps(2);
  EXPECT_NEAR(bike->Engine().GetMaxKPH(), top, 0.1f);
}

// Full throttle from the floor: each time the RPM reaches the limit the box
// shifts up (one shiftGear each); at the top in the last gear the torque is
// 0 and no shift follows.
TEST_F(CarControllerTest, FullThrottleShiftsThroughEveryGearAndHoldsTheTop) {
  Road();
  CarController* bike = Bike(eBike::HondaVt750);
  EventLog events;
  bike->getInputer().SetAxis(1.0f, 0.0f);
  Steps(1000);
  const int gears = static_cast<int>(bike->Engine().gearRatios.size());
  EXPECT_EQ(bike->Engine().currentGear, gears - 1);
  EXPECT_EQ(events[GameMessageType::shiftGear], gears - 1);
  events.Clear();
  Steps(50);
  EXPECT_EQ(events[GameMessageType::shiftGear], 0);
  EXPECT_EQ(bike->wheelR.collider->motorTorque(), 0.0f);
  EXPECT_NEAR(Kph(bike), 145.0f, 145.0f * 0.01f);
}

// Outside play the bike is held still with full brake; while the race is
// paused only the pose moves, and the body keeps its speed.
TEST_F(CarControllerTest, OutsidePlayTheBikeIsHeldAndWhilePausedItCoasts) {
  Road();
  CarController* shown = Bike(eBike::Vespa, {-2.5f, 0, 0});
  CarController* paused = Bike(eBike::Vespa, {2.5f, 0, 0}, true);
  shown->setInGame(false);
  Steps(1);
  shown->Rigidbody()->setVelocity({0, 0, 10});
  paused->Rigidbody()->setVelocity({0, 0, 10});
  GameTestAccess::SetRunning(game(), false);
  Steps(20);
  EXPECT_EQ(shown->Rigidbody()->velocity().z, 0.0f);
  EXPECT_EQ(shown->getInputerVertical(), -1.0f);
  EXPECT_NEAR(paused->Rigidbody()->velocity().z, 10.0f, 1e-4f);
}

// The player's bike shows the high-detail body in the first-person view
// (the saved camera, then each camera change); a computer bike always shows
// the low-detail one. Init runs again on a revive without a second listener.
TEST_F(CarControllerTest, TheViewChoosesTheBodyOfThePlayersBikeOnly) {
  Road();
  Configuration::Instance().setCamara(eCamara::CamaraFirstPerson);
  CarController* player = Bike(eBike::BmwR1200, {-2.5f, 0, 0});
  CarController* computer = Bike(eBike::BmwR1200, {2.5f, 0, 0}, true);
  Steps(1);
  EXPECT_TRUE(player->FirstPersonCamera());
  EXPECT_EQ(player->Model(), player->_modelHD.get());
  EXPECT_FALSE(player->_modelLD->activeSelf());
  EXPECT_EQ(computer->Model(), computer->_modelLD.get());
  EXPECT_FALSE(computer->_modelHD->activeSelf());

  player->Init();
  player->Init();
  // Both bikes and the player's dashboard (the computer bike's removed itself).
  EXPECT_EQ(Messenger::ListenerCount("changecamera"), 3);
  GameMessenger::Broadcast(GameMessageType::changecamera, static_cast<int>(eCamara::CamaraFar));
  EXPECT_FALSE(player->FirstPersonCamera());
  EXPECT_TRUE(player->_modelLD->activeSelf());
  GameMessenger::Broadcast(GameMessageType::changecamera, static_cast<int>(eCamara::CamaraFirstPerson));
  EXPECT_TRUE(player->_modelHD->activeSelf());
  EXPECT_FALSE(computer->_modelHD->activeSelf());
  DestroyImmediate(player->gameObject());
  EXPECT_EQ(Messenger::ListenerCount("changecamera"), 1);
}

}  // namespace
}  // namespace ridingtest
