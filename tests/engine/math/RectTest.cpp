/*
 * Checks a rectangle stored as a corner plus a size: its derived edges, point containment and
 * overlap. The cases on the boundary matter most, because they fix which edges belong to the
 * rectangle.
 */
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Rect, EdgesCentreAndSize) {
  const Rect r{10, 20, 30, 40};
  EXPECT_EQ(r.xMin(), 10.0f);
  EXPECT_EQ(r.xMax(), 40.0f);
  EXPECT_EQ(r.yMin(), 20.0f);
  EXPECT_EQ(r.yMax(), 60.0f);
  EXPECT_TRUE(r.center().Equals(Vector2{25, 40}));
  EXPECT_TRUE(r.size().Equals(Vector2{30, 40}));
  EXPECT_TRUE(r.position().Equals(Vector2{10, 20}));
  EXPECT_TRUE(r.min().Equals(Vector2{10, 20}));
  EXPECT_TRUE(r.max().Equals(Vector2{40, 60}));

  // MinMaxRect takes two corners, not a size, so the width is 3 - (-1) = 4 and the height 4 - (-2)
  // = 6.
  const Rect m = Rect::MinMaxRect(-1, -2, 3, 4);
  EXPECT_EQ(m.x, -1.0f);
  EXPECT_EQ(m.width, 4.0f);
  EXPECT_EQ(m.height, 6.0f);
  Rect s;
  s.Set(1, 2, 3, 4);
  EXPECT_EQ(s.yMax(), 6.0f);
  EXPECT_EQ(Rect(Vector2{1, 2}, Vector2{3, 4}).xMax(), 4.0f);
}

TEST(Rect, ContainsIsHalfOpen) {
  const Rect r{0, 0, 10, 5};
  struct Case {
    Vector2 p;
    bool inside;
  };
  // The min edges are inside and the max edges outside, so a point on the border between two
  // adjoining rectangles belongs to just one of them.
  const Case cases[] = {
      {{5, 2}, true},    {{0, 0}, true},    {{9.99f, 4.99f}, true},
      {{10, 2}, false},  {{5, 5}, false},   {{-0.01f, 2}, false},
      {{5, -1}, false},  {{11, 6}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(r.Contains(c.p), c.inside) << c.p.x << ", " << c.p.y;
  }
}

TEST(Rect, OverlapsNeedsSharedArea) {
  const Rect r{0, 0, 10, 10};
  struct Case {
    Rect other;
    bool overlaps;
  };
  // Edges that merely touch don't count. The last row spans x from -3 to 0.5, so it shares a strip
  // 0.5 wide. Swapping the two rectangles must give the same answer.
  const Case cases[] = {
      {{5, 5, 10, 10}, true},   // corner overlap
      {{2, 2, 2, 2}, true},     // inside
      {{-5, -5, 20, 20}, true}, // around
      {{10, 0, 5, 5}, false},   // touching the right edge
      {{0, 10, 5, 5}, false},   // touching the top edge
      {{11, 11, 2, 2}, false},
      {{-3, 4, 3.5f, 1}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.other.x << ", " << c.other.y);
    EXPECT_EQ(r.Overlaps(c.other), c.overlaps);
    EXPECT_EQ(c.other.Overlaps(r), c.overlaps);
  }
}

}  // namespace
}  // namespace engine
