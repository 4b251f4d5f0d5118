#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/physics2d/Physics2DTestScene.h"

namespace engine::physics2dtest {
namespace {

class ShapeTest : public Physics2DTest {};

// Point tests follow the offset, the turn about z and the world scale
// (including a parent's); the outline counts as inside.
TEST_F(ShapeTest, PointTestsFollowOffsetRotationAndScale) {
  struct Case {
    const char* name;
    bool circle;
    Vector2 position;
    float angleZ;
    Vector3 scale;
    Vector2 offset;
    Vector2 size;  // box size; x is the circle's radius
    Vector2 point;
    bool inside;
  };
  const Case cases[] = {
      {"circle offset, inside", true, {2, 3}, 0, {1, 1, 1}, {1, 0}, {1, 0}, {2.05f, 3}, true},
      {"circle offset, the origin is off centre", true, {2, 3}, 0, {1, 1, 1}, {1, 0}, {1, 0}, {1.95f, 3}, false},
      {"circle outline", true, {0, 0}, 0, {1, 1, 1}, {0, 0}, {1, 0}, {0, 1}, true},
      {"circle takes the larger scale", true, {0, 0}, 0, {2, 0.5f, 1}, {0, 0}, {1, 0}, {0, 1.9f}, true},
      {"circle offset is scaled", true, {0, 0}, 0, {2, 2, 1}, {1, 0}, {0.5f, 0}, {2.9f, 0}, true},
      {"circle offset is turned", true, {0, 0}, 90, {1, 1, 1}, {1, 0}, {0.5f, 0}, {0, 1.4f}, true},
      {"box turned 90, long side up", false, {0, 0}, 90, {1, 1, 1}, {0, 0}, {4, 2}, {0, 1.9f}, true},
      {"box turned 90, short side across", false, {0, 0}, 90, {1, 1, 1}, {0, 0}, {4, 2}, {1.9f, 0}, false},
      {"box offset turned with it", false, {0, 0}, 90, {1, 1, 1}, {1, 0}, {4, 2}, {0, 2.9f}, true},
      {"box offset turned, unturned place empty", false, {0, 0}, 90, {1, 1, 1}, {1, 0}, {4, 2}, {1, -1.5f}, false},
      {"box turned 45, tip", false, {0, 0}, 45, {1, 1, 1}, {0, 0}, {2, 2}, {0, 1.4f}, true},
      {"box turned 45, unturned corner", false, {0, 0}, 45, {1, 1, 1}, {0, 0}, {2, 2}, {0.9f, 0.9f}, false},
      {"box scaled per axis", false, {0, 0}, 0, {3, 0.5f, 1}, {0, 0}, {2, 2}, {2.9f, 0}, true},
      {"box scaled per axis, short side", false, {0, 0}, 0, {3, 0.5f, 1}, {0, 0}, {2, 2}, {0, 0.6f}, false},
      {"box mirrored", false, {0, 0}, 0, {-2, 1, 1}, {1, 0}, {1, 1}, {-2.9f, 0}, true},
      {"box edge", false, {1, 1}, 0, {1, 1, 1}, {0, 0}, {2, 2}, {2, 1}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Collider2D* col = nullptr;
    if (c.circle) {
      col = Circle("Shape", c.position, c.size.x);
    } else {
      col = Box("Shape", c.position, c.size);
    }
    col->setOffset(c.offset);
    col->transform()->setRotation(Quaternion::Euler(0, 0, c.angleZ));
    col->transform()->setLocalScale(c.scale);
    EXPECT_EQ(col->OverlapPoint(c.point), c.inside);
    EXPECT_EQ(Physics2D::OverlapPoint(c.point) == col, c.inside);
    DestroyImmediate(col->gameObject());
  }

  // A parent's scale and turn reach the child's box.
  GameObject* parent = GameObject::Create("Parent");
  parent->transform()->setLocalScale({2, 2, 1});
  parent->transform()->setRotation(Quaternion::Euler(0, 0, 90));
  GameObject* child = GameObject::Create("Child", parent->transform());
  auto* box = child->AddComponent<BoxCollider2D>();
  box->setSize({2, 1});  // 4 x 2 in the world, long side up
  EXPECT_TRUE(box->OverlapPoint({0, 1.9f}));
  EXPECT_FALSE(box->OverlapPoint({1.9f, 0}));
  // Moving the object moves the shape at once: no sync step.
  parent->transform()->setPosition({10, 0, 0});
  EXPECT_FALSE(box->OverlapPoint({0, 1.9f}));
  EXPECT_TRUE(box->OverlapPoint({10, 1.9f}));
}

// World boxes enclose the turned and scaled shape, sit at the object's z
// with no depth, and test overlap and containment as engine boxes do.
TEST_F(ShapeTest, BoundsEncloseTheWorldShape) {
  auto* circle = Circle("Circle", {1, 2}, 0.5f);
  circle->setOffset({0.25f, 0});
  circle->transform()->setLocalScale({2, 1, 1});  // radius 1 around (1.5, 2)
  circle->transform()->setPosition({1, 2, 7});
  const Bounds cb = circle->bounds();
  EXPECT_NEAR(cb.center.x, 1.5f, 1e-5f);
  EXPECT_NEAR(cb.center.y, 2.0f, 1e-5f);
  EXPECT_NEAR(cb.extents.x, 1.0f, 1e-5f);
  EXPECT_NEAR(cb.extents.y, 1.0f, 1e-5f);
  EXPECT_FLOAT_EQ(cb.center.z, 7.0f);
  EXPECT_FLOAT_EQ(cb.extents.z, 0.0f);
  EXPECT_TRUE(cb.Contains(circle->transform()->position()));  // the object's origin, left of the centre

  auto* box = Box("Box", {0, 0}, {2, 2});
  box->transform()->setRotation(Quaternion::Euler(0, 0, 45));
  const Bounds bb = box->bounds();
  EXPECT_NEAR(bb.extents.x, std::sqrt(2.0f), 1e-5f);  // no padding around the turned box
  EXPECT_NEAR(bb.extents.y, std::sqrt(2.0f), 1e-5f);

  struct Case {
    const char* name;
    Vector2 otherPosition;
    Vector2 otherSize;
    bool intersects;
    bool containsOtherOrigin;
  };
  const Case cases[] = {
      {"overlapping", {1.5f, 0}, {1, 1}, true, false},
      {"apart", {5, 0}, {1, 1}, false, false},
      {"inside", {0.5f, 0.5f}, {0.2f, 0.2f}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* other = Box("Other", c.otherPosition, c.otherSize);
    EXPECT_EQ(bb.Intersects(other->bounds()), c.intersects);
    EXPECT_EQ(other->bounds().Intersects(bb), c.intersects);
    EXPECT_EQ(bb.Contains(other->transform()->position()), c.containsOtherOrigin);
    DestroyImmediate(other->gameObject());
  }

  box->setEnabled(false);
  const Bounds off = box->bounds();
  EXPECT_EQ(off.center, Vector3::zero());
  EXPECT_EQ(off.extents, Vector3::zero());
  EXPECT_FALSE(box->OverlapPoint({0, 0}));
}

}  // namespace
}  // namespace engine::physics2dtest
