// The bubbles' own 2D physics: damping, the step interval, contacts and the
// pull back into view.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "game/ads/crosspromotion/BubbleController.h"
#include "game/ads/crosspromotion/UnscaledPhysicsController.h"
#include "game/ads/crosspromotion/UnscaledPhysicsObject.h"
#include "tests/support/WorldFixture.h"

using namespace engine;

namespace {

// Counts the contact messages an object receives.
class ContactLog : public MonoBehaviour {
 public:
  void Awake() override {
    for (const char* m : {UnscaledPhysicsObject::kEnterMessage, UnscaledPhysicsObject::kStayMessage,
                          UnscaledPhysicsObject::kExitMessage}) {
      std::string name = m;
      // The name is captured by value because the handler outlives this loop turn.
      AcceptMessage(name, [this, name](const std::any& arg) {
        events.push_back(name);
        // The pointer form of any_cast yields null for another type instead of throwing. A message
        // without a contact record is therefore still listed in events, and records can be the
        // shorter of the two.
        if (auto* c = std::any_cast<UnscaledCollision>(&arg)) records.push_back(*c);
      });
    }
  }
  std::vector<std::string> events;
  std::vector<UnscaledCollision> records;
};

class UnscaledPhysicsTest : public testsupport::WorldFixture {
 protected:
  UnscaledPhysicsTest() {
    controller = GameObject::Create("Physics")->AddComponent<UnscaledPhysicsController>();
    // With an interval of zero the controller steps on every frame. The interval test sets its own
    // value.
    controller->m_TimeStep = 0.0f;
    // The box is 100 wide and high around the origin, so its edges lie at 50 on each side. Its
    // depth is zero.
    controller->setCameraBounds(Bounds({0, 0, 0}, {100, 100, 0}));
  }
  UnscaledPhysicsObject* Circle(const std::string& name, Vector3 at, float radius = 1.0f) {
    GameObject* go = GameObject::Create(name);
    go->transform()->setPosition(at);
    // The collider and the log are attached before the physics object, so both are present when
    // that component is added.
    go->AddComponent<CircleCollider2D>()->setRadius(radius);
    go->AddComponent<ContactLog>();
    return go->AddComponent<UnscaledPhysicsObject>();
  }
  static ContactLog* Log(UnscaledPhysicsObject* o) { return o->GetComponent<ContactLog>(); }
  void Frame(float dt = 1.0f / 60.0f) { world().Frame(dt); }

  UnscaledPhysicsController* controller = nullptr;
};

TEST_F(UnscaledPhysicsTest, DampingNeverReversesAVelocity) {
  // The velocity behaves as 10 times (1 - dt), held at zero: 0.5 s leaves 5 and 1 s leaves 0.
  // Without the limit, 2.5 s would give -15 and send the object backwards.
  struct Case {
    float dt, expected;
  } cases[] = {{0.5f, 5.0f}, {1.0f, 0.0f}, {2.5f, 0.0f}};
  for (const auto& c : cases) {
    UnscaledPhysicsObject* o = Circle("Thing", {0, 0, 0});
    o->setVelocity({10, 0, 0});
    o->Integrate(c.dt);
    EXPECT_FLOAT_EQ(o->velocity().x, c.expected) << c.dt;
    EXPECT_GE(o->transform()->position().x, 0.0f) << c.dt;
  }
}

TEST_F(UnscaledPhysicsTest, ContactsEnterStayAndExitPerOrderedPair) {
  UnscaledPhysicsObject* a = Circle("A", {0, 0, 0});
  // Two circles of radius 1 with centres 1.5 apart overlap by 0.5.
  UnscaledPhysicsObject* b = Circle("B", {1.5f, 0, 0});
  controller->Init();
  Frame();  // both start and register
  ASSERT_EQ(controller->physicsObjects().size(), 2u);
  Frame();
  // Two frames give an enter and a stay, so the frame in which the objects register already runs a
  // step.
  EXPECT_EQ(Log(a)->events, (std::vector<std::string>{"OnUnscaledCollisionEnter", "OnUnscaledCollisionStay"}));
  EXPECT_EQ(Log(b)->events, Log(a)->events) << "(B, A) is a contact of its own";
  ASSERT_EQ(Log(a)->records.size(), 2u);
  EXPECT_EQ(Log(a)->records[0].initialCollitionTime, Log(a)->records[1].initialCollitionTime)
      << "a stay carries the first step's record";
  EXPECT_LT(Log(a)->records[0].normal.x, -0.9f) << "the normal points out of B, back toward A";
  b->transform()->setPosition({10, 0, 0});
  // Clears the speed the contact may have left, so that B stays where it was put.
  b->setVelocity({});
  Frame();
  EXPECT_EQ(Log(a)->events.back(), "OnUnscaledCollisionExit");

  controller->AddPhysicsObject(a);
  EXPECT_EQ(controller->physicsObjects().size(), 2u) << "registered once";
  a->SetCollisionDisabled(true);
  // Disabling twice must do no more than disabling once: A leaves the list and B stays in it.
  a->SetCollisionDisabled(true);
  EXPECT_EQ(controller->physicsObjects().size(), 1u);
}

TEST_F(UnscaledPhysicsTest, CentresTogetherGiveAContactWithoutARay) {
  UnscaledPhysicsObject* a = Circle("A", {3, 3, 0});
  UnscaledPhysicsObject* b = Circle("B", {3, 3, 0});
  Frame();
  // A is in the list itself, and a single result shows that it does not report a contact with
  // itself. With both centres at one point there is no direction to cast along, so the shared
  // centre and the other object's forward axis stand in for a hit.
  auto found = a->CheckCollision2D({a, b});
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].point, Vector3(3, 3, 0));
  EXPECT_EQ(found[0].normal, b->transform()->forward());
}

