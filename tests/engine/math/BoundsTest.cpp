/*
 * Checks an axis-aligned box that stores its center and half extents while its constructor and
 * size() work with full sizes. The tests build boxes from sizes or corners, grow them, and query
 * them for containment, overlap and distance. Faces count as part of the box throughout.
 */
#include "engine/math/Bounds.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void ExpectEq(const Vector3& actual, const Vector3& expected) {
  EXPECT_FLOAT_EQ(actual.x, expected.x);
  EXPECT_FLOAT_EQ(actual.y, expected.y);
  EXPECT_FLOAT_EQ(actual.z, expected.z);
}

TEST(Bounds, ConstructedFromSizeStoresHalfExtents) {
  const Bounds b{Vector3{1, 2, 3}, Vector3{2, 4, 6}};
  ExpectEq(b.extents, Vector3{1, 2, 3});
  ExpectEq(b.size(), Vector3{2, 4, 6});
  ExpectEq(b.min(), Vector3{0, 0, 0});
  ExpectEq(b.max(), Vector3{2, 4, 6});
  Bounds s;
  // The center is the midpoint of the corners and the extents are half their difference: x from -1
  // to 3 gives center 1 and extent 2.
  s.SetMinMax(Vector3{-1, -1, -1}, Vector3{3, 1, 5});
  ExpectEq(s.center, Vector3{1, 0, 2});
  ExpectEq(s.extents, Vector3{2, 1, 3});
}

TEST(Bounds, ContainsAndIntersectsIncludeTheFaces) {
  const Bounds box{Vector3::zero(), Vector3{2, 2, 2}};
  struct PointCase {
    Vector3 p;
    bool inside;
  };
  const PointCase points[] = {
      {{0, 0, 0}, true},      {{1, 1, 1}, true},   {{-1, 0.5f, 0}, true},
      {{1.01f, 0, 0}, false}, {{0, -2, 0}, false}, {{0, 0, 1.5f}, false},
  };
  for (const PointCase& c : points) {
    EXPECT_EQ(box.Contains(c.p), c.inside) << c.p.x << ", " << c.p.y << ", " << c.p.z;
  }

  struct BoxCase {
    Bounds other;
    bool intersects;
  };
  // The box ends at 1 on each axis. A box of size 2 at x = 2.1 starts at 1.1 and misses; the last
  // row ends at z = -3 + 1.95 = -1.05, just short of -1.
  const BoxCase boxes[] = {
      {{Vector3{1.5f, 0, 0}, Vector3{2, 2, 2}}, true},
      {{Vector3{2, 0, 0}, Vector3{2, 2, 2}}, true},  // faces touch
      {{Vector3{2.1f, 0, 0}, Vector3{2, 2, 2}}, false},
      {{Vector3{0, 0, 0}, Vector3{0.1f, 0.1f, 0.1f}}, true},
      {{Vector3{0, 5, 0}, Vector3{1, 1, 1}}, false},
      {{Vector3{0, 0, -3}, Vector3{10, 10, 3.9f}}, false},
  };
  for (const BoxCase& c : boxes) {
    SCOPED_TRACE(testing::Message() << c.other.center.x << ", " << c.other.center.y << ", "
                                    << c.other.center.z);
    EXPECT_EQ(box.Intersects(c.other), c.intersects);
    // Overlap must not depend on which box is asked.
    EXPECT_EQ(c.other.Intersects(box), c.intersects);
  }
}

TEST(Bounds, EncapsulateAndExpandGrow) {
  Bounds b{Vector3::zero(), Vector3{2, 2, 2}};
  b.Encapsulate(Vector3{3, 0, 0});
  ExpectEq(b.min(), Vector3{-1, -1, -1});
  ExpectEq(b.max(), Vector3{3, 1, 1});
  b.Encapsulate(Vector3{0, 0, 0});  // already inside: no change
  ExpectEq(b.max(), Vector3{3, 1, 1});
  b.Encapsulate(Bounds{Vector3{0, -4, 0}, Vector3{2, 2, 2}});
  ExpectEq(b.min(), Vector3{-1, -5, -1});
  // Expand adds to the full size, not to each side: the size (4, 6, 2) becomes (6, 8, 4).
  b.Expand(2.0f);
  ExpectEq(b.size(), Vector3{6, 8, 4});
  b.Expand(Vector3{0, 0, 2});
  ExpectEq(b.size(), Vector3{6, 8, 6});
}

TEST(Bounds, ClosestPointAndSqrDistance) {
  const Bounds box{Vector3::zero(), Vector3{2, 2, 2}};
  struct Case {
    Vector3 p, closest;
    float sqrDistance;
  };
  // The closest point is the query clamped on each axis, and a point inside is its own closest
  // point. For (-2, 2, 3) the offsets are 1, 1 and 2, so the squared distance is 1 + 1 + 4 = 6.
  const Case cases[] = {
      {{0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, 0.0f},  // inside
      {{3, 0, 0}, {1, 0, 0}, 4.0f},
      {{3, -3, 0}, {1, -1, 0}, 8.0f},
      {{-2, 2, 3}, {-1, 1, 1}, 6.0f},
  };
  for (const Case& c : cases) {
    ExpectEq(box.ClosestPoint(c.p), c.closest);
    EXPECT_FLOAT_EQ(box.SqrDistance(c.p), c.sqrDistance);
  }
}

}  // namespace
}  // namespace engine
