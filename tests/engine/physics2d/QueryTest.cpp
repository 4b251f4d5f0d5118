#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/engine/physics2d/Physics2DTestScene.h"

namespace engine::physics2dtest {
namespace {

class QueryTest : public Physics2DTest {};

// A ray stops where it enters the shape, with the outward normal there.
TEST_F(QueryTest, RaycastHitsCirclesAndBoxesWithPointAndOutwardNormal) {
  const float r2 = std::sqrt(2.0f);
  struct Case {
    const char* name;
    bool circle;
    Vector2 position;
    float angleZ;
    Vector3 scale;
    Vector2 size;  // box size; x is the circle's radius
    Vector2 origin;
    Vector2 direction;
    float distance;
    bool hit;
    Vector2 point;
    Vector2 normal;
    float hitDistance;
  };
  const Case cases[] = {
      {"circle head on", true, {5, 0}, 0, {1, 1, 1}, {1, 0}, {0, 0}, {1, 0}, 10, true, {4, 0}, {-1, 0}, 4},
      {"circle off centre", true, {5, 0}, 0, {1, 1, 1}, {1, 0}, {0, 0.5f}, {1, 0}, 10, true,
       {5 - std::sqrt(0.75f), 0.5f}, {-std::sqrt(0.75f), 0.5f}, 5 - std::sqrt(0.75f)},
      {"circle scaled", true, {5, 0}, 0, {2, 2, 1}, {1, 0}, {0, 0}, {1, 0}, 10, true, {3, 0}, {-1, 0}, 3},
      {"circle from above, long direction", true, {0, 0}, 0, {1, 1, 1}, {1, 0}, {0, 5}, {0, -3}, 10, true,
       {0, 1}, {0, 1}, 4},
      {"circle out of reach", true, {5, 0}, 0, {1, 1, 1}, {1, 0}, {0, 0}, {1, 0}, 3.9f, false, {}, {}, 0},
      {"circle passed by", true, {5, 0}, 0, {1, 1, 1}, {1, 0}, {0, 1.1f}, {1, 0}, 10, false, {}, {}, 0},
      {"circle behind the ray", true, {-5, 0}, 0, {1, 1, 1}, {1, 0}, {0, 0}, {1, 0}, 10, false, {}, {}, 0},
      {"box from below", false, {0, 5}, 0, {1, 1, 1}, {2, 2}, {0, 0}, {0, 1}, 10, true, {0, 4}, {0, -1}, 4},
      {"box scaled", false, {0, -5}, 0, {4, 2, 1}, {1, 1}, {0, 0}, {0, -1}, 10, true, {0, -4}, {0, 1}, 4},
      {"box turned 45", false, {5, 0}, 45, {1, 1, 1}, {2, 2}, {0, 0.5f}, {1, 0}, 10, true, {5 - r2 + 0.5f, 0.5f},
       {-1 / r2, 1 / r2}, 5 - r2 + 0.5f},
      {"box turned 90, hit on its short side", false, {5, 0}, 90, {1, 1, 1}, {4, 2}, {0, 0}, {1, 0}, 10, true,
       {4, 0}, {-1, 0}, 4},
      {"box diagonal ray", false, {3, 3}, 0, {1, 1, 1}, {2, 2}, {0, 0.5f}, {1, 1}, 10, true, {2, 2.5f}, {-1, 0},
       2 * r2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Collider2D* col = c.circle ? static_cast<Collider2D*>(Circle("Shape", c.position, c.size.x))
                               : static_cast<Collider2D*>(Box("Shape", c.position, c.size));
    col->transform()->setRotation(Quaternion::Euler(0, 0, c.angleZ));
    col->transform()->setLocalScale(c.scale);
    const RaycastHit2D hit = Physics2D::Raycast(c.origin, c.direction, c.distance);
    ASSERT_EQ(static_cast<bool>(hit), c.hit);
    if (c.hit) {
      EXPECT_EQ(hit.collider, col);
      EXPECT_NEAR(hit.point.x, c.point.x, 1e-4f);
      EXPECT_NEAR(hit.point.y, c.point.y, 1e-4f);
      EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-4f);
      EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-4f);
      EXPECT_NEAR(hit.normal.magnitude(), 1.0f, 1e-5f);
      EXPECT_NEAR(hit.distance, c.hitDistance, 1e-4f);
      EXPECT_NEAR(hit.fraction, c.hitDistance / c.distance, 1e-5f);
    }
    DestroyImmediate(col->gameObject());
  }
}

// Every collider on the way, nearest first, whatever their creation order;
// masks and the trigger setting choose which are seen.
TEST_F(QueryTest, RaycastAllReturnsEveryColliderAlongTheSegment) {
  Circle("Far", {8, 0}, 1, 8);
  Box("Gate", {5, 0}, {1, 4})->setIsTrigger(true);
  Circle("Near", {2, 0}, 0.5f);
  Box("Aside", {5, 5}, {1, 1});
  Circle("Hidden", {3.5f, 0}, 0.25f, Physics2D::kIgnoreRaycastLayer);
  Box("Beyond", {20, 0}, {1, 1});

  struct Case {
    const char* name;
    float distance;
    uint32_t mask;
    bool triggers;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"default layers", 12, Physics2D::DefaultRaycastLayers, true, {"Near", "Gate", "Far"}},
      {"every layer", 12, Physics2D::AllLayers, true, {"Near", "Hidden", "Gate", "Far"}},
      {"without layer 8", 12, Physics2D::DefaultRaycastLayers & ~(1u << 8), true, {"Near", "Gate"}},
      {"only layer 8", 12, 1u << 8, true, {"Far"}},
      {"triggers off", 12, Physics2D::DefaultRaycastLayers, false, {"Near", "Far"}},
      {"short", 6, Physics2D::DefaultRaycastLayers, true, {"Near", "Gate"}},
      {"no layer", 12, 0u, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Physics2D::setQueriesHitTriggers(c.triggers);
    const std::vector<RaycastHit2D> hits = Physics2D::RaycastAll({0, 0}, {1, 0}, c.distance, c.mask);
    EXPECT_EQ(Names(hits), c.expected);
    for (const RaycastHit2D& h : hits) {
      // Each hit is where the ray enters its collider, facing the ray.
      const Bounds b = h.collider->bounds();
      EXPECT_NEAR(h.point.x, b.min().x, 1e-4f) << h.collider->gameObject()->name();
      EXPECT_NEAR(h.point.y, 0.0f, 1e-5f);
      EXPECT_NEAR(h.distance, h.point.x, 1e-4f);
      EXPECT_NEAR(h.fraction, h.distance / c.distance, 1e-5f);
      EXPECT_NEAR(h.normal.x, -1.0f, 1e-5f);
    }
    // The nearest hit and the line cast agree with the list.
    const RaycastHit2D nearest = Physics2D::Raycast({0, 0}, {1, 0}, c.distance, c.mask);
    const RaycastHit2D line = Physics2D::Linecast({0, 0}, {c.distance, 0}, c.mask);
    if (hits.empty()) {
      EXPECT_FALSE(nearest);
      EXPECT_FALSE(line);
    } else {
      EXPECT_EQ(nearest.collider, hits.front().collider);
      EXPECT_EQ(line.collider, hits.front().collider);
      EXPECT_NEAR(line.fraction, hits.front().fraction, 1e-5f);
    }
  }
  // The setting belongs to its world: a new world starts with triggers seen.
  Physics2D::setQueriesHitTriggers(false);
  {
    World other;
    EXPECT_TRUE(Physics2D::queriesHitTriggers());
  }
  EXPECT_FALSE(Physics2D::queriesHitTriggers());
}

// A ray that starts inside a shape hits it where it starts, with the normal
// against the ray, and still reports what lies further on.
TEST_F(QueryTest, RayStartingInsideHitsAtItsOrigin) {
  Circle("Own", {0, 0}, 1);
  Box("Other", {1.5f, 0}, {2, 2});  // overlaps Own from x = 0.5
  Circle("Next", {5, 0}, 0.5f);
  // From Own's far side through Own, into Other, on to Next: the origin is
  // on Own's outline.
  std::vector<RaycastHit2D> hits = Physics2D::RaycastAll({-1, 0}, {1, 0}, 10);
  ASSERT_EQ(Names(hits), (std::vector<std::string>{"Own", "Other", "Next"}));
  EXPECT_FLOAT_EQ(hits[0].distance, 0.0f);
  EXPECT_NEAR(hits[1].distance, 1.5f, 1e-5f);
  EXPECT_NEAR(hits[1].normal.x, -1.0f, 1e-5f);

  // From inside both Own and Other.
  hits = Physics2D::RaycastAll({0.75f, 0}, {0, 1}, 10);
  ASSERT_EQ(Names(hits), (std::vector<std::string>{"Own", "Other"}));
  for (const RaycastHit2D& h : hits) {
    EXPECT_FLOAT_EQ(h.distance, 0.0f);
    EXPECT_FLOAT_EQ(h.fraction, 0.0f);
    EXPECT_EQ(h.point, Vector2(0.75f, 0));
    EXPECT_EQ(h.normal, Vector2(0, -1));
  }

  // Zero direction or zero reach: only what already holds the origin.
  EXPECT_TRUE(Physics2D::RaycastAll({3, 0}, {0, 0}, 10).empty());
  EXPECT_EQ(Names(Physics2D::RaycastAll({0.75f, 0}, {1, 0}, 0)), (std::vector<std::string>{"Own", "Other"}));
  EXPECT_TRUE(Physics2D::RaycastAll({3, 0}, {1, 0}, -1).empty());
}

// Point queries answer the top-most collider: lowest z, then the newest.
TEST_F(QueryTest, OverlapPointAnswersTheTopMostCollider) {
  auto* back = Box("Background", {0, 0}, {10, 10});
  auto* bubble = Circle("Bubble", {1, 1}, 1);
  auto* button = Box("CloseButton", {1.5f, 1.5f}, {0.5f, 0.5f});
  EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 1.5f}), button);
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({1.5f, 1.5f})),
            (std::vector<std::string>{"CloseButton", "Bubble", "Background"}));
  EXPECT_EQ(Physics2D::OverlapPoint({4, -4}), back);
  EXPECT_EQ(Physics2D::OverlapPoint({20, 0}), nullptr);

  // Switching the background off and on does not lift it over the bubble.
  back->setEnabled(false);
  EXPECT_EQ(Physics2D::OverlapPoint({4, -4}), nullptr);
  back->setEnabled(true);
  EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 1}), bubble);

  // Nearer the camera wins over newer.
  back->transform()->setPosition({0, 0, -1});
  EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 1.5f}), back);

  // Masks and the trigger setting apply as for rays.
  back->gameObject()->setLayer(9);
  button->setIsTrigger(true);
  EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 1.5f}, ~(1u << 9)), button);
  Physics2D::setQueriesHitTriggers(false);
  EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 1.5f}, ~(1u << 9)), bubble);
}

