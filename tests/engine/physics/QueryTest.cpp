/*
 * Builds boxes, spheres, capsules and a mesh at round coordinates, sends rays, sphere sweeps and
 * overlap spheres at them, and checks which colliders answer, in what order and at what distance.
 * Expected distances come from plain geometry: a box of size 1 centred at x = 2 is met at 1.5. The
 * Names helpers reduce an answer to object names, so one comparison covers both content and order.
 * Several tests query without running a step, so new, moved or rescaled colliders must be visible
 * to the very next query.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace engine::physicstest {
namespace {

class QueryTest : public PhysicsTest {
 protected:
  // Keeps the order and any repeats of the answer, so comparing with a list of names also checks
  // the sorting and that no collider comes twice. The name is that of the collider's own object,
  // not of the body, which keeps two colliders of one body apart.
  static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> out;
    for (const auto& h : hits) out.push_back(h.collider->gameObject()->name());
    return out;
  }
  static std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> out;
    for (const auto* c : colliders) out.push_back(c->gameObject()->name());
    return out;
  }
};

// Masks select layers; triggers are seen as the query or the global setting
// says.
TEST_F(QueryTest, MasksAndTriggerSettingsChooseWhatRaysSee) {
  // All three boxes stand on one line, so whichever the mask or trigger setting hides, the ray
  // goes on to the next. Their near faces lie at x = 1.5, 3.5 and 5.5.
  Box("Hidden", {2, 0, 0}, {1, 1, 1}, Physics::kIgnoreRaycastLayer);
  Trigger("Gate", {4, 0, 0}, {1, 1, 1}, 8);
  Box("Wall", {6, 0, 0}, {1, 1, 1}, 9);
  const uint32_t gateAndWall = (1u << 8) | (1u << 9);
  struct Case {
    const char* name;
    uint32_t mask;
    QueryTriggerInteraction triggers;
    bool globalHitsTriggers;
    const char* expected;  // "" for no hit
    float distance;
  };
  // An explicit Ignore or Collide wins over the global flag; only UseGlobal reads it. With both
  // layers 8 and 9 selected, dropping the trigger moves the answer from Gate at 3.5 to Wall at
  // 5.5.
  const Case cases[] = {
      {"default layers skip Ignore Raycast", Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, true,
       "Gate", 3.5f},
      {"every layer", Physics::AllLayers, QueryTriggerInteraction::UseGlobal, true, "Hidden", 1.5f},
      {"triggers ignored by the query", gateAndWall, QueryTriggerInteraction::Ignore, true, "Wall", 5.5f},
      {"triggers ignored globally", gateAndWall, QueryTriggerInteraction::UseGlobal, false, "Wall", 5.5f},
      {"query sees triggers despite global", gateAndWall, QueryTriggerInteraction::Collide, false, "Gate", 3.5f},
      {"wall only", 1u << 9, QueryTriggerInteraction::Collide, true, "Wall", 5.5f},
      {"no layer", 0u, QueryTriggerInteraction::Collide, true, "", 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set anew for each case, since the flag would otherwise carry over from the case before.
    Physics::setQueriesHitTriggers(c.globalHitsTriggers);
    RaycastHit hit;
    // The direction has length 2 on purpose: distances must still come back in world units, 3.5
    // for Gate and not 1.75.
    const bool found = Physics::Raycast({0, 0, 0}, {2, 0, 0}, hit, 100.0f, c.mask, c.triggers);
    ASSERT_EQ(found, *c.expected != '\0');
    // With nothing found there is no collider to compare, and the sphere cast below, which must
    // hit, would fail.
    if (!found) continue;
    EXPECT_EQ(hit.collider->gameObject()->name(), c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    EXPECT_NEAR(hit.point.x, c.distance, 1e-3f);
    EXPECT_NEAR((hit.normal - Vector3::left()).magnitude(), 0.0f, 1e-3f);
    EXPECT_EQ(hit.gameObject(), hit.collider->gameObject());

    // Sphere casts follow the same rules; the sphere's surface touches first.
    RaycastHit sweep;
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.25f, {1, 0, 0}, sweep, 100.0f, c.mask, c.triggers));
    EXPECT_EQ(sweep.collider, hit.collider);
    // The distance is how far the centre travels: for Gate, 3.5 - 0.25 = 3.25.
    EXPECT_NEAR(sweep.distance, c.distance - 0.25f, 1e-2f);
  }
  // Out of reach.
  RaycastHit hit;
  // Even with every layer selected, the nearest face is Hidden's at 1.5, past the reach of 1.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 1.0f, Physics::AllLayers));
}

// The all-hits queries return each collider once, nearest first; colliders
// of a body report themselves with the body behind them.
TEST_F(QueryTest, AllHitQueriesReturnEveryColliderOnTheWay) {
  Box("Near", {2, 0, 0}, {1, 1, 1});
  Trigger("Middle", {4, 0, 0}, {1, 1, 1});
  GameObject* beside = GameObject::Create("Beside");
  // The sphere's edge stays 0.6 - 0.3 = 0.3 off the x axis, so a thin ray passes it, while a sweep
  // of radius 0.4 touches it because 0.4 + 0.3 exceeds 0.6.
  beside->transform()->setPosition({5, 0, 0.6f});
  beside->AddComponent<SphereCollider>()->setRadius(0.3f);
  GameObject* ramp = GameObject::Create("Ramp");
  ramp->transform()->setPosition({6, 0, 0});
  // One flat triangle in the plane x = 6 that covers y = z = 0, so the ray meets it at exactly 6.
  ramp->AddComponent<MeshCollider>()->SetMesh({{0, -2, -2}, {0, 2, -2}, {0, 0, 3}}, {0, 1, 2});
  // A body with two colliders on children.
  GameObject* car = GameObject::Create("Car");
  car->transform()->setPosition({10, 0, 0});
  Rigidbody* carBody = Body(car, 1.0f, true);
  // The capsules lie along x and are 0.8 long: CarRear spans 9.1 to 9.9 and CarFront 10.1 to 10.9.
  // The gap between them gives each its own hit.
  for (float x : {-0.5f, 0.5f}) {
    GameObject* part = GameObject::Create(x < 0 ? "CarRear" : "CarFront", car->transform());
    part->transform()->setLocalPosition({x, 0, 0});
    part->AddComponent<CapsuleCollider>()->setDirection(0);
    part->GetComponent<CapsuleCollider>()->setRadius(0.2f);
    part->GetComponent<CapsuleCollider>()->setHeight(0.8f);
  }

  const auto rays = Physics::RaycastAll({0, 0, 0}, Vector3::right(), 50.0f);
  EXPECT_EQ(Names(rays), (std::vector<std::string>{"Near", "Middle", "Ramp", "CarRear", "CarFront"}));
  ASSERT_EQ(rays.size(), 5u);
  EXPECT_NEAR(rays[2].distance, 6.0f, 1e-3f);
  EXPECT_NEAR(rays[3].distance, 9.1f, 1e-3f);
  EXPECT_EQ(rays[3].rigidbody(), carBody);
  // For a collider under a body, transform() is the body's, while gameObject() stays the
  // collider's own object.
  EXPECT_EQ(rays[3].transform(), car->transform());
  EXPECT_EQ(rays[3].gameObject()->name(), "CarRear");
  for (size_t i = 1; i < rays.size(); ++i) EXPECT_LE(rays[i - 1].distance, rays[i].distance);

  // A wider sweep also meets the sphere beside the line.
  const auto sweeps = Physics::SphereCastAll({0, 0, 0}, 0.4f, Vector3::right(), 50.0f);
  // Beside is touched when the centre has gone 5 - sqrt(0.7² - 0.6²), about 4.64, and Ramp at 6 -
  // 0.4 = 5.6, hence their order.
  EXPECT_EQ(Names(sweeps), (std::vector<std::string>{"Near", "Middle", "Beside", "Ramp", "CarRear", "CarFront"}));
  EXPECT_EQ(Names(Physics::SphereCastAll({0, 0, 0}, 0.4f, Vector3::right(), 50.0f, Physics::AllLayers,
                                         QueryTriggerInteraction::Ignore)),
            (std::vector<std::string>{"Near", "Beside", "Ramp", "CarRear", "CarFront"}));

  // Into a caller's buffer: the same hits, as many as fit.
  RaycastHit buffer[3];
  // Six colliders lie on the way but the buffer has room for three; those kept must be the
  // nearest, in the same order as the full list.
  const int written = Physics::SphereCastNonAlloc({0, 0, 0}, 0.4f, Vector3::right(), buffer, 50.0f);
  ASSERT_EQ(written, 3);
  for (int i = 0; i < written; ++i) {
    EXPECT_EQ(buffer[i].collider, sweeps[static_cast<size_t>(i)].collider);
    EXPECT_FLOAT_EQ(buffer[i].distance, sweeps[static_cast<size_t>(i)].distance);
  }
  EXPECT_EQ(Physics::SphereCastNonAlloc({0, 5, 0}, 0.4f, Vector3::right(), buffer, 50.0f), 0);

  // The centre lies on Middle's far face, x = 4.5, and about 0.54 from Beside's centre, within 0.6
  // + 0.3. Ramp is 1.5 away and stays out.
  EXPECT_EQ(Names(Physics::OverlapSphere({4.5f, 0, 0.4f}, 0.6f)), (std::vector<std::string>{"Middle", "Beside"}));
  EXPECT_EQ(Names(Physics::OverlapSphere({4.5f, 0, 0.4f}, 0.6f, Physics::AllLayers, QueryTriggerInteraction::Ignore)),
            (std::vector<std::string>{"Beside"}));
  // A body is listed once per collider, not once per body.
  EXPECT_EQ(Names(Physics::OverlapSphere({10, 0, 0}, 2.0f)), (std::vector<std::string>{"CarRear", "CarFront"}));
  EXPECT_TRUE(Physics::OverlapSphere({0, 5, 0}, 1.0f).empty());
}

// Queries see an object where code has just put it, before any step.
TEST_F(QueryTest, QueriesSeeTransformsMovedSinceTheLastStep) {
  // Car has a body and Sign has none, so both kinds are covered. They start far beyond the 20 m
  // ray, and the step lets physics take in those old places; a query still using them would find
  // nothing.
  GameObject* car = Box("Car", {0, 0, 100}, {1, 1, 1});
  Body(car, 1.0f, true);
  GameObject* sign = Box("Sign", {0, 0, 200}, {1, 1, 1});
  Steps(1);
  car->transform()->setPosition({0, 0, 5});
  sign->transform()->setPosition({0, 0, 8});
  const auto hits = Physics::RaycastAll({0, 0, 0}, Vector3::forward(), 20.0f);
  EXPECT_EQ(Names(hits), (std::vector<std::string>{"Car", "Sign"}));
  EXPECT_EQ(car->GetComponent<BoxCollider>()->bounds().center, (Vector3{0, 0, 5}));
  car->transform()->setLocalScale({2, 2, 2});
  RaycastHit hit;
  // Doubling the scale moves Car's near face from 5 - 0.5 = 4.5 to 5 - 1 = 4.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), hit, 20.0f));
  EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);  // the scale reaches the shape
}

// Boxes, spheres and capsules are met exactly where their surface is, with
// its outward normal, whatever their rotation; a ray from inside a shape
// does not see it.
TEST_F(QueryTest, RaysMeetSimpleShapesOnTheirSurface) {
  struct Case {
    const char* name;
    Vector3 origin, direction;
    bool hits;
    float distance;
    Vector3 normal;
  };
  // A box 2 x 2 x 2 at (0, 0, 10) turned 90 degrees about y; a sphere of
  // radius 1 at (10, 0, 0); a capsule along z (radius 0.5, 4 long) at
  // (0, 0, -10).
  GameObject* box = Box("Box", {0, 0, 10}, {2, 2, 2});
  // A quarter turn leaves the cube's outline as it was, so distances stay simple, but the face
  // that is hit has another local axis; its normal must come back in world space.
  box->transform()->setRotation(Quaternion::Euler(0, 90, 0));
  GameObject* sphere = GameObject::Create("Sphere");
  sphere->transform()->setPosition({10, 0, 0});
  sphere->AddComponent<SphereCollider>()->setRadius(1.0f);
  GameObject* capsule = GameObject::Create("Capsule");
  capsule->transform()->setPosition({0, 0, -10});
  auto* c = capsule->AddComponent<CapsuleCollider>();
  c->setDirection(2);
  c->setRadius(0.5f);
  c->setHeight(4.0f);
  // Off-centre rows use 3-4-5 triangles. At y = 0.6 the unit sphere's surface is sqrt(1 - 0.36) =
  // 0.8 before its centre, so 10 - 0.8 = 9.2. The capsule's round end is centred at z = -8.5; at y
  // = 0.3 it reaches 0.4 further, to z = -8.1, with normal (0, 0.3, 0.4) / 0.5.
  const Case cases[] = {
      {"box face", {0, 0, 0}, {0, 0, 1}, true, 9.0f, {0, 0, -1}},
      {"box from above", {0.5f, 5, 10}, {0, -1, 0}, true, 4.0f, {0, 1, 0}},
      {"box missed", {1.5f, 0, 0}, {0, 0, 1}, false, 0, {}},
      {"box from inside", {0, 0, 10}, {0, 0, 1}, false, 0, {}},
      {"sphere", {0, 0, 0}, {1, 0, 0}, true, 9.0f, {-1, 0, 0}},
      {"sphere off centre", {0, 0.6f, 0}, {1, 0, 0}, true, 9.2f, {-0.8f, 0.6f, 0}},
      {"capsule end", {0, 0, 0}, {0, 0, -1}, true, 8.0f, {0, 0, 1}},
      {"capsule side", {3, 0, -10.5f}, {-1, 0, 0}, true, 2.5f, {1, 0, 0}},
      {"capsule rounded end", {0, 0.3f, 0}, {0, 0, -1}, true, 8.1f, {0, 0.6f, 0.8f}},
      {"capsule from inside", {0, 0, -11}, {0, 1, 0}, false, 0, {}},
  };
  // Shared by all cases, so a miss that follows a hit also shows that old entries are not counted.
  std::vector<RaycastHit> hits;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    RaycastHit hit;
    ASSERT_EQ(Physics::Raycast(k.origin, k.direction, hit, 50.0f), k.hits);
    ASSERT_EQ(Physics::RaycastNonAlloc(k.origin, k.direction, hits, 50.0f), k.hits ? 1 : 0);
    if (!k.hits) continue;
    EXPECT_NEAR(hit.distance, k.distance, 1e-3f);
    EXPECT_NEAR(hit.distance, hits.front().distance, 1e-6f);
    EXPECT_NEAR(Vector3::Distance(hit.normal, k.normal), 0.0f, 1e-3f);
    // Holds because every direction in the table has length 1.
    EXPECT_NEAR(Vector3::Distance(hit.point, k.origin + k.direction * k.distance), 0.0f, 1e-3f);
  }
}

// The caller's buffer holds what RaycastAll answers, and is emptied by a
// query that meets nothing.
TEST_F(QueryTest, RaycastIntoABufferAnswersAsRaycastAll) {
  Box("Near", {0, 0, 3}, {1, 1, 1});
  Trigger("Gate", {0, 0, 6}, {2, 2, 1});
  GameObject* car = Box("Car", {0, 0, 9}, {1, 1, 2});
  Body(car, 1.0f, false);
  // Car is a free body; after one short step its box, 0.5 to either side of its centre, still lies
  // across the ray.
  Steps(1);
  std::vector<RaycastHit> buffer;
  EXPECT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, Vector3::forward(), buffer, 20.0f), 3);
  EXPECT_EQ(Names(buffer), Names(Physics::RaycastAll({0, 0, 0}, Vector3::forward(), 20.0f)));
  EXPECT_EQ(Names(buffer), (std::vector<std::string>{"Near", "Gate", "Car"}));
  EXPECT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, Vector3::back(), buffer, 20.0f), 0);
  EXPECT_TRUE(buffer.empty());
  // A zero direction answers no hits rather than failing.
  EXPECT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, Vector3::zero(), buffer, 20.0f), 0);
}

// Queries skip colliders whose transforms have not changed, but a body
// added above a collider that stands still is still seen.
TEST_F(QueryTest, ABodyAddedAboveAStillColliderIsSeenByTheNextRay) {
  GameObject* car = GameObject::Create("Car");
  GameObject* shell = Box("Shell", {0, 0, 5}, {1, 1, 1});
  shell->transform()->SetParent(car->transform());
  RaycastHit hit;
  // This first ray makes the queries take in Shell while it has no body, so the next one must
  // notice the change of owner although no transform has moved.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), hit, 20.0f));
  EXPECT_EQ(hit.rigidbody(), nullptr);
  Rigidbody* body = Body(car, 1.0f, true);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), hit, 20.0f));
  EXPECT_EQ(hit.rigidbody(), body);
  car->transform()->setPosition({0, 0, 3});
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), hit, 20.0f));
  // Shell follows its parent from z = 5 to 8, and its near face is at 7.5.
  EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
}

}  // namespace
}  // namespace engine::physicstest
