#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.h"

#include "engine/core/Layers.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace engine::physicstest {
namespace {

class NoticeTest : public PhysicsTest {};

// A box moved through a static trigger by its transform, as traffic is
// moved, raises one enter and then one exit on both sides, whether it is a
// kinematic body or a collider without a body.
TEST_F(NoticeTest, BoxMovedByTransformThroughStaticTriggerEntersAndLeavesOnce) {
  struct Case {
    const char* name;
    bool kinematicBody;
  };
  const Case cases[] = {{"kinematic body", true}, {"collider without body", false}};
  float z = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* gate = Trigger("Gate", {5, 0, z}, {2, 2, 2});
    GameObject* car = Box("Car", {0, 0, z}, {1, 1, 1});
    if (c.kinematicBody) Body(car, 1.0f, true);
    auto* gateLog = gate->AddComponent<NoticeLog>();
    auto* carLog = car->AddComponent<NoticeLog>();
    Steps(1);
    for (int i = 0; i < 24; ++i) {
      car->transform()->Translate({0.5f, 0, 0}, Space::World);
      Steps(1);
    }
    ASSERT_EQ(gateLog->entries.size(), 2u);
    EXPECT_EQ(gateLog->entries[0].what, "enter");
    EXPECT_EQ(gateLog->entries[0].other, "Car");
    EXPECT_EQ(gateLog->entries[1].what, "exit");
    ASSERT_EQ(carLog->entries.size(), 2u);
    EXPECT_EQ(carLog->entries[0].what, "enter");
    EXPECT_EQ(carLog->entries[0].other, "Gate");
    EXPECT_EQ(carLog->entries[1].what, "exit");
    z += 20.0f;
  }
}

// Which pairs raise notices.
TEST_F(NoticeTest, PairRulesDecideWhichNoticesComeAtAll) {
  enum class Mover { Dynamic, Kinematic, MovedStatic, Static };
  struct Case {
    const char* name;
    Mover mover;
    bool targetIsTrigger;
    bool ignoreLayers;
    const char* expected;  // what the target logs, "" for nothing
    bool targetIsBody = false;
  };
  const Case cases[] = {
      {"dynamic into solid", Mover::Dynamic, false, false, "collision"},
      {"dynamic into trigger", Mover::Dynamic, true, false, "enter"},
      {"kinematic into solid", Mover::Kinematic, false, false, ""},
      {"kinematic into dynamic body", Mover::Kinematic, false, false, "collision", true},
      {"kinematic into trigger", Mover::Kinematic, true, false, "enter"},
      {"moved static into trigger", Mover::MovedStatic, true, false, "enter"},
      {"moved static into solid", Mover::MovedStatic, false, false, ""},
      {"static overlapping trigger", Mover::Static, true, false, ""},
      {"kinematic into trigger, layers ignored", Mover::Kinematic, true, true, ""},
      {"dynamic into solid, layers ignored", Mover::Dynamic, false, true, ""},
  };
  const int moverLayer = 8;
  const int targetLayer = 9;
  float z = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Physics::IgnoreLayerCollision(moverLayer, targetLayer, c.ignoreLayers);
    EXPECT_EQ(Physics::GetIgnoreLayerCollision(targetLayer, moverLayer), c.ignoreLayers);
    GameObject* target = c.targetIsTrigger ? Trigger("Target", {0, 0, z}, {2, 2, 2}, targetLayer)
                                           : Box("Target", {0, 0, z}, {2, 2, 2}, targetLayer);
    auto* log = target->AddComponent<NoticeLog>();
    Rigidbody* targetBody = c.targetIsBody ? Body(target, 1.0f) : nullptr;
    if (targetBody) targetBody->setUseGravity(false);
    // The mover starts 3 m to the side, or already inside for the static case.
    const Vector3 start = c.mover == Mover::Static ? Vector3{0.5f, 0, z} : Vector3{-3, 0, z};
    GameObject* mover = Box("Mover", start, {1, 1, 1}, moverLayer);
    Rigidbody* rb = nullptr;
    if (c.mover == Mover::Dynamic || c.mover == Mover::Kinematic) rb = Body(mover, 1.0f, c.mover == Mover::Kinematic);
    if (rb) rb->setUseGravity(false);
    Steps(1);
    for (int i = 0; i < 20; ++i) {
      if (c.mover == Mover::Dynamic) {
        rb->setVelocity({10, 0, 0});
      } else if (c.mover != Mover::Static) {
        mover->transform()->Translate({0.15f, 0, 0}, Space::World);
      }
      Steps(1);
    }
    if (*c.expected) {
      ASSERT_FALSE(log->entries.empty());
      EXPECT_EQ(log->entries[0].what, c.expected);
      EXPECT_EQ(log->count(c.expected), 1);
      if (targetBody) {
        EXPECT_GT(target->transform()->position().x, 0.5f);  // pushed along
      }
    } else {
      EXPECT_TRUE(log->entries.empty());
    }
    DestroyImmediate(mover);
    DestroyImmediate(target);
    z += 20.0f;
  }
}

