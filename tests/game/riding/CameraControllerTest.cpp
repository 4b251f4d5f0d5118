// The ride camera: the views and their button, the first-person braking dip
// and steering dead band, the speed effect and the shake's own draws.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "game/riding/CameraController.h"
#include "tests/game/riding/RidingFixture.h"

namespace ridingtest {
namespace {

// Drives a camera controller built by hand and compares its position, timers and messages with
// worked values. Rig stores the wanted view in the shared Configuration, fills in the view records
// and curves, and only then calls Init with the bike. The dip and dead band tests switch off the
// controller and the bike and call MoveCamera themselves, so one call is one known slice of time;
// the speed effect and shake tests let the fixture's steps run the world.
class CameraControllerTest : public RidingFixture {
 protected:
  CameraController* Rig(CarController* bike, eCamara view = eCamara::CamaraNear) {
    Configuration::Instance().setCamara(view);
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    go->setTag("MainCamera");
    go->AddComponent<engine::Camera>();
    go->AddComponent<CameraFx>();
    auto* rig = go->AddComponent<CameraController>();
    rig->Camaras = {{eCamara::CamaraNear, 2.0f, 8.0f, 5.0f, true, 50.0f},
                    {eCamara::CamaraFar, 3.0f, 10.0f, 9.0f, true, 50.0f},
                    {eCamara::CamaraFirstPerson, 0.0f, -5.0f, 0.0f, true, 60.0f}};
    // Straight lines make the dip's value easy to read: curve(1) = 1, curve(0) = 0.
    rig->_curvaCabeceo = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    rig->_curvaMovimientoLateral = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    rig->Init(bike);
    return rig;
  }
};

TEST_F(CameraControllerTest, ThreePressesComeBackToNearStoringAndAnnouncingEachView) {
  Road();
  CameraController* rig = Rig(Bike());
  std::vector<int> announced;
  engine::Subscription sub =
      GameMessenger::AddListener(GameMessageType::changecamera, [&](int view) { announced.push_back(view); });
  std::vector<eCamara> stored;
  for (int i = 0; i < 3; ++i) {
    rig->changeCamera();
    stored.push_back(Configuration::Instance().getCamara());
  }
  EXPECT_EQ(stored, (std::vector<eCamara>{eCamara::CamaraFar, eCamara::CamaraFirstPerson, eCamara::CamaraNear}));
  // The announced numbers are the enum values: far is 1, first person 2, near 0.
  EXPECT_EQ(announced, (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(rig->CameraType(), eCamara::CamaraNear);
}

TEST_F(CameraControllerTest, TheLaterRecordOfAViewIsUsedAndTheCameraStandsByIt) {
  Road();
  CarController* bike = Bike(eBike::DucatiM1200, {1.0f, 0.0f, 50.0f});
  Configuration::Instance().setCamara(eCamara::CamaraFar);
  engine::GameObject* go = engine::GameObject::Create("Main Camera");
  auto* rig = go->AddComponent<CameraController>();
  // Two records for the same view differ in each figure checked below: height 3 or 4, distance
  // behind the bike 9 or 7, following it sideways or not.
  rig->Camaras = {{eCamara::CamaraFar, 3.0f, 10.0f, 9.0f, true, 50.0f}, {eCamara::CamaraFar, 4.0f, 12.0f, 7.0f, false, 50.0f}};
  rig->Init(bike);
  EXPECT_EQ(rig->CamaraActual().Altura, 4.0f);
  rig->MoveCamera(0.02f);
  // Not following the bike sideways: the road's centre line.
  const engine::Vector3 p = go->transform()->position();
  // The bike rides at x = 1, so a camera that followed it sideways would not be at 0.
  EXPECT_NEAR(p.x, 0.0f, 1e-4f);
  EXPECT_NEAR(p.y, 4.0f, 1e-4f);
  EXPECT_NEAR(p.z, bike->transform()->position().z - 7.0f, 1e-3f);
}

TEST_F(CameraControllerTest, BrakingDipsByTheSpeedAtWhichBrakingBegan) {
  Road();
  CarController* bike = Bike();
  CameraController* rig = Rig(bike, eCamara::CamaraFirstPerson);
  GameTestAccess::SetState(game(), eGameState::play);
  struct Case {
    float kph;
    float brakeSpeed;
  };
  // At 120 the dip starts at 120 / 120 x 0.0002 x 120 = 0.024. A standing bike gets a braking
  // speed of 1 instead of 0, which keeps the division finite and gives a dip of 0.
  for (const Case c : {Case{120.0f, 120.0f}, Case{0.0f, 1.0f}}) {
    SCOPED_TRACE(c.kph);
    Ride(bike, c.kph);
    // With the controller off, the camera moves only through the calls made here.
    rig->setEnabled(false);
    bike->setEnabled(false);  // the input and speed stay as set
    bike->getInputer().SetAxis(-1.0f, 0.0f);
    rig->MoveCamera(0.02f);
    EXPECT_NEAR(rig->BrakeSpeed(), c.brakeSpeed, 0.5f);
    // curve(speed / speed at braking) x 0.0002 x speed: curve(1) at the start.
    const float kph = bike->Speedometer().KPH;
    EXPECT_NEAR(rig->ModifiedBikeYPosition(), kph / rig->BrakeSpeed() * 0.0002f * kph, 1e-4f);
    bike->getInputer().SetAxis(0.0f, 0.0f);
    // 2000 calls of 0.02 s make 40 s, ample for the rise; the check is exact, so the dip must end
    // on 0 and not merely near it.
    for (int i = 0; i < 2000; ++i) rig->MoveCamera(0.02f);  // released: it rises back to 0
    EXPECT_EQ(rig->ModifiedBikeYPosition(), 0.0f);
    // Both go back on because the next case has to ride the bike again.
    bike->setEnabled(true);
    rig->setEnabled(true);
  }
}

TEST_F(CameraControllerTest, SteeringWithinTheDeadBandDoesNotMoveTheSwing) {
  Road();
  CarController* bike = Bike();
  CameraController* rig = Rig(bike, eCamara::CamaraFirstPerson);
  GameTestAccess::SetState(game(), eGameState::play);
  rig->setEnabled(false);
  bike->setEnabled(false);
  // 0.05 is still inside the band and leaves the timer at 0, so the 0.02 read after 0.06 comes
  // from that single call.
  bike->getInputer().SetAxis(0.0f, 0.05f);
  rig->MoveCamera(0.02f);
  EXPECT_EQ(rig->LateralTimer(), 0.0f);
  bike->getInputer().SetAxis(0.0f, 0.06f);
  rig->MoveCamera(0.02f);
  EXPECT_NEAR(rig->LateralTimer(), 0.02f, 1e-6f);
}

TEST_F(CameraControllerTest, SpeedEffectFromOneHundredUntilTheFinish) {
  Road();
  CarController* bike = Bike();
  Rig(bike);
  engine::GameObject* fx = engine::GameObject::Create("VelocityEffect");
  auto* effect = fx->AddComponent<VelocityEffect>();
  engine::GameObject* dust = engine::GameObject::Create("Dust", fx->transform());
  effect->_VelocityEffect = dust;
  Steps(1);
  struct Case {
    float kph;
    bool finished;
    bool shown;
  };
  // The last case is well above the limit, so only the finish can hide the effect there.
  for (const Case c : {Case{99.0f, false, false}, Case{101.0f, false, true}, Case{150.0f, true, false}}) {
    // The previous case left the bike switched off.
    bike->setEnabled(true);
    Ride(bike, c.kph);
    bike->setEnabled(false);  // the measured speed stays
    bike->setFinish(c.finished);
    Steps(1);
    EXPECT_EQ(dust->activeSelf(), c.shown) << c.kph << (c.finished ? " finished" : "");
  }
}

TEST_F(CameraControllerTest, TheShakeLeavesTheSharedDrawsAlone) {
  Road();
  CarController* bike = Bike();
  Rig(bike, eCamara::CamaraNear);
  Ride(bike, 150.0f);
  engine::Random::InitState(42);
  // The expected number is the first draw of a separate generator with the same seed, taken
  // without touching the shared one.
  const int expected = [] {
    engine::RandomGenerator copy(42);
    return copy.Range(0, 1000000);
  }();
  engine::Random::InitState(42);
  Steps(30);  // many shakes start and end
  // Had anything drawn from the shared generator during the 30 steps, this would be a later number
  // of the sequence and not the first.
  EXPECT_EQ(engine::Random::Range(0, 1000000), expected);
}

}  // namespace
}  // namespace ridingtest
