/*
 * Checks 4x4 transforms by pushing points through them and comparing with results found another
 * way, such as a quaternion product or hand-worked clip coordinates. Inverses are checked by
 * multiplying back to the identity, which two small helpers compare entry by entry within a
 * tolerance. The tolerances widen where the matrix mixes large and small numbers, as projections
 * do.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tol = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

void ExpectIdentity(const Matrix4x4& m, float tol = 1e-5f) {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(m.m(r, c), r == c ? 1.0f : 0.0f, tol) << r << "," << c;
}

TEST(Matrix4x4, StorageIsColumnMajor) {
  Matrix4x4 m = Matrix4x4::identity();
  m.m(0, 3) = 7.0f;  // x translation
  // Columns lie one after another, so row 0 of column 3 is at 0 + 3 * 4 = 12.
  EXPECT_EQ(m[12], 7.0f);
  EXPECT_EQ(m.transpose().m(3, 0), 7.0f);
  ExpectNear(m.MultiplyPoint3x4(Vector3::zero()), Vector3{7, 0, 0});
  ExpectNear(m.MultiplyVector(Vector3::one()), Vector3::one());  // directions ignore translation
}

TEST(Matrix4x4, TRSAgreesWithTheQuaternionAndInvertsBack) {
  struct Case {
    Vector3 pos;
    Vector3 euler;
    Vector3 scale;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
      {{1, 2, 3}, {0, 90, 0}, {1, 1, 1}},
      {{-5, 0.5f, 12}, {30, -45, 10}, {2, 3, 0.5f}},
      {{100, -20, 7}, {-80, 170, 95}, {0.1f, 1, 4}},
  };
  const Vector3 points[] = {Vector3::zero(), Vector3::forward(), Vector3{1, -2, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.euler.x << ", " << c.euler.y << ", " << c.euler.z);
    const Quaternion q = Quaternion::Euler(c.euler);
    const Matrix4x4 m = Matrix4x4::TRS(c.pos, q, c.scale);
    const Matrix4x4 inv = m.inverse();
    for (const Vector3& p : points) {
      // Scale comes first, then rotation, then translation. This path uses no matrix, so it can
      // vouch for TRS. MultiplyVector below must match it without the c.pos term.
      const Vector3 expected = q * Vector3::Scale(p, c.scale) + c.pos;
      ExpectNear(m.MultiplyPoint3x4(p), expected);
      ExpectNear(m.MultiplyPoint(p), expected);
      ExpectNear(m.MultiplyVector(p), q * Vector3::Scale(p, c.scale));
      ExpectNear(inv.MultiplyPoint3x4(expected), p);
    }
    ExpectIdentity(m * inv);
    ExpectIdentity(inv * m);
  }
}

TEST(Matrix4x4, ProductAppliesTheRightOperandFirst) {
  const Matrix4x4 move = Matrix4x4::TRS(Vector3{10, 0, 0}, Quaternion::identity(), Vector3::one());
  const Matrix4x4 turn =
      Matrix4x4::TRS(Vector3::zero(), Quaternion::AngleAxis(90, Vector3::up()), Vector3::one());
  // Turning first takes forward (0, 0, 1) to (1, 0, 0), and the move makes it 11. Moving first
  // gives (10, 0, 1), which the turn swings to (1, 0, -10).
  ExpectNear((move * turn).MultiplyPoint(Vector3::forward()), Vector3{11, 0, 0});
  ExpectNear((turn * move).MultiplyPoint(Vector3::forward()), Vector3{1, 0, -10});
  const Vector4 v = move * Vector4{0, 0, 1, 1};
  EXPECT_TRUE(v == (Vector4{10, 0, 1, 1}));
}

TEST(Matrix4x4, InverseOfAFullMatrix) {
  // Every entry used, bottom row included (as in a view-projection matrix).
  const Matrix4x4 m{{2, 1, 0.5f, 0.1f}, {-1, 3, 0.2f, 0.3f}, {0.4f, -0.7f, 1.5f, -0.2f},
                    {5, -2, 8, 1}};
  ExpectIdentity(m * m.inverse(), 1e-4f);
  ExpectIdentity(m.inverse() * m, 1e-4f);
  // The camera's placement is inverted to go from world to view space, and Perspective, on the
  // left, is applied after it.
  const Matrix4x4 viewProjection =
      Matrix4x4::Perspective(70, 1.5f, 0.1f, 500) *
      Matrix4x4::TRS(Vector3{3, 2, -8}, Quaternion::Euler(10, 30, 0), Vector3::one()).inverse();
  ExpectIdentity(viewProjection * viewProjection.inverse(), 1e-4f);
}

TEST(Matrix4x4, SingularMatrixInvertsToZero) {
  // A y scale of 0 flattens space and makes the determinant 0, so no inverse exists. The zero
  // matrix is the agreed answer, with no infinity or NaN in it.
  const Matrix4x4 flat = Matrix4x4::TRS(Vector3{1, 2, 3}, Quaternion::identity(), Vector3{1, 0, 1});
  const Matrix4x4 inv = flat.inverse();
  for (int i = 0; i < 16; ++i) EXPECT_EQ(inv[i], 0.0f);
}

TEST(Matrix4x4, PerspectiveMapsTheFrustumOntoClipSpace) {
  const float zNear = 0.3f;
  const float zFar = 1000.0f;
  const Matrix4x4 p = Matrix4x4::Perspective(60.0f, 16.0f / 9.0f, zNear, zFar);
  // The 60 degree field of view is vertical, so half of it gives the half height at distance 1.
  // Multiplying by the depth puts a point on the frustum's edge, as in the rows at depth 10 and 2.
  const float halfHeight = std::tan(30.0f * Mathf::Deg2Rad);
  const float halfWidth = halfHeight * 16.0f / 9.0f;
  struct Case {
    Vector3 view, ndc;
  };
  const Case cases[] = {
      {{0, 0, zNear}, {0, 0, -1}},
      {{0, 0, zFar}, {0, 0, 1}},
      {{halfWidth * 10, halfHeight * 10, 10}, {1, 1, 0}},  // z only checked at the planes
      {{-halfWidth * 2, -halfHeight * 2, 2}, {-1, -1, 0}},
  };
  for (const Case& c : cases) {
    const Vector3 ndc = p.MultiplyPoint(c.view);
    EXPECT_NEAR(ndc.x, c.ndc.x, 1e-4f);
    EXPECT_NEAR(ndc.y, c.ndc.y, 1e-4f);
    // An expected z of 0 marks a row whose depth isn't checked; the plane rows expect -1 or 1.
    if (c.ndc.z != 0.0f) {
      EXPECT_NEAR(ndc.z, c.ndc.z, 1e-4f);
    }
  }
  // Clip w is the distance in front of the camera.
  EXPECT_FLOAT_EQ((p * Vector4{0, 0, 5, 1}).w, 5.0f);
  // Unprojecting (picking rays) gives the view-space point back.
  const Vector3 view{1.5f, -0.7f, 25.0f};
  // The tolerance is wide because depth bunches up near 1: a view z of 25 maps to about 0.977, so
  // a tiny rounding error there grows when it is mapped back.
  ExpectNear(p.inverse().MultiplyPoint(p.MultiplyPoint(view)), view, 1e-2f);
}

TEST(Matrix4x4, OrthoMapsTheBoxOntoClipSpace) {
  const Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -3, 3, 0.5f, 100);
  ExpectNear(o.MultiplyPoint(Vector3{-4, -3, 0.5f}), Vector3{-1, -1, -1});
  ExpectNear(o.MultiplyPoint(Vector3{4, 3, 100}), Vector3{1, 1, 1});
  ExpectNear(o.MultiplyPoint(Vector3{0, 0, 50.25f}), Vector3{0, 0, 0});
  const Matrix4x4 off = Matrix4x4::Ortho(0, 800, 0, 600, -1, 1);
  // An off-centre box also needs the shift: 150 / 600 * 2 - 1 = -0.5.
  ExpectNear(off.MultiplyPoint(Vector3{400, 150, 0}), Vector3{0, -0.5f, 0});
}

}  // namespace
}  // namespace engine
