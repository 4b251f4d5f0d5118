// The ride's game events: overtakes counted as traffic cars leave the
// bike's trigger, wrong-way overtakes, distance, seconds at high speed and
// in the wrong direction, and the extreme crash.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "game/riding/BikeIngameData.h"
#include "tests/game/riding/RidingFixture.h"

using namespace engine;

namespace ridingtest {
namespace {

class RideTelemetryTest : public RidingFixture {
 protected:
  // The player's bike riding steadily at `kph` with its telemetry on.
  CarController* Rider(float kph, float x = 1.25f) {
    Road();
    CarController* bike = Bike(eBike::DucatiM1200, {x, 0, 0});
    Steps(1);
    Ride(bike, kph);
    bike->GetComponent<BikeIngameData>()->Init();
    return bike;
  }
  // Puts the car 20 m ahead of the bike in the next lane and rides until
  // it is 10 m behind.
  void Pass(CarController* bike, IACarController* car, float laneX) {
    const float z = bike->transform()->position().z;
    car->transform()->setPosition({laneX, 0, z + 20.0f});
    while (bike->transform()->position().z < z + 30.0f + 4.0f) Steps(1);
  }
};

// A car left behind counts above 100 km/h; the car counted last (even when
// it was passed too slowly to count) does not count again until another car
// has left the trigger, so weaving A, B, A counts A twice.
TEST_F(RideTelemetryTest, OvertakesCountEachCarOnceInARow) {
  CarController* bike = Rider(90.0f);
  IACarController* a = Car({3.75f, 0, -500});
  IACarController* b = Car({3.75f, 0, -500});
  EventLog events;
  struct Step {
    IACarController* car;
    float kph;
    int overtakes;  // counted so far
  };
  const Step steps[] = {
      {a, 90.0f, 0},   // too slow, and A becomes the last car
      {a, 110.0f, 0},  // A again: not counted
      {b, 110.0f, 1},
      {b, 110.0f, 1},  // the same car twice in a row
      {a, 110.0f, 2},  // A, B, A
  };
  for (const Step& s : steps) {
    Ride(bike, s.kph);
    Pass(bike, s.car, 3.75f);
    EXPECT_EQ(events[GameMessageType::overtake], s.overtakes);
  }
  EXPECT_EQ(events[GameMessageType::baddirectionovertake], 0);
  // A crashed car is not counted.
  IACarController* crashed = Car({3.75f, 0, -500});
  crashed->setCollision();
  Pass(bike, crashed, 3.75f);
  EXPECT_EQ(events[GameMessageType::overtake], 2);
}

// Two-way road, 80 km/h on the oncoming half: each car left behind is a
// wrong-way overtake, none is a plain overtake, and no wrong-way seconds
// pass below 120 km/h.
TEST_F(RideTelemetryTest, TheOncomingHalfOfATwoWayRoadCountsWrongWayOvertakes) {
  GameTestAccess::SetMode(game(), eGameMode::TwoWay);
  CarController* bike = Rider(80.0f, -2.5f);
  EventLog events;
  for (float lane : {-3.75f, -0.25f}) Pass(bike, Car({lane, 0, -500}, false), lane);
  EXPECT_EQ(events[GameMessageType::baddirectionovertake], 2);
  EXPECT_EQ(events[GameMessageType::overtake], 0);
  EXPECT_EQ(events[GameMessageType::baddirectionseconds], 0);
}

// Seconds above 120 km/h are reported one at a time; what is left waits
// while the bike is slower and counts on when it is fast again. On the
// oncoming half of a two-way road they also count as wrong-way seconds.
TEST_F(RideTelemetryTest, HighSpeedSecondsKeepTheirRemainder) {
  GameTestAccess::SetMode(game(), eGameMode::TwoWay);
  CarController* bike = Rider(130.0f, -2.5f);
  auto* data = bike->GetComponent<BikeIngameData>();
  EventLog events;
  Steps(75);  // 1.5 s
  EXPECT_EQ(events[GameMessageType::highspeedseconds], 1);
  EXPECT_EQ(events[GameMessageType::baddirectionseconds], 1);
  EXPECT_NEAR(data->_highspeedTimer, 0.5f, 0.03f);
  Ride(bike, 100.0f);
  Steps(50);
  EXPECT_NEAR(data->_highspeedTimer, 0.5f, 0.03f);
  Ride(bike, 130.0f);
  Steps(24);
  EXPECT_EQ(events[GameMessageType::highspeedseconds], 1);
  Steps(3);
  EXPECT_EQ(events[GameMessageType::highspeedseconds], 2);
}

// Distance goes out in reports of 10 m; metres beyond each 10 are dropped.
// At 130 km/h a step covers 0.722 m, so 97 steps make 70.06 m but only six
// reports of 14 steps each.
TEST_F(RideTelemetryTest, DistanceIsReportedInTensWithoutCarryingTheRest) {
  Rider(130.0f);
  EventLog events;
  Steps(97);
  EXPECT_EQ(events[GameMessageType::distancemts], 60);
}

// A crash above 150 km/h is extreme, once; at 150 it is not.
TEST_F(RideTelemetryTest, OnlyACrashAbove150IsExtreme) {
  for (float kph : {151.0f, 150.0f}) {
    SCOPED_TRACE(kph);
    CarController* bike = Rider(60.0f);
    EventLog events;
    bike->setCollided(true);
    bike->CollisionVelocityKPH = kph;
    Steps(3);
    EXPECT_EQ(events[GameMessageType::extremedie], kph > 150.0f ? 1 : 0);
    DestroyImmediate(bike->gameObject());
  }
}

}  // namespace
}  // namespace ridingtest