TEST_F(UnscaledPhysicsTest, AStepIntervalAndOneStepPerFrame) {
  controller->m_TimeStep = 0.5f;
  UnscaledPhysicsObject* a = Circle("A", {0, 0, 0});
  Circle("B", {1.5f, 0, 0});
  controller->Init();
  // The frames add up to 0.2 s and then 0.4 s, both below the interval of 0.5 s.
  Frame(0.2f);
  EXPECT_TRUE(Log(a)->events.empty());
  Frame(0.2f);
  EXPECT_TRUE(Log(a)->events.empty());
  Frame(3.0f);  // long frame: one step, the excess dropped
  EXPECT_EQ(Log(a)->events.size(), 1u);
  // Had the 2.9 s beyond the interval been kept, this short frame would step again and add a
  // second event.
  Frame(0.2f);
  EXPECT_EQ(Log(a)->events.size(), 1u);
}

TEST_F(UnscaledPhysicsTest, OnlyBubblesOutsideTheBoundsArePulledBack) {
  GameObject* go = GameObject::Create("Bubble");
  go->transform()->setPosition({80, 0, 0});
  go->AddComponent<CircleCollider2D>();
  auto* bubble = go->AddComponent<BubbleController>();
  go->AddComponent<UnscaledPhysicsObject>();
  UnscaledPhysicsObject* plain = Circle("Plain", {-80, 40, 0});
  GameObject* inside = GameObject::Create("BubbleInside");
  inside->AddComponent<CircleCollider2D>();
  auto* still = inside->AddComponent<BubbleController>();
  inside->AddComponent<UnscaledPhysicsObject>();
  controller->Init();
  Frame();
  // The frame above may already have pulled the bubbles, so their speeds are cleared to measure a
  // single step.
  bubble->setVelocity({});
  still->setVelocity({});
  const float x = go->transform()->localPosition().x;
  ASSERT_GT(x, 50.0f);
  // A step of zero length leaves out damping and movement, so only the pull shows. At x = 80, for
  // example, it would be -16.
  controller->Advance(0.0f);
  EXPECT_FLOAT_EQ(bubble->velocity().x, -0.2f * x);
  EXPECT_EQ(still->velocity(), Vector3::zero()) << "x and y inside: the flat box holds it";
  // This object is outside the bounds too, at x = -80, but it has no bubble component and is left
  // alone.
  EXPECT_EQ(plain->velocity(), Vector3::zero());
}

TEST_F(UnscaledPhysicsTest, ABoxIsFoundByTheFourCasts) {
  UnscaledPhysicsObject* a = Circle("A", {0, 0, 0});
  GameObject* wall = GameObject::Create("Wall");
  // The wall is 1 high and centred at -1.5, so its top lies at -1, exactly where the circle's
  // lowest point is.
  wall->transform()->setPosition({0, -1.5f, 0});
  wall->AddComponent<BoxCollider2D>()->setSize({10, 1});
  auto* w = wall->AddComponent<UnscaledPhysicsObject>();
  Frame();
  auto found = a->CheckCollision2D({a, w});
  ASSERT_EQ(found.size(), 1u);
  EXPECT_FLOAT_EQ(found[0].normal.y, 1.0f);
  EXPECT_TRUE(w->CheckCollision2D({a, w}).empty()) << "only circles detect";
}

}  // namespace
