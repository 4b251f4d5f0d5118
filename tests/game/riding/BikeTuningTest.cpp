// The figures of the 21 bikes, ridden on a flat road: the rules written
// beside the table in BikeCatalogue.cpp, and the parts of every template.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/WheelCollider.h"
#include "game/riding/BikeIngameData.h"
#include "game/riding/BikeNitro.h"
#include "game/riding/CarAccesories.h"
#include "game/riding/OvertakeCollider.h"
#include "tests/game/riding/RidingFixture.h"

using namespace engine;

namespace ridingtest {
namespace {

class BikeTuningTest : public RidingFixture {
 protected:
  struct Run {
    float finalKph = 0.0f;
    float topKph = 0.0f;     // the fastest step
    float metresIn3s = 0.0f;
  };
  // Full throttle from a standstill (the floor makes it 20 km/h) for 20 s;
  // with nitro, overtakes keep the tank from running dry.
  Run Ride20s(eBike type, bool nitro) {
    CarController* bike = Bike(type);
    bike->getInputer().SetAxis(1.0f, 0.0f);
    bike->getInputer().SetNitro(nitro);
    Run run;
    for (int step = 1; step <= 1000; ++step) {
      if (nitro) GameMessenger::Broadcast(GameMessageType::overtake, 10);
      Steps(1);
      run.topKph = std::max(run.topKph, Kph(bike));
      if (step == 150) run.metresIn3s = bike->transform()->position().z;
    }
    run.finalKph = Kph(bike);
    DestroyImmediate(bike->gameObject());
    return run;
  }
  static const CarController* Template(eBike type) {
    return Resources::Load("Bikes/Moto" + std::string(ToString(type)))->GetComponent<CarController>();
  }
};

// At level 0 every bike settles within 1 % of its top speed in 20 s and
// never rides more than 1 % above it (with nitro burning all along, 1.5 x
// the top speed takes its place); in
// the first 3 s every bike of a higher category covers more ground than
// every bike of a lower one.
TEST_F(BikeTuningTest, EveryBikeReachesItsTopSpeedAndTheCategoriesLaunchInOrder) {
  Road(2000.0f);
  std::vector<float> nearest(4, 1e9f), farthest(4, 0.0f);
  for (int i = 0; i < kBikeCount; ++i) {
    const auto type = static_cast<eBike>(i);
    SCOPED_TRACE(ToString(type));
    const float top = static_cast<float>(Template(type)->MaxKPH());
    const Run plain = Ride20s(type, false);
    EXPECT_NEAR(plain.finalKph, top, 0.01f * top);
    EXPECT_LE(plain.topKph, 1.01f * top);
    const Run boosted = Ride20s(type, true);
    EXPECT_NEAR(boosted.finalKph, 1.5f * top, 0.015f * top);
    EXPECT_LE(boosted.topKph, 1.5f * 1.01f * top);
    EXPECT_GT(boosted.metresIn3s, plain.metresIn3s);
    const auto c = static_cast<size_t>(Template(type)->BikeCategory());
    nearest[c] = std::min(nearest[c], plain.metresIn3s);
    farthest[c] = std::max(farthest[c], plain.metresIn3s);
  }
  for (size_t c = 1; c < 4; ++c) {
    SCOPED_TRACE(c);
    EXPECT_GT(nearest[c], farthest[c - 1]);
  }
}

// Handling, brake and nitro rise with the category, and the computer
// driver's 70 km/h of rubber band leaves every bike well above a crawl.
TEST_F(BikeTuningTest, HandlingBrakeAndNitroRiseWithTheCategory) {
  struct Figures {
    float brake, side, steer, nitro;
  };
  std::vector<Figures> lowest(4, {1e9f, 1e9f, 1e9f, 1e9f}), highest(4, {0, 0, 0, 0});
  for (int i = 0; i < kBikeCount; ++i) {
    const CarController* bike = Template(static_cast<eBike>(i));
    const Figures f{bike->breakSystem._breakForce, bike->handling._handlingMaxSpeed,
                    bike->handling._handlingAcceleration, bike->GetComponent<BikeNitro>()->_maxCarga};
    const auto c = static_cast<size_t>(bike->BikeCategory());
    lowest[c] = {std::min(lowest[c].brake, f.brake), std::min(lowest[c].side, f.side),
                 std::min(lowest[c].steer, f.steer), std::min(lowest[c].nitro, f.nitro)};
    highest[c] = {std::max(highest[c].brake, f.brake), std::max(highest[c].side, f.side),
                  std::max(highest[c].steer, f.steer), std::max(highest[c].nitro, f.nitro)};
    EXPECT_GE(bike->MaxKPH(), 70 + 30) << ToString(static_cast<eBike>(i));
  }
  for (size_t c = 1; c < 4; ++c) {
    EXPECT_GT(lowest[c].brake, highest[c - 1].brake);
    EXPECT_GT(lowest[c].side, highest[c - 1].side);
    EXPECT_GT(lowest[c].steer, highest[c - 1].steer);
    EXPECT_GT(lowest[c].nitro, highest[c - 1].nitro);
  }
}

// Every template: the figures pass the engine's check, the parts are
// there, and the bike stands on the road at y 0 on both wheels.
TEST_F(BikeTuningTest, EveryTemplateCarriesItsPartsAndStandsOnTheRoad) {
  Road(200.0f);
  LogCapture log;
  for (int i = 0; i < kBikeCount; ++i) {
    const auto type = static_cast<eBike>(i);
    SCOPED_TRACE(ToString(type));
    const CarController* t = Template(type);
    EXPECT_TRUE(t->engine.CheckFigures(t->MaxKPH()).empty());
    EXPECT_GE(t->engine.gearRatios.size(), 4u);
    EXPECT_LE(t->engine.gearRatios.size(), 6u);
    ASSERT_TRUE(t->Collider());
    EXPECT_EQ(t->Collider()->gameObject()->tag(), "MotoCollider");
    const auto* box = dynamic_cast<const BoxCollider*>(t->Collider());
    ASSERT_TRUE(box);
    EXPECT_GT(box->center().y - 0.5f * box->size().y, 0.2f);  // clear of the road
    ASSERT_TRUE(t->wheelF.collider && t->wheelR.collider && t->wheelF.transform && t->wheelR.transform);
    EXPECT_TRUE(t->_modelLD && t->_modelHD && t->Volante() && t->DriverPivot() && t->CameraFPSTarget());
    EXPECT_TRUE(t->_roadLayer & GameLayers::RoadMask);
    const auto* nitro = t->GetComponent<BikeNitro>();
    ASSERT_TRUE(nitro && nitro->_flameEffect);
    EXPECT_FALSE(nitro->_flameEffect->activeSelf());
    EXPECT_TRUE(t->GetComponent<BikeIngameData>() && t->GetComponent<CarAccesories>());
    const auto* overtake = t->GetComponentInChildren<OvertakeCollider>(true);
    ASSERT_TRUE(overtake);
    const auto* trigger = overtake->GetComponent<BoxCollider>();
    ASSERT_TRUE(trigger && trigger->isTrigger());
    EXPECT_NEAR(trigger->size().x, 7.5f, 0.5f);

    CarController* bike = Bike(type, {0, 0, 20});
    Steps(3);
    EXPECT_EQ(bike->transform()->position().y, 0.0f);
    EXPECT_TRUE(bike->wheelF.collider->isGrounded());
    EXPECT_TRUE(bike->wheelR.collider->isGrounded());
    EXPECT_NEAR(bike->wheelF.transform->position().y, bike->getWheelRadius(), 1e-3f);  // the tyre on the road
    DestroyImmediate(bike->gameObject());
  }
  EXPECT_FALSE(log.contains(LogLevel::Error, "refused"));
}

}  // namespace
}  // namespace ridingtest
