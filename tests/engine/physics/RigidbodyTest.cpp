#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace engine::physicstest {
namespace {

class RigidbodyTest : public PhysicsTest {};

// Pushed into a box so that it hits a corner, a body with frozen height and
// rotations is stopped or deflected but keeps its height and attitude
// exactly, whatever its centre of mass and the vertical speed asked of it.
TEST_F(RigidbodyTest, FrozenHeightAndRotationSurviveContact) {
  struct Case {
    const char* name;
    Vector3 centerOfMass;
    Quaternion attitude;
  };
  const Case cases[] = {
      {"default centre", Vector3::zero(), Quaternion::identity()},
      {"raised centre, turned", {0, 0.5f, 0}, Quaternion::Euler(0, 30, 0)},
  };
  float x = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* obstacle = Box("Obstacle", {x + 3.0f, 1.0f, 0.6f}, {1, 3, 1});
    GameObject* bike = Box("Bike", {x, 1.0f, 0}, {1, 1, 1});
    bike->transform()->setRotation(c.attitude);
    auto* log = bike->AddComponent<NoticeLog>();
    Rigidbody* rb = Body(bike, 100.0f);
    rb->setConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    if (c.centerOfMass != Vector3::zero()) rb->setCenterOfMass(c.centerOfMass);
    const Vector3 start = bike->transform()->position();
    const Quaternion attitude = bike->transform()->rotation();
    for (int i = 0; i < 60; ++i) {
      rb->setVelocity({6.0f, 2.0f, 0.0f});  // the y part is dropped
      Steps(1);
      EXPECT_EQ(bike->transform()->position().y, start.y);
      const Quaternion q = bike->transform()->rotation();
      EXPECT_TRUE(q.x == attitude.x && q.y == attitude.y && q.z == attitude.z && q.w == attitude.w);
    }
    EXPECT_EQ(rb->velocity().y, 0.0f);
    EXPECT_EQ(rb->angularVelocity(), Vector3::zero());
    // It really met the obstacle: a contact notice, and held short of it.
    EXPECT_EQ(log->count("collision"), 1);
    EXPECT_LT(bike->transform()->position().x, x + 3.0f);
    (void)obstacle;
    x += 50.0f;
  }
}

// Forces by mode, read back as a change of velocity over one step.
TEST_F(RigidbodyTest, ForceModesChangeVelocityAsDocumented) {
  struct Case {
    const char* name;
    ForceMode mode;
    float mass;
    Vector3 push;
    Vector3 expected;  // velocity after one step of 0.02 s
  };
  const Case cases[] = {
      {"force", ForceMode::Force, 2.0f, {10, 0, 0}, {0.1f, 0, 0}},
      {"acceleration", ForceMode::Acceleration, 2.0f, {10, 0, 0}, {0.2f, 0, 0}},
      {"impulse", ForceMode::Impulse, 2.0f, {10, 0, 0}, {5.0f, 0, 0}},
      {"velocity change", ForceMode::VelocityChange, 2.0f, {10, 0, 0}, {10.0f, 0, 0}},
  };
  float z = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* go = GameObject::Create(c.name);
    go->transform()->setPosition({0, 10, z});
    go->AddComponent<SphereCollider>();
    Rigidbody* rb = Body(go, c.mass);
    rb->setUseGravity(false);
    rb->setAngularDrag(0.0f);
    Steps(1);
    rb->AddForce(c.push, c.mode);
    Steps(1);
    EXPECT_NEAR(rb->velocity().x, c.expected.x, 1e-4f);
    EXPECT_NEAR(rb->velocity().y, 0.0f, 1e-6f);
    z += 10.0f;
  }
}

TEST_F(RigidbodyTest, ExplosionFallsOffLinearlyAndStopsAtTheRadius) {
  struct Case {
    Vector3 bodyAt;
    float upwards;
    Vector3 expected;  // velocity change of a unit mass from an impulse of 10
  };
  const Case cases[] = {
      {{2, 0, 0}, 0.0f, {8, 0, 0}},     // 2 m of 10: 80 %
      {{5, 0, 0}, 0.0f, {5, 0, 0}},     // half way
      {{12, 0, 0}, 0.0f, {0, 0, 0}},    // beyond the radius
      {{0, 0, 3}, 4.0f, {0, 4, 3}},     // point moved 4 m down: 5 m away, pushed up and out
  };
  float y = 20.0f;
  for (const Case& c : cases) {
    GameObject* go = GameObject::Create("Crate");
    go->AddComponent<SphereCollider>()->setRadius(0.1f);
    go->transform()->setPosition(c.bodyAt + Vector3{0, y, 0});
    Rigidbody* rb = Body(go, 1.0f);
    rb->setUseGravity(false);
    Steps(1);
    rb->AddExplosionForce(10.0f, {0, y, 0}, 10.0f, c.upwards, ForceMode::Impulse);
    EXPECT_NEAR((rb->velocity() - c.expected).magnitude(), 0.0f, 1e-4f);
    y += 30.0f;
  }
}

TEST_F(RigidbodyTest, TransformMovedByCodeTeleportsTheBodyKeepingItsVelocity) {
  GameObject* go = Box("Crate", {0, 5, 0}, {1, 1, 1});
  Rigidbody* rb = Body(go);
  rb->setUseGravity(false);
  rb->setVelocity({1, 0, 0});
  Steps(1);
  go->transform()->setPosition({100, 5, 0});
  Steps(1);
  EXPECT_NEAR(go->transform()->position().x, 100.02f, 1e-4f);
  EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-5f);
}

}  // namespace
}  // namespace engine::physicstest
