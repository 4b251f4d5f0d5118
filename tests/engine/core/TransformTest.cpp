/*
 * Checks how transforms combine position, rotation and scale down a parent chain, and how
 * reparenting, sibling order and movement change the stored local values. Each test builds a small
 * hierarchy in its own World, writes through one space and reads the result through the other. The
 * last test covers the change counters and the world matrix that is kept between reads.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Compares with a tolerance, since rotations built from angles leave small float errors that exact
// equality would reject.
void expectNear(const Vector3& a, const Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(TransformTest, WorldValuesComposeThroughParents) {
  World world;
  auto* parent = GameObject::Create("p")->transform();
  parent->setPosition({1, 0, 0});
  parent->setRotation(Quaternion::Euler(0, 90, 0));
  parent->setLocalScale({2, 2, 2});
  auto* child = GameObject::Create("c", parent)->transform();
  child->setLocalPosition({0, 0, 1});
  // 90 degrees about y turns +z into +x; scale 2 doubles the offset.
  expectNear(child->position(), {3, 0, 0});
  expectNear(child->forward(), {1, 0, 0});
  expectNear(parent->InverseTransformPoint(child->position()), {0, 0, 1});
  expectNear(child->lossyScale(), {2, 2, 2});

  // The world offset from the parent is (0, 5, 0); the turn about y leaves it alone and scale 2
  // halves it to 2.5.
  child->setPosition({1, 5, 0});
  expectNear(child->localPosition(), {0, 2.5f, 0});
}

TEST(TransformTest, SetParentKeepsWorldOrLocalValues) {
  World world;
  auto* a = GameObject::Create("a")->transform();
  a->setPosition({10, 0, 0});
  auto* b = GameObject::Create("b")->transform();
  b->setPosition({1, 2, 3});
  b->SetParent(a, true);
  expectNear(b->position(), {1, 2, 3});
  // Keeping the world position means the parent's is subtracted: 1 - 10 = -9.
  expectNear(b->localPosition(), {-9, 2, 3});
  // Detaching with world values kept makes local equal world again, (1, 2, 3). The next call keeps
  // those local numbers, so the world x becomes 10 + 1 = 11.
  b->SetParent(nullptr, true);
  b->SetParent(a, false);
  expectNear(b->localPosition(), {1, 2, 3});
  expectNear(b->position(), {11, 2, 3});
}

TEST(TransformTest, SiblingOrderAndChildLookup) {
  World world;
  auto* root = GameObject::Create("root")->transform();
  auto* x = GameObject::Create("x", root)->transform();
  auto* y = GameObject::Create("y", root)->transform();
  auto* z = GameObject::Create("z", y)->transform();
  EXPECT_EQ(root->GetChild(0), x);
  // Moving x to the end shifts y down to index 0, so x's index becomes 1.
  x->SetAsLastSibling();
  EXPECT_EQ(root->GetChild(0), y);
  EXPECT_EQ(root->GetChild(1), x);
  EXPECT_EQ(x->GetSiblingIndex(), 1);
  EXPECT_EQ(root->Find("y/z"), z);
  EXPECT_EQ(root->Find("y/q"), nullptr);
  EXPECT_TRUE(z->IsChildOf(root));
  EXPECT_EQ(z->root(), root);
  // A parent cannot go under its own child.
  root->SetParent(z);
  EXPECT_EQ(root->parent(), nullptr);
}

TEST(TransformTest, RotateAndTranslateInSelfAndWorldSpace) {
  World world;
  auto* t = GameObject::Create("t")->transform();
  t->Rotate({0, 90, 0});
  t->Translate({0, 0, 1});  // self space: along the new forward (+x)
  expectNear(t->position(), {1, 0, 0});
  t->Translate({0, 0, 1}, Space::World);
  expectNear(t->position(), {1, 0, 1});
  // From (1, 0, 1) the target lies straight along +z, which undoes the earlier turn.
  t->LookAt(Vector3{1, 0, 5});
  expectNear(t->forward(), {0, 0, 1});
}

// The change count moves with every change of a transform or of a parent,
// and the world matrix kept between reads follows both.
TEST(TransformTest, ChangeCountsAndTheKeptWorldMatrixFollowParents) {
  World world;
  GameObject* parent = GameObject::Create("Parent");
  GameObject* child = GameObject::Create("Child", parent->transform());
  Transform* c = child->transform();
  c->setLocalPosition({1, 0, 0});
  // Held by value, so the later parent moves must not alter it; the last check relies on that.
  const Matrix4x4 before = c->localToWorldMatrix();
  const uint32_t count = c->changeCount();
  const uint64_t any = Transform::anyChangeCount();
  expectNear(c->localToWorldMatrix().MultiplyPoint(Vector3::zero()), {1, 0, 0});
  EXPECT_EQ(c->changeCount(), count);  // reading changes nothing
  // Only the parent is written, yet the child's own count must rise and its kept matrix must be
  // rebuilt.
  parent->transform()->setPosition({0, 0, 5});
  EXPECT_GT(c->changeCount(), count);
  EXPECT_GT(Transform::anyChangeCount(), any);
  expectNear(c->localToWorldMatrix().MultiplyPoint(Vector3::zero()), {1, 0, 5});
  // The turn carries the child's +x offset to -z, so its world z is 5 - 1 = 4.
  parent->transform()->setRotation(Quaternion::Euler(0, 90, 0));
  expectNear(c->localToWorldMatrix().MultiplyPoint(Vector3::zero()), c->position());
  expectNear(c->position(), {0, 0, 4});
  expectNear(before.MultiplyPoint(Vector3::zero()), {1, 0, 0});
}

}  // namespace