// Dropped on the floor, a body raises one contact notice on each side; the
// normal points from the other collider towards the receiver.
TEST_F(NoticeTest, DroppedBodyTouchesDownOnceWithNormalTowardsReceiver) {
  GameObject* floor = Floor();
  auto* floorLog = floor->AddComponent<NoticeLog>();
  GameObject* crate = Box("Crate", {0, 2, 0}, {1, 1, 1});
  auto* crateLog = crate->AddComponent<NoticeLog>();
  Body(crate, 5.0f);
  Steps(150);  // lands and comes to rest

  ASSERT_EQ(crateLog->collisions.size(), 1u);
  const Collision& c = crateLog->collisions[0];
  EXPECT_EQ(c.collider, floor->GetComponent<BoxCollider>());
  EXPECT_EQ(c.gameObject, floor);
  EXPECT_EQ(c.rigidbody, nullptr);
  ASSERT_GE(c.contactCount(), 1);
  const ContactPoint& p = c.GetContact(0);
  EXPECT_NEAR(p.point.y, 0.0f, 0.1f);  // it may have sunk in by up to one step of fall
  EXPECT_NEAR(p.point.x, 0.0f, 0.51f);
  EXPECT_NEAR((p.normal - Vector3::up()).magnitude(), 0.0f, 1e-3f);
  EXPECT_EQ(p.thisCollider, crate->GetComponent<BoxCollider>());
  EXPECT_EQ(p.otherCollider, floor->GetComponent<BoxCollider>());
  // The floor's velocity minus the crate's as it came down: upwards.
  EXPECT_GT(c.relativeVelocity.y, 4.0f);  // fell 1.5 m: about 5.4 m/s

  ASSERT_EQ(floorLog->collisions.size(), 1u);
  const Collision& f = floorLog->collisions[0];
  EXPECT_EQ(f.gameObject, crate);
  EXPECT_NEAR((f.GetContact(0).normal - Vector3::down()).magnitude(), 0.0f, 1e-3f);
  EXPECT_NEAR((f.relativeVelocity + c.relativeVelocity).magnitude(), 0.0f, 1e-4f);
  EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.02f);
}

// A fast body that the solver stops just short of a post (its surfaces
// never quite meet) still reports the touch in the step it was stopped,
// with the speed it came in at.
TEST_F(NoticeTest, AFastBodyStoppedShortOfAPostTouchesInThatStep) {
  GameObject* post = GameObject::Create("Post");
  post->transform()->setPosition({0, 0, 10.51f});  // a step ends 1 cm short of it
  auto* capsule = post->AddComponent<CapsuleCollider>();
  capsule->setDirection(2);
  capsule->setRadius(0.4f);
  capsule->setHeight(3.0f);
  GameObject* crate = Box("Crate", {0, 0, 0}, {1, 1, 1});
  auto* log = crate->AddComponent<NoticeLog>();
  Rigidbody* body = Body(crate, 200.0f);
  body->setUseGravity(false);
  bool stopped = false;
  for (int i = 0; i < 40 && !stopped; ++i) {
    body->setVelocity({0, 0, 25.0f});  // code holds the speed each step, as a vehicle does
    Steps(1);
    stopped = body->velocity().z < 20.0f;
  }
  ASSERT_TRUE(stopped);
  ASSERT_EQ(log->collisions.size(), 1u);  // in that very step
  EXPECT_LT(log->collisions[0].relativeVelocity.z, -20.0f);  // the wall's velocity minus the crate's
}

