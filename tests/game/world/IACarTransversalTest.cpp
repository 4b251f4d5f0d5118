// The crossing car of the side streets: shuttling between x -40 and 60,
// backing off for what is in its way, and knocked away by a bike.
#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/world/IACarTransversal.h"
#include "tests/game/world/TrafficFixture.h"

namespace traffictest {
namespace {

using engine::Quaternion;
using engine::Rigidbody;

class IACarTransversalTest : public TrafficFixture {
 protected:
  void SetUp() override {
    TrafficFixture::SetUp();
    module_ = GameObject::Create("RoadModule");
    module_->transform()->setPosition({0.0f, 0.0f, 200.0f});
    MoveBike(-500.0f);
  }
  // A crossing car on the module's side street at local z 100.
  IACarTransversal* Crossing() {
    GameObject* car = content::AddCrossingCar(module_->transform(), 100.0f);
    return car->GetComponent<IACarTransversal>();
  }

  GameObject* module_ = nullptr;
};

TEST_F(IACarTransversalTest, TheSideStreetCarStartsAtFiftyFiveHeadingTowardsMinusX) {
  IACarTransversal* car = Crossing();
  Frames(1);
  engine::Transform* t = car->transform();
  EXPECT_EQ(t->parent(), module_->transform());
  EXPECT_FALSE(car->Forward());
  EXPECT_NEAR(t->forward().x, -1.0f, 1e-5f);
  EXPECT_NEAR(t->localPosition().x, 55.0f - 15.0f * kFrame, 1e-3f);
  EXPECT_EQ(car->gameObject()->tag(), "IACarCollider");
}

// At either end of its run it turns about, steps across to the other track
// and heads back.
TEST_F(IACarTransversalTest, AtEitherEndItTurnsAndStepsToTheOtherTrack) {
  struct Case {
    const char* name;
    float startX;
    float heading;  // world x of its forward
    float stepX, stepZ;
    bool forwardAfter;
  };
  // Past -40 it also drives on in the same frame (15 m/s); past 60 it waits.
  const Case cases[] = {{"+x past 60", 59.0f, 1.0f, -5.0f, 4.5f, false},
                        {"-x past -40", -39.0f, -1.0f, 5.0f + 15.0f * kFrame, -4.5f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IACarTransversal* car = Crossing();
    engine::Transform* t = car->transform();
    t->setLocalPosition({c.startX, 0.0f, 100.0f});
    t->setLocalRotation(Quaternion::Euler(0.0f, c.heading > 0 ? 90.0f : -90.0f, 0.0f));
    float lastX = c.startX;
    int frames = 0;
    while (frames < 10 && std::fabs(t->localPosition().z - 100.0f) < 1.0f) {
      lastX = t->localPosition().x;
      Frames(1);
      ++frames;
    }
    ASSERT_LT(frames, 10);
    EXPECT_NEAR(t->localPosition().x, lastX + c.stepX, 1e-3f);
    EXPECT_NEAR(t->localPosition().z, 100.0f + c.stepZ, 1e-3f);
    EXPECT_NEAR(t->forward().x, -c.heading, 1e-4f);
    EXPECT_EQ(car->Forward(), c.forwardAfter);
    engine::Destroy(car->gameObject());
    Frames(1);
  }
}

TEST_F(IACarTransversalTest, ItCreepsAtFiveMetresASecondWhileABikeIsInItsWay) {
  IACarTransversal* car = Crossing();
  Frames(1);
  const float start = car->transform()->localPosition().x;
  MoveBike(300.0f, 40.0f);  // on its track, 15 m ahead of it
  ASSERT_TRUE(car->detectForwardCars());
  Frames(60);
  EXPECT_NEAR(start - car->transform()->localPosition().x, 5.0f, 0.1f);
  MoveBike(-500.0f);
  Frames(60);
  EXPECT_GT(start - car->transform()->localPosition().x, 19.0f);
}

// Reads the crossing car's body as the contact is told (after the car's
// own handling of it).
struct KnockLog : engine::MonoBehaviour {
  engine::Vector3 velocity;
  int contacts = 0;
  void OnCollisionEnter(const engine::Collision&) override {
    ++contacts;
    if (auto* body = GetComponent<Rigidbody>()) velocity = body->velocity();
  }
};

TEST_F(IACarTransversalTest, ABikeAtThirtyMetresASecondKnocksItAwayForGood) {
  IACarTransversal* car = Crossing();
  auto* log = car->gameObject()->AddComponent<KnockLog>();
  Frames(1);
  const float x = car->transform()->position().x;
  // A bike body riding straight at it along +z from just short of it (the
  // car crosses on meanwhile), held off the ground.
  MoveBike(297.0f, x);
  auto* body = bike_->gameObject()->AddComponent<Rigidbody>();
  body->setUseGravity(false);
  body->setConstraints(engine::RigidbodyConstraints::FreezeRotation);
  Frames(1);
  body->setVelocity({0.0f, 0.0f, 30.0f});
  for (int i = 0; i < 60 && !car->Knocked(); ++i) Frames(1);
  ASSERT_TRUE(car->Knocked());
  EXPECT_EQ(log->contacts, 1);
  Rigidbody* knocked = car->GetComponent<Rigidbody>();
  ASSERT_NE(knocked, nullptr);
  EXPECT_FLOAT_EQ(knocked->mass(), 50.0f);
  EXPECT_NEAR(log->velocity.x, 0.0f, 1e-4f);
  EXPECT_NEAR(log->velocity.y, 60.0f, 1.5f);
  EXPECT_NEAR(log->velocity.z, 60.0f, 1.5f);

  const float knockedX = car->transform()->position().x;
  Frames(60);
  EXPECT_NEAR(car->transform()->position().x, knockedX, 0.5f);  // it no longer crosses
  EXPECT_GT(car->transform()->position().y, 5.0f);
}

}  // namespace
}  // namespace traffictest
