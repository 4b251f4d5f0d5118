/*
 * Runs the physics simulation with hinge and character joints and checks where the bodies end up,
 * within tolerances rather than to exact values. Both tests put a table of cases through the same
 * steps, and the hinge flag picks the joint to add. One joins two falling bars to each other, the
 * other holds a single bar to the world. Each case destroys its objects, because the next one
 * builds in the same scene.
 */
#include <gtest/gtest.h>

#include "engine/physics/CharacterJoint.h"
#include "engine/physics/HingeJoint.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace engine::physicstest {
namespace {

class JointTest : public PhysicsTest {};

// Two jointed bars dropped onto the floor settle on it, still together.
TEST_F(JointTest, JointedPairFallsAndSettlesOnTheFloor) {
  struct Case {
    const char* name;
    bool hinge;
  };
  const Case cases[] = {{"hinge", true}, {"character joint", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Floor();
    GameObject* upper = Box("Upper", {0, 2, 0}, {1, 0.2f, 0.2f});
    GameObject* lower = Box("Lower", {1.05f, 2.3f, 0}, {1, 0.2f, 0.2f});
    lower->transform()->setRotation(Quaternion::Euler(0, 0, 30));
    Rigidbody* a = Body(upper, 2.0f);
    Rigidbody* b = Body(lower, 2.0f);
    Joint* joint = nullptr;
    if (c.hinge) {
      auto* h = lower->AddComponent<HingeJoint>();
      h->setAxis({0, 0, 1});
      h->setUseLimits(true);
      h->setLimits({-90, 90});
      joint = h;
    } else {
      joint = lower->AddComponent<CharacterJoint>();
    }
    joint->setConnectedBody(a);
    // The anchor lies 0.05 beyond the lower bar's left end. With the 30 degree tilt it starts near
    // (0.57, 2.03), just past the upper bar's right end at x = 0.5.
    const Vector3 anchor{-0.55f, 0, 0};
    joint->setAnchor(anchor);
    // Where the anchor sits on the upper bar.
    const Vector3 onUpperLocal = upper->transform()->InverseTransformPoint(lower->transform()->TransformPoint(anchor));
    Steps(250);

    for (GameObject* bar : {upper, lower}) {
      const Bounds box = bar->GetComponent<BoxCollider>()->bounds();
      EXPECT_GT(box.min().y, -0.03f) << bar->name();
      // The slack above the floor lets a bar come to rest tilted.
      EXPECT_LT(box.min().y, 0.3f) << bar->name();
    }
    EXPECT_LT(a->velocity().magnitude(), 0.05f);
    EXPECT_LT(b->velocity().magnitude(), 0.05f);
    // The anchor points of the two bodies still meet.
    const Vector3 onLower = lower->transform()->TransformPoint(anchor);
    const Vector3 onUpper = upper->transform()->TransformPoint(onUpperLocal);
    EXPECT_LT(Vector3::Distance(onLower, onUpper), 0.05f);
    EXPECT_FALSE(joint->broken());
    DestroyImmediate(upper);
    DestroyImmediate(lower);
    DestroyImmediate(GameObject::Find("Floor"));
  }
}

// Twisted hard both ways about the joint axis, a bar fixed to the world
// stops at each end of its authored range (positive turns about the axis).
TEST_F(JointTest, LimitsHoldTheTwistWithinTheAuthoredRange) {
  struct Case {
    const char* name;
    bool hinge;
    float torque;
    float expectedDegrees;
  };
  const Case cases[] = {
      {"hinge, positive torque", true, 50.0f, 50.0f},
      {"hinge, negative torque", true, -50.0f, 10.0f},
      {"character joint, positive torque", false, 50.0f, 50.0f},
      {"character joint, negative torque", false, -50.0f, 10.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* bar = Box("Bar", {0, 5, 0}, {1, 0.2f, 0.2f});
    Rigidbody* rb = Body(bar);
    rb->setUseGravity(false);
    if (c.hinge) {
      auto* h = bar->AddComponent<HingeJoint>();
      h->setAxis({1, 0, 0});
      h->setUseLimits(true);
      // The bar starts at 0 degrees, outside this range, so even under negative torque the joint
      // has to turn it forward to 10.
      h->setLimits({10, 50});
    } else {
      auto* j = bar->AddComponent<CharacterJoint>();
      j->setAxis({1, 0, 0});
      j->setLowTwistLimit(10);
      j->setHighTwistLimit(50);
      j->setSwing1Limit(5);
      j->setSwing2Limit(5);
    }
    for (int i = 0; i < 100; ++i) {
      rb->AddTorque({c.torque, 0, 0});
      Steps(1);
    }
    float degrees = 0.0f;
    Vector3 axis;
    bar->transform()->rotation().ToAngleAxis(degrees, axis);
    // The angle comes with an axis that may point either way; multiplying by axis.x restores the
    // sign. A turn of 10 about -x counts as -10 and fails.
    EXPECT_NEAR(degrees * axis.x, c.expectedDegrees, 1.0f);
    if (c.hinge) {
      EXPECT_NEAR(bar->GetComponent<HingeJoint>()->angle(), c.expectedDegrees, 1.0f);
    }
    DestroyImmediate(bar);
  }
}

}  // namespace
}  // namespace engine::physicstest