// A notice may destroy objects of its own or the other side's pair, or of
// a pair still waiting for its notice in the same step.
TEST_F(NoticeTest, DestroyingObjectsDuringNoticesIsSafe) {
  class Smasher : public Component {
   public:
    int hits = 0;
    void OnCollisionEnter(const Collision& c) override {
      ++hits;
      DestroyImmediate(c.gameObject);
    }
    void OnTriggerEnter(Collider* other) override {
      ++hits;
      DestroyImmediate(other->gameObject());
    }
  };
  class SelfDestruct : public Component {
   public:
    void OnTriggerEnter(Collider*) override { DestroyImmediate(gameObject()); }
  };

  // Two crates land on the floor in the same step; the floor destroys each.
  GameObject* floor = Floor();
  auto* smasher = floor->AddComponent<Smasher>();
  for (float x : {-2.0f, 2.0f}) {
    GameObject* crate = Box("Crate", {x, 1.0f, 0}, {1, 1, 1});
    crate->AddComponent<NoticeLog>();
    Body(crate);
  }
  // A kinematic box enters two triggers at once; the first destroys it, and
  // a third trigger destroys itself.
  GameObject* first = Trigger("First", {0, 10, 0}, {2, 2, 2});
  GameObject* second = Trigger("Second", {0.5f, 10, 0}, {2, 2, 2});
  auto* firstSmasher = first->AddComponent<Smasher>();
  auto* secondLog = second->AddComponent<NoticeLog>();
  GameObject* third = Trigger("Third", {0, 20, 0}, {2, 2, 2});
  third->AddComponent<SelfDestruct>();
  GameObject* mover = Box("Mover", {-5, 10, 0}, {1, 1, 1});
  Body(mover, 1.0f, true);
  GameObject* visitor = Box("Visitor", {0, 20, 0}, {1, 1, 1});
  Body(visitor, 1.0f, true);
  auto* visitorLog = visitor->AddComponent<NoticeLog>();
  Steps(1);
  mover->transform()->setPosition({0.2f, 10, 0});
  Steps(40);

  EXPECT_EQ(smasher->hits, 2);
  EXPECT_EQ(GameObject::Find("Crate"), nullptr);
  EXPECT_EQ(firstSmasher->hits, 1);
  EXPECT_EQ(GameObject::Find("Mover"), nullptr);
  EXPECT_TRUE(secondLog->entries.empty());
  EXPECT_EQ(GameObject::Find("Third"), nullptr);
  EXPECT_TRUE(visitorLog->entries.empty());  // its trigger went before its turn
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast({0, 0.5f, -10}, Vector3::forward(), hit, 20.0f));
}

// Colliders leave the physics world while disabled or destroyed; a body's
// colliders become static when the body goes.
TEST_F(NoticeTest, DisabledAndDestroyedCollidersLeaveTheWorld) {
  GameObject* post = Box("Post", {0, 0, 5}, {1, 1, 1});
  auto* collider = post->GetComponent<BoxCollider>();
  Rigidbody* rb = Body(post, 1.0f, true);
  RaycastHit hit;
  auto seen = [&] { return Physics::Raycast({0, 0, 0}, Vector3::forward(), hit, 20.0f); };
  ASSERT_TRUE(seen());
  EXPECT_EQ(hit.rigidbody(), rb);
  collider->setEnabled(false);
  EXPECT_FALSE(seen());
  EXPECT_EQ(collider->bounds().size(), Vector3::zero());
  collider->setEnabled(true);
  EXPECT_TRUE(seen());
  DestroyImmediate(rb);
  ASSERT_TRUE(seen());
  EXPECT_EQ(hit.rigidbody(), nullptr);
  EXPECT_EQ(hit.transform(), post->transform());
  post->SetActive(false);
  EXPECT_FALSE(seen());
  post->SetActive(true);
  EXPECT_TRUE(seen());
  DestroyImmediate(collider);
  EXPECT_FALSE(seen());
  Steps(2);
}

}  // namespace
}  // namespace engine::physicstest
