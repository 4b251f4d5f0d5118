/*
 * Checks the 2D, 3D and 4D vector types with hand-worked values. Two kinds of equality are in
 * play: operator== allows for small rounding, while Equals compares exactly and is used where the
 * float arithmetic comes out without error. The movement tests carry position and velocity from
 * frame to frame, as a game loop would, and check each frame as well as the end point. Slerp has
 * its own test at the end, outside the engine namespace.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tol = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

TEST(Vector, EqualityIsTolerantButEqualsIsExact) {
  const Vector3 a{1.0f, 2.0f, 3.0f};
  // The offset of 0.000005 is big enough to be a different float from 3, so Equals sees it while
  // operator== lets it pass. An offset of 0.0001 is too much for both.
  EXPECT_TRUE(a == (Vector3{1.0f, 2.0f, 3.000005f}));
  EXPECT_FALSE(a.Equals(Vector3{1.0f, 2.0f, 3.000005f}));
  EXPECT_TRUE(a != (Vector3{1.0f, 2.0f, 3.0001f}));
  EXPECT_TRUE((Vector2{1.0f, 2.0f}) == (Vector2{1.000005f, 2.0f}));
  EXPECT_TRUE((Vector2{1.0f, 2.0f}) != (Vector2{1.0001f, 2.0f}));
  EXPECT_TRUE((Vector4{1, 2, 3, 4}) == (Vector4{1, 2, 3, 4.000005f}));
  EXPECT_TRUE((Vector4{1, 2, 3, 4}) != (Vector4{1, 2, 3, 4.0001f}));
}

TEST(Vector, ArithmeticAndIndexing) {
  Vector3 v{1.0f, 2.0f, 3.0f};
  EXPECT_TRUE((2.0f * v).Equals(v * 2.0f));
  EXPECT_TRUE((v / 2.0f).Equals(Vector3{0.5f, 1.0f, 1.5f}));
  EXPECT_TRUE((-v + v).Equals(Vector3::zero()));
  v += Vector3::one();
  v *= 2.0f;
  // (1, 2, 3) plus one is (2, 3, 4), doubled to (4, 6, 8). These values are exact in binary, so
  // Equals can be used.
  EXPECT_TRUE(v.Equals(Vector3{4.0f, 6.0f, 8.0f}));
  v[1] = -1.0f;
  EXPECT_EQ(v[0], 4.0f);
  EXPECT_EQ(v[1], -1.0f);
  EXPECT_EQ(v[2], 8.0f);

  Vector2 p{3.0f, 4.0f};
  p -= Vector2::one();
  p /= 2.0f;
  EXPECT_TRUE(p.Equals(Vector2{1.0f, 1.5f}));
  EXPECT_EQ(p[1], 1.5f);
  EXPECT_TRUE((ToVector2(Vector3{1, 2, 3})).Equals(Vector2{1, 2}));
  EXPECT_TRUE((ToVector3(Vector2{1, 2})).Equals(Vector3{1, 2, 0}));
}

TEST(Vector, NormalizedGivesUnitLengthOrZeroForTinyVectors) {
  EXPECT_FLOAT_EQ((Vector3{3.0f, 0.0f, 4.0f}).normalized().magnitude(), 1.0f);
  // A length this small carries no reliable direction, so the result is zero and not a unit vector
  // made from rounding noise.
  EXPECT_TRUE((Vector3{1e-6f, 0.0f, 0.0f}).normalized().Equals(Vector3::zero()));
  EXPECT_TRUE(Vector2::zero().normalized().Equals(Vector2::zero()));
  Vector2 v{0.0f, -5.0f};
  v.Normalize();
  EXPECT_TRUE(v.Equals(Vector2::down()));
  EXPECT_FLOAT_EQ((Vector4{1, 1, 1, 1}).normalized().magnitude(), 1.0f);
}

TEST(Vector, CrossFollowsTheLeftHandedFrame) {
  EXPECT_TRUE(Vector3::Cross(Vector3::right(), Vector3::up()) == Vector3::forward());
  EXPECT_TRUE(Vector3::Cross(Vector3::up(), Vector3::forward()) == Vector3::right());
  EXPECT_TRUE(Vector3::Cross(Vector3::forward(), Vector3::right()) == Vector3::up());
}

TEST(Vector, AnglesUnsignedAndSigned) {
  struct Case {
    Vector3 from, to, axis;
    float angle, signedAngle;
  };
  // The sign follows the cross product of from and to against the axis: forward to right gives up,
  // hence +90, and the reverse gives -90. Opposite vectors have a zero cross product, and that
  // case counts as positive. A zero vector has no direction and gives 0.
  const Case cases[] = {
      {Vector3::forward(), Vector3::right(), Vector3::up(), 90.0f, 90.0f},
      {Vector3::right(), Vector3::forward(), Vector3::up(), 90.0f, -90.0f},
      {Vector3::forward(), Vector3::back(), Vector3::up(), 180.0f, 180.0f},
      {Vector3{1, 0, 1}, Vector3::forward(), Vector3::up(), 45.0f, -45.0f},
      {Vector3::zero(), Vector3::forward(), Vector3::up(), 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-3f);
    EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.signedAngle, 1e-3f);
  }
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f, 1e-3f);
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f, 1e-3f);
  EXPECT_NEAR(Vector2::Angle(Vector2{1, 1}, Vector2::left()), 135.0f, 1e-3f);
  // Parallel vectors whose normalised dot rounds past 1 must not give NaN.
  EXPECT_NEAR(Vector3::Angle(Vector3{0.1f, 0.2f, 0.3f}, Vector3{0.3f, 0.6f, 0.9f}), 0.0f, 0.05f);
  EXPECT_NEAR(Vector3::Angle(Vector3{0.1f, 0.2f, 0.3f}, Vector3{-0.3f, -0.6f, -0.9f}), 180.0f,
              0.05f);
}

TEST(Vector, MoveTowardsStepsAndNeverOvershoots) {
  struct Case {
    Vector3 current, target;
    float maxDelta;
    Vector3 expected;
  };
  // maxDelta limits the length of the whole step, not each component. (0, -6, 8) is 10 long, so a
  // step of 5 goes halfway, to (0, -3, 4).
  const Case cases[] = {
      {Vector3::zero(), Vector3{10, 0, 0}, 3.0f, Vector3{3, 0, 0}},
      {Vector3::zero(), Vector3{3, 0, 4}, 10.0f, Vector3{3, 0, 4}},
      {Vector3::zero(), Vector3{3, 0, 4}, 5.0f, Vector3{3, 0, 4}},
      {Vector3{1, 1, 1}, Vector3{1, 1, 1}, 1.0f, Vector3{1, 1, 1}},
      {Vector3::zero(), Vector3{0, -6, 8}, 5.0f, Vector3{0, -3, 4}},
  };
  for (const Case& c : cases) {
    ExpectNear(Vector3::MoveTowards(c.current, c.target, c.maxDelta), c.expected);
  }
  const Vector2 r = Vector2::MoveTowards(Vector2::zero(), Vector2{0, 2}, 5.0f);
  // Exact equality holds because a step longer than the distance must return the target itself.
  EXPECT_TRUE(r.Equals(Vector2{0, 2}));
}

TEST(Vector, ProjectReflectClampAndLerp) {
  // The length of the target vector cancels out: the dot product 30 over the squared length 100,
  // times 10, gives 3. With a zero vector below, Project gives zero and ProjectOnPlane leaves its
  // input unchanged.
  ExpectNear(Vector3::Project(Vector3{2, 3, 4}, Vector3{0, 10, 0}), Vector3{0, 3, 0});
  ExpectNear(Vector3::ProjectOnPlane(Vector3{2, 3, 4}, Vector3::up()), Vector3{2, 0, 4});
  ExpectNear(Vector3::Project(Vector3{2, 3, 4}, Vector3::zero()), Vector3::zero());
  ExpectNear(Vector3::ProjectOnPlane(Vector3{2, 3, 4}, Vector3::zero()), Vector3{2, 3, 4});
  // Reflecting is v - 2 * dot(v, n) * n. The dot product is -1 here, so twice the normal is added
  // and y goes from -1 to 1.
  ExpectNear(Vector3::Reflect(Vector3{1, -1, 0}, Vector3::up()), Vector3{1, 1, 0});
  EXPECT_TRUE(Vector2::Reflect(Vector2{1, -1}, Vector2::up()) == (Vector2{1, 1}));
  EXPECT_TRUE(Vector2::Perpendicular(Vector2::right()).Equals(Vector2::up()));

  // (0, 30, 40) is 50 long and shrinks to 5, whereas the shorter vector on the next line has to
  // come back unchanged.
  EXPECT_NEAR(Vector3::ClampMagnitude(Vector3{0, 30, 40}, 5.0f).magnitude(), 5.0f, 1e-5f);
  ExpectNear(Vector3::ClampMagnitude(Vector3{0, 3, 0}, 5.0f), Vector3{0, 3, 0});
  EXPECT_TRUE(Vector2::ClampMagnitude(Vector2{6, 8}, 5.0f) == (Vector2{3, 4}));

  const Vector3 a{0, 0, 0};
  const Vector3 b{10, -10, 2};
  ExpectNear(Vector3::Lerp(a, b, 2.0f), b);
  ExpectNear(Vector3::LerpUnclamped(a, b, 2.0f), Vector3{20, -20, 4});
  EXPECT_TRUE(Vector2::Lerp(Vector2::zero(), Vector2::one(), -1.0f).Equals(Vector2::zero()));
  EXPECT_TRUE(Vector4::Lerp(Vector4::zero(), Vector4::one(), 0.5f) == (Vector4{.5f, .5f, .5f, .5f}));
  EXPECT_FLOAT_EQ(Vector4::Dot(Vector4{1, 2, 3, 4}, Vector4{1, 1, 1, 1}), 10.0f);
  EXPECT_FLOAT_EQ(Vector3::Distance(Vector3{1, 1, 1}, Vector3{1, 4, 5}), 5.0f);
  ExpectNear(Vector3::Scale(Vector3{1, 2, 3}, Vector3{2, 0, -1}), Vector3{2, 0, -3});
  ExpectNear(Vector3::Min(Vector3{1, 5, 3}, Vector3{2, 0, 3}), Vector3{1, 0, 3});
  ExpectNear(Vector3::Max(Vector3{1, 5, 3}, Vector3{2, 0, 3}), Vector3{2, 5, 3});
}

TEST(Vector, SmoothDampConvergesWithoutOvershoot) {
  const Vector3 target{10.0f, -4.0f, 2.0f};
  Vector3 position{0.0f, 0.0f, 0.0f};
  Vector3 velocity = Vector3::zero();
  const Vector3 towards = target - position;
  float lastDistance = towards.magnitude();
  for (int frame = 0; frame < 600; ++frame) {
    position = Vector3::SmoothDamp(position, target, velocity, 0.25f, Mathf::Infinity, 0.02f);
    // The dot product with the original direction turns negative once the position passes the
    // target, which gives one overshoot test for three axes.
    ASSERT_GE(Vector3::Dot(target - position, towards), 0.0f) << "overshot at frame " << frame;
    const float distance = Vector3::Distance(position, target);
    ASSERT_LE(distance, lastDistance + 1e-6f);
    lastDistance = distance;
  }
  ExpectNear(position, target, 1e-4f);

  // Arriving fast: stops on the target rather than flying past.
  position = Vector3::zero();
  // At 60 units per second a single 0.02 frame would cover 1.2, already past the target 1 unit
  // away.
  velocity = Vector3{0, 0, 60};
  for (int frame = 0; frame < 100; ++frame) {
    position = Vector3::SmoothDamp(position, Vector3::forward(), velocity, 0.3f, Mathf::Infinity,
                                   0.02f);
    ASSERT_LE(position.z, 1.0f) << "overshot at frame " << frame;
  }
  ExpectNear(position, Vector3::forward(), 1e-4f);

  // The speed limit holds the whole vector, not each axis.
  position = Vector3::zero();
  velocity = Vector3::zero();
  for (int frame = 0; frame < 50; ++frame) {
    const Vector3 before = position;
    position = Vector3::SmoothDamp(position, Vector3{100, 100, 0}, velocity, 0.5f, 10.0f, 0.02f);
    // Along this diagonal, a limit applied to each axis would allow 14.1 units per second, or
    // 0.283 per frame. The bound here is 0.2, with a little room for rounding.
    ASSERT_LE(Vector3::Distance(before, position), 10.0f * 0.02f * 1.0001f);
  }
}

}  // namespace
}  // namespace engine

namespace {

TEST(Vector3Slerp, TurnsDirectionAndBlendsLength) {
  using engine::Vector3;
  struct Case {
    const char* name;
    Vector3 a, b;
    float t;
    Vector3 expected;
  };
  const float s = std::sqrt(0.5f);
  // Direction and length are blended separately. Between lengths 2 and 4 the halfway length is 3,
  // and along the 45 degree direction (s, s, 0) that gives 3s on each axis. A zero vector has no
  // direction to turn from, so that row falls back to a straight blend.
  const Case cases[] = {
      {"t 0 is a", {2, 0, 0}, {0, 0, 4}, 0.0f, {2, 0, 0}},
      {"t 1 is b", {2, 0, 0}, {0, 0, 4}, 1.0f, {0, 0, 4}},
      {"halfway round a right angle, length halfway", {1, 0, 0}, {0, 1, 0}, 0.5f, {s, s, 0}},
      {"length blends linearly", {2, 0, 0}, {0, 4, 0}, 0.5f, {3 * s, 3 * s, 0}},
      {"t is clamped", {1, 0, 0}, {0, 1, 0}, 2.0f, {0, 1, 0}},
      {"same direction", {1, 0, 0}, {3, 0, 0}, 0.5f, {2, 0, 0}},
      {"a zero vector lerps", {0, 0, 0}, {0, 0, 2}, 0.5f, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Vector3 r = Vector3::Slerp(c.a, c.b, c.t);
    EXPECT_NEAR(r.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(r.y, c.expected.y, 1e-5f);
    EXPECT_NEAR(r.z, c.expected.z, 1e-5f);
  }
  // Opposite directions turn about some axis square to a: halfway is square to both.
  const Vector3 half = Vector3::Slerp({1, 0, 0}, {-1, 0, 0}, 0.5f);
  EXPECT_NEAR(half.magnitude(), 1.0f, 1e-5f);
  EXPECT_NEAR(half.x, 0.0f, 1e-5f);
}

}  // namespace
