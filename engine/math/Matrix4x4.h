#pragma once
// A 4x4 matrix for transforms and cameras, stored column by column (the
// layout OpenGL uploads as is). Vectors are columns: M * v, and A * B applies
// B first.
//
// Projections follow OpenGL's clip space (NDC x, y, z in [-1, 1]) but, like
// the rest of the world, view space is left-handed with the camera looking
// down +z: a point at distance `near` in front of the camera maps to NDC z -1,
// one at `far` to +1. A view matrix is simply the inverse of the camera's
// TRS (position, rotation, scale one); no z flip is needed.
#include <cassert>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Matrix4x4 {
  // Column-major: element (row, col) is values[col * 4 + row]. Default is all
  // zero, which is also what inverse() answers for a singular matrix.
  float values[16] = {};

  constexpr Matrix4x4() = default;
  // From four columns.
  constexpr Matrix4x4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3)
      : values{c0.x, c0.y, c0.z, c0.w, c1.x, c1.y, c1.z, c1.w,
               c2.x, c2.y, c2.z, c2.w, c3.x, c3.y, c3.z, c3.w} {}

  static constexpr Matrix4x4 identity() {
    return {{1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f},
            {0.0f, 0.0f, 0.0f, 1.0f}};
  }

  constexpr float& m(int row, int col) {
    assert(row >= 0 && row < 4 && col >= 0 && col < 4);
    return values[col * 4 + row];
  }
  constexpr float m(int row, int col) const {
    assert(row >= 0 && row < 4 && col >= 0 && col < 4);
    return values[col * 4 + row];
  }
  // Flat column-major index, 0..15.
  constexpr float& operator[](int index) {
    assert(index >= 0 && index < 16);
    return values[index];
  }
  constexpr float operator[](int index) const {
    assert(index >= 0 && index < 16);
    return values[index];
  }

  // Translation * rotation * scale: scales, then rotates, then moves.
  static Matrix4x4 TRS(const Vector3& pos, const Quaternion& rot, const Vector3& scale);
  // fovDeg is the vertical field of view; aspect is width / height.
  static Matrix4x4 Perspective(float fovDeg, float aspect, float zNear, float zFar);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

  // General inverse; all zero when the matrix is singular.
  Matrix4x4 inverse() const;
  constexpr Matrix4x4 transpose() const {
    Matrix4x4 t;
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) t.m(c, r) = m(r, c);
    return t;
  }

  // A point through the full matrix, divided by the resulting w (projections).
  constexpr Vector3 MultiplyPoint(const Vector3& p) const {
    const float w = m(3, 0) * p.x + m(3, 1) * p.y + m(3, 2) * p.z + m(3, 3);
    const Vector3 r = MultiplyPoint3x4(p);
    return {r.x / w, r.y / w, r.z / w};
  }
  // A point through an affine matrix (rotation, scale, translation); faster.
  constexpr Vector3 MultiplyPoint3x4(const Vector3& p) const {
    return {m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2) * p.z + m(0, 3),
            m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2) * p.z + m(1, 3),
            m(2, 0) * p.x + m(2, 1) * p.y + m(2, 2) * p.z + m(2, 3)};
  }
  // A direction: rotation and scale only, no translation.
  constexpr Vector3 MultiplyVector(const Vector3& v) const {
    return {m(0, 0) * v.x + m(0, 1) * v.y + m(0, 2) * v.z,
            m(1, 0) * v.x + m(1, 1) * v.y + m(1, 2) * v.z,
            m(2, 0) * v.x + m(2, 1) * v.y + m(2, 2) * v.z};
  }
};

constexpr Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      r.m(row, col) = a.m(row, 0) * b.m(0, col) + a.m(row, 1) * b.m(1, col) +
                      a.m(row, 2) * b.m(2, col) + a.m(row, 3) * b.m(3, col);
    }
  }
  return r;
}

constexpr Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
  return {a.m(0, 0) * v.x + a.m(0, 1) * v.y + a.m(0, 2) * v.z + a.m(0, 3) * v.w,
          a.m(1, 0) * v.x + a.m(1, 1) * v.y + a.m(1, 2) * v.z + a.m(1, 3) * v.w,
          a.m(2, 0) * v.x + a.m(2, 1) * v.y + a.m(2, 2) * v.z + a.m(2, 3) * v.w,
          a.m(3, 0) * v.x + a.m(3, 1) * v.y + a.m(3, 2) * v.z + a.m(3, 3) * v.w};
}

}  // namespace engine
