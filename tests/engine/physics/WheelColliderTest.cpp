#include <gtest/gtest.h>

#include "engine/physics/WheelCollider.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace engine::physicstest {
namespace {

class WheelColliderTest : public PhysicsTest {
 protected:
  // A bike-like body held at its height like the game's bikes: its box
  // clears the floor and only the two wheels reach it.
  struct Bike {
    GameObject* root;
    Rigidbody* body;
    WheelCollider* front;
    WheelCollider* rear;
  };
  Bike MakeBike(float height, float mass = 100.0f) {
    Bike b;
    b.root = Box("Bike", {0, height, 0}, {0.5f, 0.5f, 1.5f});
    b.body = Body(b.root, mass);
    b.body->setConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    auto wheel = [&](const char* name, float z) {
      GameObject* w = GameObject::Create(name, b.root->transform());
      w->transform()->setLocalPosition({0, -0.3f, z});
      auto* wc = w->AddComponent<WheelCollider>();
      wc->setRadius(0.3f);
      wc->setSuspensionDistance(0.3f);
      return wc;
    };
    b.front = wheel("Front", 0.7f);
    b.rear = wheel("Rear", -0.7f);
    return b;
  }
};

// Motor torque becomes a forward push of torque / radius per grounded wheel,
// capped at the wheel's share of the body's weight; in the air it does
// nothing.
TEST_F(WheelColliderTest, MotorTorqueDrivesTheBodyForward) {
  struct Case {
    const char* name;
    float height;         // of the body; wheels reach the floor below 0.8
    float torque;         // on each wheel
    float acceleration;   // expected along +z, m/s²
  };
  const Case cases[] = {
      {"below the grip cap", 0.8f, 30.0f, 2.0f},    // 2 x 100 N on 100 kg
      {"at the grip cap", 0.8f, 1.0e5f, 9.81f},     // each wheel carries half the weight
      {"backwards", 0.8f, -15.0f, -1.0f},
      {"in the air", 3.0f, 30.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Floor();
    Bike bike = MakeBike(c.height);
    Steps(1);
    bike.front->setMotorTorque(c.torque);
    bike.rear->setMotorTorque(c.torque);
    Steps(50);
    EXPECT_NEAR(bike.body->velocity().z, c.acceleration * 1.0f, 0.02f + 0.01f * std::fabs(c.acceleration));
    EXPECT_NEAR(bike.body->velocity().x, 0.0f, 1e-4f);
    EXPECT_EQ(bike.front->isGrounded(), c.height < 0.8f + 0.01f);
    if (bike.front->isGrounded() && c.torque > 0.0f) {
      WheelHit hit;
      ASSERT_TRUE(bike.front->GetGroundHit(hit));
      EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
      EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
      EXPECT_NEAR(hit.forwardDir.z, 1.0f, 1e-4f);
      EXPECT_EQ(hit.collider->gameObject()->name(), "Floor");
      EXPECT_GT(bike.front->rpm(), 0.0f);
    }
    DestroyImmediate(bike.root);
    DestroyImmediate(GameObject::Find("Floor"));
  }
}

TEST_F(WheelColliderTest, ZeroTorqueStopsPushing) {
  Floor();
  Bike bike = MakeBike(0.8f);
  bike.front->setMotorTorque(30.0f);
  bike.rear->setMotorTorque(30.0f);
  Steps(25);
  const float cruising = bike.body->velocity().z;
  ASSERT_GT(cruising, 0.5f);
  bike.front->setMotorTorque(0.0f);
  bike.rear->setMotorTorque(0.0f);
  Steps(50);
  EXPECT_NEAR(bike.body->velocity().z, cruising, 1e-3f);
  EXPECT_TRUE(bike.rear->isGrounded());
  // rpm follows the rolling speed: v / (2 pi r) x 60.
  EXPECT_NEAR(bike.rear->rpm(), cruising / (2.0f * Mathf::PI * 0.3f) * 60.0f, 0.5f);
}

}  // namespace
}  // namespace engine::physicstest
