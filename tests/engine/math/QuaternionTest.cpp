/*
 * Checks rotations mainly by what they do to directions, since q and -q describe the same turn and
 * raw components can't be compared directly. ExpectSameRotation measures the angle left between
 * two quaternions, and ExpectEulerNear compares angles across the 0/360 seam. Euler angles are
 * read back and turned into a quaternion again, so a different but equivalent set of angles still
 * counts where the split isn't unique. Zero vectors, parallel directions and opposite directions
 * have fixed outcomes of their own.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tol = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

// Same rotation: q and -q both count. The angle of a * inverse(b) is taken
// with atan2 in double, as acos of a dot near 1 is too coarse in float.
void ExpectSameRotation(const Quaternion& a, const Quaternion& b, double degrees = 0.01) {
  // Negating x, y and z gives the inverse for unit quaternions only, so both arguments must be
  // normalised. Spelling it out keeps this check independent of Quaternion::Inverse, which is
  // itself tested with it.
  const Quaternion r = a * Quaternion{-b.x, -b.y, -b.z, b.w};
  const double v = std::sqrt(double{r.x} * r.x + double{r.y} * r.y + double{r.z} * r.z);
  // The vector part has length sin(angle / 2) and w is cos(angle / 2), so atan2 gives half the
  // angle. For a quarter turn both are 0.7071, which gives 45 degrees, doubled to 90. Taking fabs
  // of w is what makes q and -q agree.
  EXPECT_LE(2.0 * std::atan2(v, std::fabs(double{r.w})) * 180.0 / 3.14159265358979, degrees)
      << "(" << a.x << ", " << a.y << ", " << a.z << ", " << a.w << ") vs (" << b.x << ", "
      << b.y << ", " << b.z << ", " << b.w << ")";
}

// Angles equal modulo 360, and each reported in [0, 360).
void ExpectEulerNear(const Vector3& actual, const Vector3& expected, float tol = 0.01f) {
  for (int i = 0; i < 3; ++i) {
    EXPECT_GE(actual[i], 0.0f);
    EXPECT_LT(actual[i], 360.0f);
    // A plain difference would fail at the seam: 359.995 against an expected 0 is just 0.005
    // degrees off, and DeltaAngle reports it that way.
    EXPECT_NEAR(Mathf::DeltaAngle(actual[i], expected[i]), 0.0f, tol)
        << "axis " << i << ": " << actual[i] << " vs " << expected[i];
  }
}

TEST(Quaternion, EulerRoundTripsIntoZeroTo360) {
  struct Case {
    Vector3 in, out;
  };
  // Wrapping adds or removes whole turns, as in -720.5 + 1080 = 359.5. With pitch at 90, heading
  // and roll turn about the same line, so 30 and 20 are reported as heading 30 - 20 = 10 with roll
  // 0.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{10, 20, 30}, {10, 20, 30}},
      {{-30, 45, -10}, {330, 45, 350}},
      {{45, -90, 0}, {45, 270, 0}},
      {{0, 370, 0}, {0, 10, 0}},
      {{-89, -179, -1}, {271, 181, 359}},
      {{0, 0, -720.5f}, {0, 0, 359.5f}},
      // Pitch past vertical comes back as the equivalent upright-ish angles.
      {{120, 0, 0}, {60, 180, 180}},
      // Straight up or down: roll folds into heading.
      {{90, 30, 0}, {90, 30, 0}},
      {{-90, 10, 0}, {270, 10, 0}},
      {{90, 30, 20}, {90, 10, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Euler(" << c.in.x << ", " << c.in.y << ", " << c.in.z << ")");
    const Quaternion q = Quaternion::Euler(c.in);
    const Vector3 e = q.eulerAngles();
    ExpectEulerNear(e, c.out);
    ExpectSameRotation(Quaternion::Euler(e), q);
  }
}

TEST(Quaternion, EulerReadBackStaysTrueNearStraightUpOrDown) {
  // Heading and roll become hard to tell apart here; whatever split is
  // reported must still describe the same rotation.
  const Vector3 cases[] = {
      {-89.99995f, -313.202f, 106.048f}, {89.99939f, -98.388f, -270.303f},
      {90.0001f, 45.0f, 60.0f},          {-90.00579f, 89.222f, 70.631f},
      {89.9f, 200.0f, -30.0f},           {270.00001f, 10.0f, 170.0f},
  };
  for (const Vector3& in : cases) {
    SCOPED_TRACE(testing::Message() << "Euler(" << in.x << ", " << in.y << ", " << in.z << ")");
    const Quaternion q = Quaternion::Euler(in);
    ExpectSameRotation(Quaternion::Euler(q.eulerAngles()), q);
  }
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
  const Vector3 angles{30.0f, 60.0f, 45.0f};
  const Quaternion qx = Quaternion::AngleAxis(angles.x, Vector3::right());
  const Quaternion qy = Quaternion::AngleAxis(angles.y, Vector3::up());
  const Quaternion qz = Quaternion::AngleAxis(angles.z, Vector3::forward());
  const Vector3 probes[] = {Vector3::forward(), Vector3::up(), Vector3{1, 2, 3}};
  for (const Vector3& v : probes) {
    // The rightmost factor acts on the vector first, so this turns about z, then x, then y. The
    // angles are nonzero and differ from each other, which lets a swapped order show.
    const Vector3 stepwise = qy * (qx * (qz * v));
    ExpectNear(Quaternion::Euler(angles) * v, stepwise);
    ExpectNear((qy * qx * qz) * v, stepwise);
    // Any other order gives another answer; guard against a swapped product.
    EXPECT_FALSE(Quaternion::Euler(angles) * v == qz * (qx * (qy * v)));
  }
}

TEST(Quaternion, AngleAxisTurnsForwardTheLeftHandedWay) {
  struct Case {
    float angle;
    Vector3 axis, expected;
  };
  // A zero axis can't be normalised, so it has to give the identity and not NaN.
  const Case cases[] = {
      {90, Vector3::up(), Vector3::right()},          // heading right
      {-90, Vector3::up(), Vector3::left()},
      {90, Vector3::right(), Vector3::down()},        // pitch nose down
      {180, Vector3::up(), Vector3::back()},
      {90, Vector3::forward(), Vector3::forward()},   // roll leaves forward alone
      {90, Vector3{0, 5, 0}, Vector3::right()},       // axis length does not matter
      {45, Vector3::zero(), Vector3::forward()},      // no axis, no turn
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    ExpectNear(Quaternion::AngleAxis(c.angle, c.axis) * Vector3::forward(), c.expected);
  }
  ExpectNear(Quaternion::AngleAxis(90, Vector3::forward()) * Vector3::right(), Vector3::up());
}

TEST(Quaternion, ToAngleAxisRecoversAngleAndAxis) {
  // Starting at -1, which isn't the expected angle, shows that the call really writes its output.
  float angle = -1.0f;
  Vector3 axis;
  Quaternion::AngleAxis(75.0f, Vector3{0, 0, -2}).ToAngleAxis(angle, axis);
  EXPECT_NEAR(angle, 75.0f, 1e-3f);
  ExpectNear(axis, Vector3::back());
  Quaternion::identity().ToAngleAxis(angle, axis);
  EXPECT_EQ(angle, 0.0f);
  // With no rotation the axis is arbitrary, so just its unit length is required.
  EXPECT_FLOAT_EQ(axis.magnitude(), 1.0f);
}

TEST(Quaternion, LookRotationPointsForwardAlongTheDirection) {
  struct Case {
    Vector3 forward, up;
  };
  const Case cases[] = {
      {Vector3::forward(), Vector3::up()},
      {Vector3::right(), Vector3::up()},
      {Vector3{1, 2, -3}, Vector3::up()},
      {Vector3::back(), Vector3{0, 1, 0.2f}},
      {Vector3::forward(), Vector3::right()},
      {Vector3::up(), Vector3::up()},        // up parallel to forward
      {Vector3::down(), Vector3::up()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.forward.x << ", " << c.forward.y << ", " << c.forward.z);
    const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    ExpectNear(q * Vector3::forward(), c.forward.normalized());
    // Local up leans towards the requested up and stays square to forward.
    const Vector3 up = q * Vector3::up();
    EXPECT_NEAR(Vector3::Dot(up, c.forward.normalized()), 0.0f, 1e-5f);
    // When up is parallel to forward the cross product vanishes and up says nothing about roll.
    // Those rows need just a unit quaternion with the right forward. In the others, a right vector
    // square to the requested up means there is no extra roll.
    if (Vector3::Cross(c.up, c.forward).magnitude() > 1e-3f) {
      EXPECT_GT(Vector3::Dot(up, c.up), 0.0f);
      EXPECT_NEAR(Vector3::Dot(q * Vector3::right(), c.up), 0.0f, 1e-5f);
    }
  }
  ExpectSameRotation(Quaternion::LookRotation(Vector3::right()),
                     Quaternion::AngleAxis(90, Vector3::up()));
  ExpectSameRotation(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
}

TEST(Quaternion, FromToRotationTurnsOneDirectionOntoAnother) {
  struct Case {
    Vector3 from, to;
  };
  // Lengths don't matter, just directions. Opposite vectors can be joined by a half turn about any
  // axis square to them, so the check looks at where from lands and not at which axis was picked.
  const Case cases[] = {
      {Vector3::forward(), Vector3::right()}, {Vector3{1, 2, 3}, Vector3{-3, 0.5f, 2}},
      {Vector3::up(), Vector3::up()},         {Vector3::up(), Vector3::down()},
      {Vector3::right(), Vector3::left()},    {Vector3{1, 1, 0}, Vector3{-2, -2, 0}},
  };
  for (const Case& c : cases) {
    const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    ExpectNear(q * c.from.normalized(), c.to.normalized());
  }
  ExpectSameRotation(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()),
                     Quaternion::identity());
}

TEST(Quaternion, InverseUndoesTheRotation) {
  const Quaternion q = Quaternion::Euler(20, -130, 75);
  const Vector3 v{1.0f, -2.0f, 0.5f};
  ExpectNear(Quaternion::Inverse(q) * (q * v), v);
  ExpectSameRotation(q * Quaternion::Inverse(q), Quaternion::identity());
  EXPECT_TRUE(Quaternion::Inverse(q) * q == Quaternion::identity());
}

TEST(Quaternion, SlerpHitsTheEndsAndTakesTheShortArc) {
  const Quaternion a = Quaternion::Euler(0, 10, 0);
  const Quaternion b = Quaternion::Euler(0, 110, 0);
  ExpectSameRotation(Quaternion::Slerp(a, b, 0.0f), a);
  ExpectSameRotation(Quaternion::Slerp(a, b, 1.0f), b);
  // The two headings are 100 degrees apart: half of that from 10 is 60, and the unclamped 1.5
  // below reaches 10 + 150 = 160.
  ExpectSameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 60, 0));
  ExpectSameRotation(Quaternion::Slerp(a, b, 7.0f), b);  // t clamped
  ExpectSameRotation(Quaternion::SlerpUnclamped(a, b, 1.5f), Quaternion::Euler(0, 160, 0));
  ExpectSameRotation(Quaternion::Lerp(a, b, 2.0f), b);

  // b and -b are the same rotation: interpolation must not go the long way.
  const Quaternion negB{-b.x, -b.y, -b.z, -b.w};
  ExpectSameRotation(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Euler(0, 60, 0));
  // At the midpoint a normalised straight-line blend meets the arc exactly, by symmetry. At other
  // values of t, Lerp and Slerp would differ slightly.
  ExpectSameRotation(Quaternion::Lerp(a, negB, 0.5f), Quaternion::Euler(0, 60, 0));
  // Nearly equal rotations take the straight-line path without dividing by ~0.
  const Quaternion c = Quaternion::Euler(0, 10.001f, 0);
  // A NaN from dividing by a vanishing sine would fail here, since the EXPECT_LE in
  // ExpectSameRotation is false for NaN.
  ExpectSameRotation(Quaternion::Slerp(a, c, 0.5f), Quaternion::Euler(0, 10.0005f, 0));
}

TEST(Quaternion, AngleAndRotateTowards) {
  const Quaternion a = Quaternion::Euler(0, 0, 0);
  const Quaternion b = Quaternion::Euler(0, 90, 0);
  EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
  EXPECT_EQ(Quaternion::Angle(a, a), 0.0f);
  ExpectSameRotation(Quaternion::RotateTowards(a, b, 30.0f), Quaternion::Euler(0, 30, 0));
  ExpectSameRotation(Quaternion::RotateTowards(a, b, 200.0f), b);  // no overshoot
}

TEST(Quaternion, EqualityToleratesRoundingOnly) {
  const Quaternion q = Quaternion::Euler(10, 20, 30);
  EXPECT_TRUE(q == Quaternion::Euler(10, 20, 30.0001f));
  EXPECT_TRUE(q != Quaternion::Euler(10, 20, 31));
  EXPECT_TRUE(Quaternion{} == Quaternion::identity());
  // Length 2 scales down to the identity. The zero quaternion further down has no direction to
  // keep, so normalising it falls back to the identity.
  Quaternion n{0, 0, 0, 2};
  n.Normalize();
  EXPECT_TRUE(n == Quaternion::identity());
  EXPECT_TRUE(Quaternion::Normalize(Quaternion{0, 0, 0, 0}) == Quaternion::identity());
}

}  // namespace
}  // namespace engine
