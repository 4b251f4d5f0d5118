// The computer race driver: its probe, its choice of lane and its rubber
// band, on the real bike templates with traffic-car fixtures.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/riding/CarRaceIA.h"
#include "tests/game/riding/RidingFixture.h"

namespace ridingtest {
namespace {

class CarRaceIATest : public RidingFixture {
 protected:
  // A computer bike at `at`, its driver started and the bike at `kph`.
  CarRaceIA* Driver(float kph = 0.0f, engine::Vector3 at = {0.0f, 0.0f, 0.0f}) {
    CarController* bike = Bike(eBike::DucatiM1200, at, true);
    auto* driver = bike->gameObject()->AddComponent<CarRaceIA>();
    Ride(bike, kph);
    return driver;
  }
  static engine::Vector3 At(CarRaceIA* d) { return d->transform()->position(); }
  static Inputer& In(CarRaceIA* d) { return d->_carController->getInputer(); }
  static void Place(CarRaceIA* d, float z) {
    engine::Vector3 p = d->transform()->position();
    p.z = z;
    d->transform()->setPosition(p);
  }
};

TEST_F(CarRaceIATest, LooksAheadTwentyStepsUpToFiftyMetres) {
  Road();
  struct Case {
    float kph;
    float carRearAhead;  // metres from the bike to the car's rear
    bool seen;
  };
  // 180 km/h over 20 steps of 0.02 s is 20 m; 500 km/h would be 55.6, held at 50.
  const Case cases[] = {{180.0f, 19.0f, true}, {180.0f, 21.0f, false}, {500.0f, 49.0f, true}, {500.0f, 51.5f, false}};
  for (const Case& c : cases) {
    CarRaceIA* driver = Driver(c.kph, {0.0f, 0.0f, 0.0f});
    const float z = At(driver).z;
    // 0.9 m radius, 4 m long: the rear cap ends 2 m behind its centre.
    IACarController* car = Car({0.0f, 0.0f, z + c.carRearAhead + 2.0f});
    driver->updateInputIACarRace(kStep);
    EXPECT_EQ(driver->_obstacleDistance > 0.0f, c.seen) << c.kph << " km/h, car " << c.carRearAhead << " m ahead";
    if (c.seen) {
      EXPECT_NEAR(driver->_obstacleDistance, c.carRearAhead, 0.1f);
    }
    engine::DestroyImmediate(car->gameObject());
    engine::DestroyImmediate(driver->gameObject());
  }
}

TEST_F(CarRaceIATest, SeesTheCarAheadFromInsideItsOwnCollider) {
  Road();
  CarRaceIA* driver = Driver(100.0f);
  const engine::Vector3 own = At(driver);
  // The probe starts inside the bike's own collider; were that collider a
  // hit, every car ahead would be hidden and the bike would never brake.
  ASSERT_TRUE(driver->_collider->bounds().Contains({own.x, 0.5f, own.z}));
  Car({0.0f, 0.0f, own.z + 12.0f});
  engine::Vector3 point;
  engine::GameObject* seen = driver->RaycastCar({own.x, 0.5f, own.z}, engine::Vector3::forward(), 30.0f, point);
  ASSERT_NE(seen, nullptr);
  EXPECT_TRUE(seen->CompareTag("IACarCollider"));
  EXPECT_NEAR(point.z - own.z, 10.0f, 0.1f);
}

TEST_F(CarRaceIATest, ClearRoadFullThrottleAndACarAheadSteersToTheNearestFreeSide) {
  Road();
  CarRaceIA* driver = Driver(100.0f, {0.5f, 0.0f, 0.0f});
  driver->updateInputIACarRace(kStep);
  EXPECT_EQ(In(driver).vertical, 1.0f);
  EXPECT_EQ(In(driver).horizontal, 0.0f);

  // A car 10 m ahead on the bike's line, a little to the right of it: the
  // nearest clear line is to the left; the throttle is off, no brake yet.
  Car({1.0f, 0.0f, At(driver).z + 12.0f});
  driver->updateInputIACarRace(kStep);
  EXPECT_NEAR(driver->_obstacleDistance, 10.0f, 0.2f);
  EXPECT_EQ(In(driver).vertical, 0.0f);
  EXPECT_EQ(In(driver).horizontal, -1.0f);
}

TEST_F(CarRaceIATest, EqualCandidatesOnBothSidesPickTheLowerX) {
  Road();
  // The bike at 0.25 sits between candidates 0 and 0.5 (0.25 m each way);
  // a car right ahead blocks neither line at the distances that count, so
  // both are free and the first met (0) wins: steer towards -x.
  CarRaceIA* driver = Driver(0.0f, {0.25f, 0.0f, 0.0f});
  EXPECT_EQ(driver->detectFreeLane(5.0f), CarRaceIA::kLaneLeft);
}

TEST_F(CarRaceIATest, BoxedInFourMetresBehindACarBrakesWithoutSteering) {
  Road();
  CarRaceIA* driver = Driver(50.0f, {0.25f, 0.0f, 0.0f});
  const engine::Vector3 own = At(driver);
  // Cars close on both sides block every sideways way; the car ahead is
  // 4 m off.
  Car({own.x - 1.0f, 0.0f, own.z});
  Car({own.x + 1.0f, 0.0f, own.z});
  Car({own.x, 0.0f, own.z + 6.0f});
  driver->updateInputIACarRace(kStep);
  EXPECT_NEAR(driver->_obstacleDistance, 4.0f, 0.2f);
  EXPECT_EQ(In(driver).vertical, -1.0f);
  EXPECT_EQ(In(driver).horizontal, 0.0f);
}

TEST_F(CarRaceIATest, RubberBandMovesTheTopSpeedByTheDistanceToThePlayer) {
  Road();
  CarController* player = Bike(eBike::DucatiM1200, {3.0f, 0.0f, 0.0f});
  CarRaceIA* driver = Driver();
  driver->_playerCar = player->gameObject();
  CarController* bike = driver->_carController.get();
  const float base = static_cast<float>(bike->MaxKPH());
  ASSERT_EQ(driver->_originalMaxKPH, bike->MaxKPH());
  struct Case {
    float ahead;  // computer z - player z
    float topSpeed;
    int state;
  };
  // Outside the 15 m band: 0.5 km/h per metre up to 70; inside it the last
  // top speed stays.
  const Case cases[] = {{40.0f, base - 20.0f, 0}, {200.0f, base - 70.0f, 0}, {10.0f, base - 70.0f, 0},
                        {-30.0f, base + 15.0f, 1}, {-500.0f, base + 70.0f, 1}};
  for (const Case& c : cases) {
    Place(driver, player->transform()->position().z + c.ahead);
    driver->RubberBand();
    EXPECT_NEAR(bike->Engine().GetMaxKPH(), c.topSpeed, 0.5f) << c.ahead << " m ahead";
    EXPECT_EQ(driver->_state, c.state);
  }
}

TEST_F(CarRaceIATest, RubberBandNeverAsksForLessThanOneKph) {
  Road();
  CarController* player = Bike(eBike::DucatiM1200, {3.0f, 0.0f, 0.0f});
  CarRaceIA* driver = Driver();
  driver->_playerCar = player->gameObject();
  driver->_rangoVelocidadKPH = 100000;
  Place(driver, 5000.0f);
  driver->RubberBand();
  EXPECT_NEAR(driver->_velocity, 1.0f, 1e-4f);
  EXPECT_NEAR(driver->_carController->Engine().GetMaxKPH(), 1.0f, 0.01f);
}

TEST_F(CarRaceIATest, WithoutAPlayerTheTopSpeedIsKept) {
  Road();
  CarRaceIA* driver = Driver();
  const float before = driver->_carController->Engine().GetMaxKPH();
  Place(driver, 500.0f);
  driver->RubberBand();
  EXPECT_EQ(driver->_carController->Engine().GetMaxKPH(), before);
  EXPECT_EQ(driver->_state, 2);
}

}  // namespace
}  // namespace ridingtest
