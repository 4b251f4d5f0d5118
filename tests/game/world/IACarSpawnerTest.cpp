// The endless traffic: the pool and its round robin, waves growing with
// checkpoints behind the clear-lane ray, cars from behind for a slow
// player, recycling, revive clean-up; and the Race visibility band.
#include <cmath>

#include "game/world/IADrunkDriver.h"
#include "tests/game/world/TrafficFixture.h"

namespace traffictest {
namespace {

using engine::Random;

class IACarSpawnerTest : public TrafficFixture {
 protected:
  IACarSpawner* StartEndless(int poolSize = 20, int checkpoints = 0) {
    race().checkpointsPassed = checkpoints;
    ApplyRace();
    IACarSpawner* spawner = MakeSpawner(poolSize);
    spawner->Init(bike_, eGameMode::OneWay, eRaceMode::RaceIA, eBikeCategory::bronze);
    return spawner;
  }
  // Puts every free car of the pool on the road far ahead, a lane each.
  void FillPool(IACarSpawner& spawner) {
    for (int i = 0; IACarController* car = spawner.Pool().getIACar(); ++i)
      Place(car, i % 4, 2000.0f + 50.0f * static_cast<float>(i));
  }
};

TEST_F(IACarSpawnerTest, PoolHandsOutFreeCarsInTurnFromItsCursor) {
  IACarsPool pool;
  pool.Init(GameObject::Find("IACarPool"), bike_, {eIAcar::golf, eIAcar::van, eIAcar::golf, eIAcar::taxi});
  const auto& cars = pool.IacarList();
  ASSERT_EQ(cars.size(), 4u);
  EXPECT_EQ(pool.getIACar(), cars[0].get());
  cars[0]->setIsActive(true);
  cars[2]->setIsActive(true);
  EXPECT_EQ(pool.getIACar(), cars[1].get());  // from the cursor on
  cars[1]->setIsActive(true);
  EXPECT_EQ(pool.getIACar(), cars[3].get());  // the busy car 2 is passed over
  cars[3]->setIsActive(true);
  cars[0]->setIsActive(false);
  EXPECT_EQ(pool.getIACar(), cars[0].get());  // cursor at the end: from the start
  cars[0]->setIsActive(true);
  EXPECT_EQ(pool.getIACar(), nullptr);  // every car on the road

  cars[2]->setIsActive(false);
  EXPECT_EQ(pool.getIACar(eIAcar::taxi), nullptr);
  EXPECT_EQ(pool.getIACar(eIAcar::golf), cars[2].get());
  ASSERT_NE(pool.getDrunkDriver(), nullptr);
  EXPECT_TRUE(pool.getDrunkDriver()->IsDrunkDriver());
}

TEST_F(IACarSpawnerTest, AWaveGrowsWithCheckpointsAndKeepsClearOfCarsInItsLane) {
  struct Case {
    int checkpoints;
    int tried;  // 1 + checkpoints x 2
  };
  const Case cases[] = {{0, 1}, {3, 7}, {9, 19}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.checkpoints);
    Random::InitState(5);
    IACarSpawner* spawner = StartEndless(20, c.checkpoints);
    EXPECT_EQ(spawner->Pool().LastIndex(), c.tried);  // a slot blocked by the ray still uses its car
    const float spacing = 200.0f / static_cast<float>(c.tried);
    const auto placed = Active(*spawner);
    ASSERT_FALSE(placed.empty());
    for (IACarController* car : placed) {
      const float z = car->transform()->position().z;
      const float slot = (z - 100.0f) / spacing;
      EXPECT_NEAR(slot, std::round(slot), 1e-3f) << z;
      EXPECT_TRUE(car->getMultiLaneActions());
      for (IACarController* other : placed) {
        if (other != car && other->NumeroCarril() == car->NumeroCarril()) {
          EXPECT_GT(std::fabs(other->transform()->position().z - z), 50.0f);
        }
      }
    }
    if (c.checkpoints == 0) {
      EXPECT_FLOAT_EQ(placed[0]->transform()->position().z, 100.0f);
    }
    engine::Destroy(spawner->gameObject());
    for (const auto& ref : spawner->Pool().IacarList()) engine::Destroy(ref->gameObject());
    Frames(1);
  }
}

TEST_F(IACarSpawnerTest, ParkedCarsHaveTheirCollidersOffUntilPlaced) {
  IACarSpawner* spawner = StartEndless(4);
  for (const auto& ref : spawner->Pool().IacarList()) {
    const auto* capsule = ref->Collider()->Collider.get();
    EXPECT_EQ(capsule->enabled(), ref->getIsActive());
  }
  IACarController* car = Active(*spawner).at(0);
  car->setIsActive(false);
  EXPECT_FALSE(car->Collider()->Collider->enabled());
  EXPECT_EQ(car->transform()->position(), Vector3::zero());
  EXPECT_FALSE(spawner->Pool().getDrunkDriver()->Collider()->Collider->enabled());
}

// Below 40 km/h (the bike here stands still for the spawner's reading) a
// car is tried 30 m before each new 20 m mark, which is 10 m behind the
// point the bike has just passed.
TEST_F(IACarSpawnerTest, ASlowPlayerGetsACarFromBehindEveryTwentyMetres) {
  Random::InitState(1);
  IACarSpawner* spawner = StartEndless(20);
  for (int step = 1; step <= 4; ++step) {
    SCOPED_TRACE(step);
    MoveBike(20.0f * static_cast<float>(step) - 1.0f);
    Frames(1);
    EXPECT_EQ(spawner->LastPos(), 20 * step);
    IACarController* fromBehind = nullptr;
    for (IACarController* car : Active(*spawner))
      if (std::fabs(car->InitialPosition().z - static_cast<float>(20 * step - 30)) < 1e-3f) fromBehind = car;
    ASSERT_NE(fromBehind, nullptr);
    EXPECT_TRUE(fromBehind->getForward());
    EXPECT_GE(fromBehind->TargetVelocityMS(), 40.0f * IACarController::KPHtoMS);  // it passes the slow bike
  }
  Frames(1);
  EXPECT_EQ(spawner->LastPos(), 80);  // no progress, no car
}

TEST_F(IACarSpawnerTest, AFullPoolPlacesNothingUntilCarsFallFiftyMetresBehind) {
  IACarSpawner* spawner = StartEndless(5);
  FillPool(*spawner);
  ASSERT_EQ(Active(*spawner).size(), 5u);
  IACarController* late = Active(*spawner).front();
  MoveBike(19.0f);
  Frames(1);
  EXPECT_EQ(spawner->LastPos(), 20);
  EXPECT_EQ(Active(*spawner).size(), 5u);  // nothing free, nothing placed

  // One car now stands 60 m behind the bike: it goes back to the pool and
  // comes up from behind again.
  late->setPosition({late->LanePosition(late->NumeroCarril()), 0.0f, -21.0f});
  MoveBike(39.0f);
  Random::InitState(2);
  Frames(1);
  EXPECT_EQ(spawner->LastPos(), 40);
  EXPECT_EQ(Active(*spawner).size(), 5u);
  EXPECT_TRUE(late->getIsActive());
  EXPECT_FLOAT_EQ(late->InitialPosition().z, 10.0f);
}

TEST_F(IACarSpawnerTest, AReviveClearsTheCarsNearTheBikeAndTheirCrashMarks) {
  IACarSpawner* spawner = StartEndless(6);
  FillPool(*spawner);
  const auto cars = Active(*spawner);
  const float zs[] = {75.0f, 99.0f, 119.5f, 121.0f, 200.0f, 60.0f};
  for (size_t i = 0; i < cars.size(); ++i) {
    cars[i]->setPosition({cars[i]->LanePosition(cars[i]->NumeroCarril()), 0.0f, zs[i]});
    cars[i]->setCollision();
  }
  MoveBike(100.0f);
  spawner->DeleteNearCars(20.0f);
  const bool kept[] = {true, false, false, true, true, true};
  for (size_t i = 0; i < cars.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(cars[i]->getIsActive(), kept[i]);
  }
  spawner->SetNotCollided();
  for (IACarController* car : cars) EXPECT_FALSE(car->getCollision());
}

// A restart builds the pool again; the old cars leave the road at once, so
// they do not block the new first wave.
TEST_F(IACarSpawnerTest, ARestartsFirstWaveIsNotBlockedByTheOldCars) {
  IACarSpawner* spawner = StartEndless(6);
  FillPool(*spawner);
  std::vector<engine::Ref<IACarController>> old = spawner->Pool().IacarList();
  for (int lane = 0; lane < 4; ++lane) {
    IACarController* car = old[static_cast<size_t>(lane)].get();
    car->setNumeroCarril(lane);
    car->setPosition({car->LanePosition(lane), 0.0f, 100.0f});
  }
  spawner->Init(bike_, eGameMode::OneWay, eRaceMode::RaceIA, eBikeCategory::bronze);
  ASSERT_EQ(Active(*spawner).size(), 1u);
  EXPECT_FLOAT_EQ(Active(*spawner).front()->transform()->position().z, 100.0f);
  for (const auto& ref : old) EXPECT_FALSE(ref->gameObject()->activeSelf());
  Frames(1);
  for (const auto& ref : old) EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(IACarSpawnerTest, ANewBikeReachesEveryCarAndTheDrunkDriver) {
  IACarSpawner* spawner = StartEndless(3);
  CarController* revived = MakeBike({0.0f, 0.0f, 500.0f}, 180);
  spawner->SetPlayer(revived);
  EXPECT_EQ(spawner->PlayerCar(), revived);
  for (const auto& ref : spawner->Pool().IacarList()) EXPECT_EQ(ref->PlayerCar(), revived->gameObject());
  IACarController* drunk = spawner->Pool().getDrunkDriver();
  EXPECT_EQ(drunk->GetComponent<IADrunkDriver>()->PlayerCar(), revived->gameObject());
  EXPECT_FALSE(drunk->getIsActive());  // kept, never placed
}

// Race: the band from 20 m behind to 200 m ahead is checked every 0.1 s.
TEST_F(IACarSpawnerTest, RaceShowsCarsFromTwentyMetresBehindAndParksTheRest) {
  race().mode = eGameMode::Race;
  race().raceDistance = 400.0f;
  ApplyRace();
  IACarSpawner* spawner = MakeSpawner();
  spawner->Init(bike_, eGameMode::Race, eRaceMode::RaceIA, eBikeCategory::bronze);
  ASSERT_FALSE(spawner->IacarDataList().empty());
  IACarController* car = spawner->Pool().IacarList().front().get();
  const float railZ = spawner->IacarDataList().front().position;

  MoveBike(railZ + 15.0f);
  Frames(8);
  EXPECT_TRUE(car->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(car->transform()->position().z, railZ);

  MoveBike(railZ + 25.0f);
  Frames(8);
  EXPECT_FALSE(car->gameObject()->activeSelf());
  EXPECT_EQ(car->transform()->position(), Vector3::zero());
}

}  // namespace
}  // namespace traffictest
