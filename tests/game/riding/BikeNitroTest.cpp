// The nitro tank: filled one frame after it starts (at its upgraded size),
// burned while the button is held, refilled by overtakes, and the flame.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/core/GameMessenger.h"
#include "game/riding/BikeNitro.h"
#include "game/riding/CarController.h"
#include "tests/game/riding/RidingFixture.h"

using namespace engine;

namespace ridingtest {
namespace {

class BikeNitroTest : public RidingFixture {
 protected:
  BikeNitro* Tank(float maxCarga, int level = 0) {
    GameObject* go = GameObject::Create("Nitro");
    auto* nitro = go->AddComponent<BikeNitro>();
    nitro->_maxCarga = maxCarga;
    nitro->upgrade(level, 0.1f);
    flame_ = GameObject::Create("Flame", go->transform());
    flame_->SetActive(false);
    nitro->_flameEffect = flame_;
    nitro->setInputer(&input_);
    return nitro;
  }
  void Frame() { world().Frame(kStep); }

  Inputer input_;
  GameObject* flame_ = nullptr;
};

TEST_F(BikeNitroTest, TheTankFillsAFrameAfterStartAtItsLevelAndOvertakesTopItUp) {
  BikeNitro* nitro = Tank(4.0f, 2);
  Frame();
  EXPECT_EQ(nitro->Carga(), 0.0f);  // the saved level is applied first
  Frame();
  EXPECT_EQ(nitro->Carga(), 12.0f);
  EXPECT_EQ(nitro->getMaxCarga(), 12.0f);

  GameMessenger::Broadcast(GameMessageType::overtake, 1);
  EXPECT_EQ(nitro->Carga(), 12.0f);  // a full tank stays full
  input_.SetNitro(true);
  for (int i = 0; i < 100; ++i) Frame();  // two seconds of burn
  input_.SetNitro(false);
  EXPECT_NEAR(nitro->Carga(), 10.0f, 1e-3f);
  GameMessenger::Broadcast(GameMessageType::overtake, 1);
  EXPECT_NEAR(nitro->Carga(), 10.4f, 1e-3f);  // a tenth of the level-0 tank
  GameMessenger::Broadcast(GameMessageType::overtake, 5);
  EXPECT_NEAR(nitro->Carga(), 12.0f, 1e-3f);  // never past full
}

TEST_F(BikeNitroTest, BurningPushesUntilTheTankIsEmptyAndStopsAtRelease) {
  BikeNitro* nitro = Tank(0.05f);
  Frame();
  Frame();
  input_.SetNitro(true);
  struct Expect {
    float carga;
    float push;
    bool flame;
  };
  // 0.05 s of charge in frames of 0.02 s: the frame that finds 0.01 s left
  // empties the tank and gives no push.
  for (const Expect& e : {Expect{0.03f, 0.5f, true}, Expect{0.01f, 0.5f, true}, Expect{0.0f, 0.0f, false}}) {
    Frame();
    EXPECT_NEAR(nitro->Carga(), e.carga, 1e-5f);
    EXPECT_EQ(nitro->NitroForce(), e.push);
    EXPECT_EQ(flame_->activeSelf(), e.flame);
  }

  GameMessenger::Broadcast(GameMessageType::overtake, 1);  // 0.005 s back
  Frame();
  EXPECT_EQ(nitro->NitroForce(), 0.0f);  // 0.005 s do not outlast a 0.02 s frame
  GameMessenger::Broadcast(GameMessageType::overtake, 4);
  Frame();
  EXPECT_EQ(nitro->NitroForce(), 0.5f);
  input_.SetNitro(false);
  Frame();
  EXPECT_EQ(nitro->NitroForce(), 0.0f);  // released: no push in that same frame
  EXPECT_FALSE(flame_->activeSelf());
}

TEST_F(BikeNitroTest, ReadOutsFollowTheLevelAndARestartRefillsTheBikesTank) {
  BikeNitro* tank = Tank(3.0f, 3);
  EXPECT_EQ(tank->getLevel(), 12.0f);
  EXPECT_EQ(tank->getMaxLevel(), 12.0f);
  EXPECT_EQ(tank->getNextLevel(), 12.0f);
  tank->upgrade(1, 0.1f);
  EXPECT_EQ(tank->getNextLevel(), 9.0f);

  Road();
  CarController* bike = Bike(eBike::YamahaR1);
  BikeNitro* nitro = bike->getNitro();
  ASSERT_NE(nitro, nullptr);
  Frame();
  Frame();
  const float full = nitro->getMaxCarga();
  bike->getInputer().SetNitro(true);
  for (int i = 0; i < 50; ++i) Frame();
  bike->getInputer().SetNitro(false);
  EXPECT_NEAR(nitro->Carga(), full - 1.0f, 1e-3f);
  bike->RestartNitro();
  Frame();
  EXPECT_EQ(nitro->Carga(), full);
}

}  // namespace
}  // namespace ridingtest