// Only live colliders are found: not disabled ones, not on inactive objects,
// not destroyed ones (after the frame of a deferred Destroy).
TEST_F(QueryTest, OnlyLiveCollidersAreFound) {
  auto* a = Circle("A", {2, 0}, 0.5f);
  auto* b = Box("B", {4, 0}, {1, 1});
  auto* c = Circle("C", {6, 0}, 0.5f);
  auto names = [] { return Names(Physics2D::RaycastAll({0, 0}, {1, 0}, 100)); };
  using List = std::vector<std::string>;
  ASSERT_EQ(names(), (List{"A", "B", "C"}));

  a->setEnabled(false);
  EXPECT_EQ(names(), (List{"B", "C"}));
  EXPECT_EQ(Physics2D::OverlapPoint({2, 0}), nullptr);
  a->setEnabled(true);
  EXPECT_EQ(names(), (List{"A", "B", "C"}));

  b->gameObject()->SetActive(false);
  EXPECT_EQ(names(), (List{"A", "C"}));
  b->gameObject()->SetActive(true);
  EXPECT_EQ(names(), (List{"A", "B", "C"}));

  // A copy keeps the shape and settings and is a collider of its own.
  c->setIsTrigger(true);
  c->setOffset({0, 0.25f});
  GameObject* copy = Instantiate(c->gameObject());
  copy->setName("Copy");
  copy->transform()->setPosition({8, 0, 0});
  auto* copied = copy->GetComponent<CircleCollider2D>();
  ASSERT_NE(copied, nullptr);
  EXPECT_FLOAT_EQ(copied->radius(), 0.5f);
  EXPECT_TRUE(copied->isTrigger());
  EXPECT_EQ(copied->offset(), Vector2(0, 0.25f));
  EXPECT_EQ(names(), (List{"A", "B", "C", "Copy"}));

  Destroy(b->gameObject());
  EXPECT_EQ(names(), (List{"A", "B", "C", "Copy"}));  // until the end of the frame
  world.Frame(1.0f / 60.0f);
  EXPECT_EQ(names(), (List{"A", "C", "Copy"}));

  Destroy(copied);  // the component alone
  world.Frame(1.0f / 60.0f);
  EXPECT_EQ(names(), (List{"A", "C"}));

  DestroyImmediate(a->gameObject());
  EXPECT_EQ(names(), (List{"C"}));
}

}  // namespace
}  // namespace engine::physics2dtest
