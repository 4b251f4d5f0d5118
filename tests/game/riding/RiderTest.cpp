// The rider on its bike: body poses by speed and steering, the first-person
// arms, the models by camera view, the menu pose, and the crash that turns
// the rider into a ragdoll; the ragdoll's under-road watchdog.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/catalogue/RiderRig.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/riding/AnimatorToRagdoll.h"
#include "game/riding/ArmController.h"
#include "game/riding/CarAccesories.h"
#include "game/riding/CarDriver.h"
#include "tests/game/riding/RidingFixture.h"

using namespace engine;

namespace ridingtest {
namespace {

// Runs riders and bikes made from the real templates through simulated frames, then reads back the
// rider's fields, animators and physics bodies. Rider() hangs a rider under a bike from the
// fixture. Input set on that bike reaches the rider as Steps() runs frames, while a broadcast game
// message acts at once. Frames last 0.02 s, so step counts stand for time: 50 steps are one
// second. The menu and watchdog tests use no bike and build bare objects instead.
class RiderTest : public RidingFixture {
 protected:
  // The rider of that type on `bike`, as the race set-up places it: the
  // player's holds the handlebar.
  CarDriver* Rider(CarController* bike, eDriver type = eDriver::DriverMale1, bool computer = false) {
    // The rider becomes a child of the bike, so it moves with it and is also found by anything
    // that walks the bike's children. Its links to the bike are filled in before the caller runs a
    // frame; a computer rider is given no handlebar.
    const GameObject* source = Resources::Load("Drivers/" + std::string(ToString(type)));
    GameObject* made = Instantiate(source, bike->DriverPivot()->position(), bike->transform()->rotation());
    made->transform()->SetParent(bike->transform(), true);
    auto* rider = made->GetComponent<CarDriver>();
    rider->_isIA = computer;
    rider->_carController = bike;
    if (!computer) rider->_manubrio = bike->Volante();
    return rider;
  }
  // Both helpers follow _actualArm without a check, so they suit only a rider whose arms exist; a
  // computer rider has none.
  static Animator* Right(CarDriver* rider) { return rider->_actualArm->_rightArmAnimator.get(); }
  static Animator* Left(CarDriver* rider) { return rider->_actualArm->_leftArmAnimator.get(); }
  // The pair holds throttle first, brake second, which is the order of the expected values below.
  static std::pair<int, int> RightArm(CarDriver* rider) {
    return {Right(rider)->GetInteger("Acelerar"), Right(rider)->GetInteger("Frenar")};
  }
};

TEST_F(RiderTest, BodyPoseFollowsSpeedAndSteeringSmoothlyUntilTheCrash) {
  struct Case {
    float kph;
    float pose;
  };
  // Both limits belong to the lower pose: exactly 50 gives -1 and exactly 100 gives 0, and the
  // next pose starts just above.
  for (const Case& c : {Case{100.0f, 0.0f}, Case{50.0f, -1.0f}, Case{100.1f, 1.0f}, Case{50.1f, 0.0f}, Case{0.0f, -1.0f}})
    EXPECT_EQ(CarDriver::SpeedPose(c.kph), c.pose) << c.kph;

  Road();
  Configuration::Instance().setCamara(eCamara::CamaraNear);  // the body is shown
  CarController* bike = Bike();
  CarDriver* rider = Rider(bike);
  Ride(bike, 150.0f);
  // The second argument is the steering: it is what pulls _dir towards 1, while the speed of 150
  // km/h pulls _vel towards 1.
  bike->getInputer().SetAxis(0.0f, 1.0f);
  // Ride() has already run a frame, so both values are put back to 0 to give the sums below a
  // known start.
  rider->_vel = 0.0f;
  rider->_dir = 0.0f;
  // 5 per second over 0.02 s frames: a tenth of the way each frame.
  Steps(1);
  EXPECT_NEAR(rider->_vel, 0.1f, 1e-4f);
  EXPECT_NEAR(rider->_dir, 0.1f, 1e-4f);
  // The step is a tenth of what remains, not of the whole: 0.1 + (1 - 0.1) * 0.1 = 0.19.
  Steps(1);
  EXPECT_NEAR(rider->_vel, 0.19f, 1e-4f);
  Animator* body = rider->_animador.get();
  ASSERT_NE(body, nullptr);
  EXPECT_FLOAT_EQ(body->GetFloat("vel"), rider->_vel);
  EXPECT_FLOAT_EQ(body->GetFloat("dir"), rider->_dir);
  // It took the bike's riding controller.
  EXPECT_EQ(body->runtimeAnimatorController(), content::RiderBodyController(content::BikeStyle::Sport));

  // One frame lets the rider notice the crash before its value is taken. Five more frames of
  // smoothing would move it visibly, so the exact comparison shows that the smoothing has stopped.
  bike->setCollided(true);
  Steps(1);
  const float frozen = rider->_vel;
  Steps(5);
  EXPECT_TRUE(rider->_choque);
  EXPECT_EQ(rider->_vel, frozen);
}

TEST_F(RiderTest, ArmsWorkThrottleBrakeAndClutchOnlyInPlay) {
  Road();
  CarController* bike = Bike();
  CarDriver* rider = Rider(bike);
  Ride(bike, 120.0f);
  // The bike stands still in its gear: only the test's changes are heard.
  bike->setEnabled(false);
  // 60 frames are 1.2 s, longer than the one-second hold after a gear change tested below, so a
  // change heard during the ride would have run out.
  Steps(60);
  ASSERT_NE(rider->_actualArm.get(), nullptr);
  EXPECT_EQ(Left(rider)->GetInteger("Frenar"), 4);
  EXPECT_EQ(Left(rider)->GetInteger("Acelerar"), 5);

  struct Case {
    float vertical;
    std::pair<int, int> right;
  };
  // The brake value is 1 only while braking and 2 otherwise. The throttle value is 0 at rest, 1
  // under throttle and 2 while braking.
  for (const Case& c : {Case{0.0f, {0, 2}}, Case{-1.0f, {2, 1}}, Case{1.0f, {1, 2}}}) {
    bike->getInputer().vertical = c.vertical;
    Steps(1);
    EXPECT_EQ(RightArm(rider), c.right) << c.vertical;
  }

  // A gear change while braking: throttle 0 and brake 2 for a second, the
  // clutch let out one step a frame.
  bike->getInputer().vertical = -1.0f;
  Steps(1);
  // The clutch value is checked before any frame runs, so the listener must set it to 3 within the
  // broadcast itself.
  GameMessenger::Broadcast(GameMessageType::shiftGear);
  EXPECT_EQ(Left(rider)->GetInteger("Embrague"), 3);
  // The second 0 shows that the count stops there and does not go negative. The right arm shows
  // the at-rest pair although the brake input is still held.
  for (int expected : {2, 1, 0, 0}) {
    Steps(1);
    EXPECT_EQ(Left(rider)->GetInteger("Embrague"), expected);
    EXPECT_EQ(RightArm(rider), std::make_pair(0, 2));
  }
  Steps(40);  // 0.88 s after the change
  EXPECT_EQ(RightArm(rider), std::make_pair(0, 2));
  // 4 + 40 + 10 frames make 1.08 s, just past the hold; the input is still -1, so the braking pair
  // comes back by itself.
  Steps(10);
  EXPECT_EQ(RightArm(rider), std::make_pair(2, 1));

  // Outside play nothing moves, a gear change included.
  GameTestAccess::SetState(game(), eGameState::pause);
  bike->getInputer().vertical = 1.0f;
  GameMessenger::Broadcast(GameMessageType::shiftGear);
  Steps(2);
  // The pair is still the braking one; in play an input of 1 would have made it {1, 2}, and the
  // message would have set the clutch to 3.
  EXPECT_EQ(RightArm(rider), std::make_pair(2, 1));
  EXPECT_EQ(Left(rider)->GetInteger("Embrague"), 0);
}

TEST_F(RiderTest, ModelsFollowTheCameraForThePlayerOnly) {
  Road();
  Configuration::Instance().setCamara(eCamara::CamaraFirstPerson);
  CarController* playerBike = Bike();
  CarDriver* player = Rider(playerBike);
  // The second bike stands 2.5 m to the side, apart from the first, and as a computer bike it does
  // not replace the player registered with the game.
  CarController* computerBike = Bike(eBike::DucatiM1200, {2.5f, 0, 0}, true);
  CarDriver* computer = Rider(computerBike, eDriver::DriverFemale1, true);
  Steps(2);

  // The player in first person sees the arms on the handlebar.
  ASSERT_NE(player->_actualArm.get(), nullptr);
  // Model() gives the model now in use, so it changes with the camera: the arms here, the
  // low-detail body after the switch below.
  EXPECT_EQ(player->Model(), player->_actualArm->gameObject());
  EXPECT_TRUE(player->_actualArm->gameObject()->activeSelf());
  EXPECT_FALSE(player->_modeloLD->activeSelf());
  EXPECT_TRUE(player->_actualArm->transform()->IsChildOf(playerBike->Volante()));

  // The computer rider has no arms, never listens and stays low detail.
  EXPECT_EQ(computer->_actualArm.get(), nullptr);
  EXPECT_FALSE(computer->_listenerAdded);
  GameMessenger::Broadcast(GameMessageType::changecamera, static_cast<int>(eCamara::CamaraFirstPerson));
  EXPECT_EQ(computer->Model(), computer->_modeloLD.get());
  EXPECT_TRUE(computer->_modeloLD->activeSelf());

  // No frame runs between this message and the checks, so the models must be swapped inside the
  // broadcast.
  GameMessenger::Broadcast(GameMessageType::changecamera, static_cast<int>(eCamara::CamaraNear));
  EXPECT_EQ(player->Model(), player->_modeloLD.get());
  EXPECT_FALSE(player->_actualArm->gameObject()->activeSelf());
}

TEST_F(RiderTest, PaintingTheBikeLeavesTheRidersColours) {
  Road();
  Configuration::Instance().setCamara(eCamara::CamaraNear);
  CarController* bike = Bike();
  CarDriver* rider = Rider(bike, eDriver::DriverFemale1);
  // The rider is a child of the bike, so a repaint that took in every renderer below the bike
  // would colour the suit too.
  const Renderer* suit = rider->transform()->Find("Pelvis/Torso/TorsoMesh")->gameObject()->GetComponent<MeshRenderer>();
  const Color before = suit->sharedMaterial()->color();
  bike->GetComponent<CarAccesories>()->SetCarColor({1.0f, 0.0f, 0.0f});
  Steps(150);  // the fade lasts 2 s
  // Adds up the differences of the three colour channels and leaves alpha out.
  auto same = [](const Color& a, const Color& b) { return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) < 1e-4f; };
  EXPECT_TRUE(same(suit->sharedMaterial()->color(), before));
  const auto* body = bike->_modelLD->GetComponentInChildren<MeshRenderer>();
  EXPECT_TRUE(same(body->sharedMaterial()->color(), {1.0f, 0.0f, 0.0f}));
}

TEST_F(RiderTest, ArmSkinsAndBracelets) {
  Road();
  CarController* bike = Bike();
  CarDriver* rider = Rider(bike, eDriver::DriverFemaleSuvane);
  Steps(1);
  ArmController* arms = rider->_actualArm.get();
  ASSERT_NE(arms, nullptr);
  std::shared_ptr<Texture> skin;
  // The expected texture comes from the arms' own list. It must not be null, or the comparisons
  // below could pass on bracelets with no texture at all.
  for (const auto& entry : arms->_listArms)
    if (entry.type == eDriver::DriverFemaleSuvane) skin = entry.texture;
  ASSERT_NE(skin, nullptr);
  // An empty list would let the loop below pass without checking a single bracelet.
  ASSERT_FALSE(arms->_pulserasSuvana.empty());
  for (const auto& bracelet : arms->_pulserasSuvana) {
    EXPECT_TRUE(bracelet->activeSelf());
    EXPECT_EQ(bracelet->GetComponent<MeshRenderer>()->sharedMaterial()->mainTexture(), skin);
  }
  for (const auto& bracelet : arms->_pulserasEmo) EXPECT_FALSE(bracelet->activeSelf());
  EXPECT_EQ(arms->_rightArm->GetComponentInChildren<MeshRenderer>()->sharedMaterial()->mainTexture(), skin);

  // A rider without a skin keeps the arms as authored.
  const GameObject* authored = Resources::Load(content::kArmsTemplate);
  GameObject* plain = Instantiate(authored);
  auto* plainArms = plain->GetComponent<ArmController>();
  // The list is emptied before Init, so no entry can match the driver type and no skin can be
  // applied.
  plainArms->_listArms.clear();
  plainArms->Init(true, eDriver::DriverMale1);
  const auto* sleeve = plainArms->_rightArm->transform()->Find("RightShoulder/Sleeve")->gameObject();
  const auto* authoredSleeve = authored->transform()->Find("RightArm/RightShoulder/Sleeve")->gameObject();
  EXPECT_EQ(sleeve->GetComponent<MeshFilter>()->sharedMesh(), authoredSleeve->GetComponent<MeshFilter>()->sharedMesh());
  EXPECT_EQ(sleeve->GetComponent<MeshRenderer>()->sharedMaterial()->mainTexture(), nullptr);
}

TEST_F(RiderTest, MenuPosePlaysOnceTheAnimatorIsFound) {
  GameObject* root = GameObject::Create("Rider");
  auto* rider = root->AddComponent<CarDriver>();
  rider->_driverType = eDriver::DriverFemale2;  // "Girl_idle_Racing"
  Steps(1);
  rider->setMenuFocus();
  // These frames pass with no animator present, so the request must stay pending until one appears
  // on the child created next.
  Steps(3);
  GameObject* pelvis = GameObject::Create("Pelvis", root->transform());
  auto* animator = pelvis->AddComponent<Animator>();
  animator->setRuntimeAnimatorController(content::RiderBodyController(content::BikeStyle::Sport));
  Steps(2);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Girl_idle_Racing"));

  // Without an animator the pose waits 2 s at most, then says so once.
  GameObject* bare = GameObject::Create("BareRider");
  auto* waiting = bare->AddComponent<CarDriver>();
  Steps(1);
  int complaints = 0;
  // The sink holds a reference to the local counter, so it has to be removed before the test ends.
  const int sink = Debug::AddSink([&](const LogLine& line) {
    if (line.text.find("no animator for the menu pose") != std::string::npos) ++complaints;
  });
  waiting->setMenuFocus();
  // 95 frames are 1.9 s, still inside the wait; 20 more make 2.3 s, past it. The last 50 show that
  // the message is not repeated.
  Steps(95);
  EXPECT_EQ(complaints, 0);
  Steps(20);
  EXPECT_EQ(complaints, 1);
  Steps(50);
  EXPECT_EQ(complaints, 1);
  Debug::RemoveSink(sink);

  struct Case {
    eDriver driver;
    std::string_view state;
  };
  // The value 33 yields an empty state name, not another driver's pose.
  for (const Case& c : {Case{eDriver::DriverMale1, "Man_idle_Akira"}, Case{eDriver::DriverMaleNightowl, "Man_idle_Casual"},
                        Case{eDriver::DriverMaleAstronaut, "Man_idle_Racing"}, Case{eDriver::DriverFemale13, "Girl_idle_Casual"},
                        Case{static_cast<eDriver>(33), ""}})
    EXPECT_EQ(CarDriver::MenuIdleState(c.driver), c.state);
}

// A bike at 150 km/h into a car, on the real templates.
TEST_F(RiderTest, CrashThrowsTheRiderAsARagdollThatRestsOnTheRoad) {
  Road();
  CarController* bike = Bike();
  CarDriver* rider = Rider(bike);
  Ride(bike, 150.0f);
  Steps(2);
  bike->getInputer().SetAxis(1.0f, 0.0f);
  // This handle does not keep the arms alive: it turns false once they are destroyed, which is
  // checked one frame after the rider leaves the bike.
  Ref<GameObject> arms = rider->_actualArm->gameObject();
  IACarController* car = Car(bike->transform()->position() + Vector3{0.0f, 0.0f, 12.0f});

  // At about 41.7 m/s the 12 m to the car take some 15 frames; the limit of 100 only keeps a
  // missed crash from looping forever.
  int frames = 0;
  while (rider->transform()->parent() && frames++ < 100) Steps(1);
  ASSERT_TRUE(bike->Collided());
  ASSERT_EQ(rider->transform()->parent(), nullptr);
  // The frame the rider left: one body of its own, before any step.
  EXPECT_EQ(rider->GetComponents<Rigidbody>().size(), 1u);
  Rigidbody* own = rider->GetComponent<Rigidbody>();
  EXPECT_FLOAT_EQ(own->mass(), 100.0f);
  // The throw is a fixed 20 m/s along z, not the bike's speed of about 41.7 m/s.
  EXPECT_LT(Vector3::Distance(own->velocity(), {0.0f, 0.0f, 20.0f}), 1e-4f);
  AnimatorToRagdoll* ragdoll = rider->ragdoll.get();
  ASSERT_NE(ragdoll, nullptr);
  // An animator left running would go on posing the bones that physics now has to move.
  EXPECT_FALSE(rider->_animador->enabled());
  EXPECT_EQ(ragdoll->DynamicBodies(), 13);
  for (const auto& c : ragdoll->childColliders) {
    EXPECT_TRUE(c->enabled());
    EXPECT_TRUE(c->gameObject()->activeInHierarchy());
  }
  Steps(1);
  EXPECT_FALSE(arms);

  // A second crash notice changes nothing.
  rider->Choque();
  Steps(2);
  EXPECT_EQ(rider->GetComponents<Rigidbody>().size(), 1u);
  EXPECT_EQ(rider->ragdoll.get(), ragdoll);

  const Transform* waist = ragdoll->_waist->transform();
  float lowest = waist->position().y;
  // The height is sampled in each of the 250 frames (5 s), because a waist that sank into the road
  // and came back up would look fine at the end. The road's top is at 0 and its slab is 1 m thick,
  // so -0.5 is the middle of the slab.
  for (int i = 0; i < 250; ++i) {
    Steps(1);
    lowest = std::min(lowest, waist->position().y);
  }
  EXPECT_GE(lowest, -0.5f);
  EXPECT_LT(waist->position().y, 1.0f);
  EXPECT_LT(ragdoll->_waist->GetComponent<Rigidbody>()->velocity().magnitude(), 2.0f);
  (void)car;
}

TEST_F(RiderTest, WatchdogFreezesABodyBelowTheRoadOnly) {
  for (float y : {0.0f, -0.01f}) {
    SCOPED_TRACE(y);
    GameObject* go = GameObject::Create("Waist");
    go->transform()->setPosition({0.0f, y, 0.0f});
    auto* body = go->AddComponent<Rigidbody>();
    // Without gravity the released body stays at its starting height; otherwise the one at 0 would
    // fall below the road and be frozen too.
    body->setUseGravity(false);
    auto* toRagdoll = go->AddComponent<AnimatorToRagdoll>();
    toRagdoll->_waist = go;
    Steps(1);
    // The ragdoll holds its bodies kinematic from the first frame, so the test has to release them
    // before it can see the watchdog act.
    EXPECT_TRUE(body->isKinematic());
    toRagdoll->SetChildRigidBodiesKinimatic(false);
    EXPECT_FALSE(body->isKinematic());
    Steps(95);  // 1.9 s
    EXPECT_FALSE(body->isKinematic());
    Steps(15);  // 2.2 s: past the first check
    // The limit is strict: a waist at exactly 0 stays dynamic, and one at -0.01 is frozen.
    EXPECT_EQ(body->isKinematic(), y < 0.0f);
  }
}

}  // namespace
}  // namespace ridingtest
