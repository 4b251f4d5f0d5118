// The bike's dashboard, blob shadow and mirrors.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "game/core/FrameRateProbe.h"
#include "game/riding/BikeDashboard.h"
#include "game/riding/CarMirrors.h"
#include "game/riding/CameraController.h"
#include "game/riding/CarShadowController.h"
#include "tests/game/riding/RidingFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Checks what a bike shows around itself by putting state straight on the bike or its engine,
// advancing one component's Update or whole fixture steps, and reading the scene objects that
// result. The constructor replaces the static frame rate source with one that reads fps_, which
// lets a test slow the game down between steps. Tests that involve mirrors build the mirror camera
// before the bike.
class BikeVisualsTest : public ridingtest::RidingFixture {
 protected:
  BikeVisualsTest() {
    FrameRateProbe::SetSourceForTests([this]() -> std::optional<FrameRateProbe::Reading> {
      return FrameRateProbe::Reading{fps_, 30};
    });
  }
  // The installed source captures this fixture's pointer, so it has to be replaced before the
  // fixture goes away.
  ~BikeVisualsTest() override { FrameRateProbe::SetSourceForTests({}); }

  // The race's mirror camera, as the ride camera carries it.
  engine::Camera* MirrorCamera() {
    GameObject* camera = GameObject::Create("Main Camera");
    auto* ride = camera->AddComponent<CameraController>();
    // The ride controller never gets Init here; disabled, it only serves as the holder of the
    // mirror camera.
    ride->setEnabled(false);
    GameObject* mirror = GameObject::Create("MirrorCamera", camera->transform());
    auto* c = mirror->AddComponent<engine::Camera>();
    c->setTargetTexture(engine::RenderTexture::Create(16, 8));
    ride->_mirrorCamera = mirror;
    GameTestAccess::SetCamera(game(), ride);
    return c;
  }

  int fps_ = 60;
};

TEST_F(BikeVisualsTest, FirstPersonDashboardNeedlesTextsAndRevBar) {
  Road();
  Configuration::Instance().setCamara(eCamara::CamaraFirstPerson);
  CarController* bike = Bike(eBike::DucatiM1200);
  Steps(1);
  auto* dash = bike->GetComponent<BikeDashboard>();
  ASSERT_NE(dash, nullptr);
  EXPECT_TRUE(dash->_dashboard->activeSelf());
  EXPECT_EQ(dash->_digitalVelocityMesh->fontMaterial()->renderQueue(), 5000);
  struct Case {
    float rpm;
    bool atMinimum;
  };
  // The needle rests exactly on its stop at 1000 and still at 2500; at 6000 it must have left it.
  for (const Case c : {Case{1000.0f, true}, Case{2500.0f, true}, Case{6000.0f, false}}) {
    bike->Engine().RPM = c.rpm;
    dash->Update();
    const Vector3 angles = dash->_arrowRPM->localEulerAngles();
    EXPECT_EQ(angles == dash->_rpmRotMin, c.atMinimum) << c.rpm;
  }
  // Gears count from 0, the display from 1.
  bike->Engine().currentGear = 2;
  dash->Update();
  EXPECT_EQ(dash->_digitalGearMesh->text(), "3");
  // The last case left RPM at 6000. The bar's scale is RPM over the maximum, times 0.45, so half
  // the maximum would give 0.225.
  EXPECT_NEAR(dash->_tacometro->localScale().x, 6000.0f / bike->Engine()._maxRPM * 0.45f, 1e-4f);

  GameMessenger::Broadcast(GameMessageType::changecamera, static_cast<int>(eCamara::CamaraFar));
  Configuration::Instance().setCamara(eCamara::CamaraFar);
  GameMessenger::Broadcast(GameMessageType::changecamera, static_cast<int>(eCamara::CamaraFar));
  EXPECT_FALSE(dash->_dashboard->activeSelf());
}

TEST_F(BikeVisualsTest, TheShadowLiesOnTheRoadAndHidesWhileTheVehicleIsUp) {
  CarController* bike = Bike(eBike::Vespa, {1.0f, 0.0f, 30.0f});
  auto* shadow = bike->GetComponent<CarShadowController>();
  ASSERT_NE(shadow, nullptr);
  GameObject* mesh = shadow->_mesh.get();
  // The shadow takes the 30 degrees of heading but none of the 20 of lean, which would tilt it out
  // of the road.
  bike->transform()->setRotation(engine::Quaternion::Euler(0.0f, 30.0f, 20.0f));
  shadow->Update();
  EXPECT_EQ(mesh->transform()->position(), Vector3(1.0f, 0.01f, 30.0f));
  EXPECT_NEAR(mesh->transform()->eulerAngles().y, 30.0f, 1e-3f);
  EXPECT_NEAR(mesh->transform()->eulerAngles().z, 0.0f, 1e-3f);
  struct Case {
    float y;
    bool shown;
  };
  // The limit itself counts as up: 0.5 still hides the shadow, and 0.4 brings it back.
  for (const Case c : {Case{0.6f, false}, Case{0.5f, false}, Case{0.4f, true}}) {
    bike->transform()->setPosition({1.0f, c.y, 30.0f});
    shadow->Update();
    EXPECT_EQ(mesh->activeSelf(), c.shown) << c.y;
  }
  // Hidden outright (a crashed car), it stays hidden on the road.
  shadow->SetActive(false);
  // The bike still stands at 0.4, where the shadow was just shown, so height cannot be what hides
  // it.
  shadow->Update();
  EXPECT_FALSE(mesh->activeSelf());
}

TEST_F(BikeVisualsTest, MirrorsRenderOneFrameInSixtyTwoWhileTheGameIsSlow) {
  engine::Camera* camera = MirrorCamera();
  CarController* bike = Bike(eBike::DucatiM1200);
  Steps(1);
  auto* mirrors = bike->GetComponent<CarMirrors>();
  ASSERT_EQ(mirrors->MirrorCamera(), camera);
  EXPECT_EQ(camera->transform()->localPosition(), Vector3(0.0f, -0.8f, -0.8f));
  EXPECT_FLOAT_EQ(camera->fieldOfView(), 90.0f);

  // At speed: every other frame.
  int rendered = 0;
  for (int i = 0; i < 10; ++i) {
    Steps(1);
    rendered += camera->enabled() ? 1 : 0;
  }
  EXPECT_EQ(rendered, 5);

  fps_ = 20;
  Steps(100);
  EXPECT_EQ(mirrors->FramesToUpdateRender(), 60);
  rendered = 0;
  // Three whole periods of 62 steps hold three rendered frames, wherever in a period the count
  // starts.
  for (int i = 0; i < 62 * 3; ++i) {
    Steps(1);
    rendered += camera->enabled() ? 1 : 0;
  }
  EXPECT_EQ(rendered, 3);
}

TEST_F(BikeVisualsTest, ComputerBikesLoseTheirDashboardAndMirrors) {
  MirrorCamera();
  CarController* computer = Bike(eBike::DucatiM1200, {2.5f, 0.0f, 0.0f}, true);
  Steps(2);
  EXPECT_EQ(computer->GetComponent<BikeDashboard>(), nullptr);
  EXPECT_EQ(GameObject::Find("MirrorLeft"), nullptr);
  EXPECT_TRUE(computer->GetComponent<CarMirrors>()->Mirrors().empty());
}

}  // namespace
