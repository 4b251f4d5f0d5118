/*
 * Builds transform and projection matrices and inverts any 4x4 matrix. The builders agree on
 * column vectors, with translation in the fourth column, and on a view space looking down +z, so
 * their results can be multiplied together directly. The projections start from an all-zero matrix
 * and set only the elements that differ from zero.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

Matrix4x4 Matrix4x4::TRS(const Vector3& pos, const Quaternion& rot, const Vector3& scale) {
  // Columns are the rotated unit axes, each stretched by its scale.
  const Quaternion q = Quaternion::Normalize(rot);
  // Because q has been normalized, the length of rot adds no scale of its own; column lengths come
  // from scale alone.
  const Vector3 right = q * Vector3::right();
  const Vector3 up = q * Vector3::up();
  const Vector3 forward = q * Vector3::forward();
  return {{right.x * scale.x, right.y * scale.x, right.z * scale.x, 0.0f},
          {up.x * scale.y, up.y * scale.y, up.z * scale.y, 0.0f},
          {forward.x * scale.z, forward.y * scale.z, forward.z * scale.z, 0.0f},
          {pos.x, pos.y, pos.z, 1.0f}};
}

Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float zNear, float zFar) {
  const float f = 1.0f / std::tan(fovDeg * Mathf::Deg2Rad * 0.5f);
  const float depth = zFar - zNear;
  Matrix4x4 p;
  p.m(0, 0) = f / aspect;
  p.m(1, 1) = f;
  // Depth is divided by w afterwards. With zNear 1 and zFar 3 these two terms are 2 and -3, so z 1
  // gives -1 / 1 = -1 and z 3 gives 3 / 3 = 1.
  p.m(2, 2) = (zFar + zNear) / depth;
  p.m(2, 3) = -2.0f * zFar * zNear / depth;
  p.m(3, 2) = 1.0f;  // clip w is the view-space distance along +z
  return p;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
  Matrix4x4 o;
  o.m(0, 0) = 2.0f / (right - left);
  o.m(0, 3) = -(right + left) / (right - left);
  o.m(1, 1) = 2.0f / (top - bottom);
  o.m(1, 3) = -(top + bottom) / (top - bottom);
  // Here w stays 1, so depth is linear: zNear 1 and zFar 3 give z - 2, mapping 1 to -1 and 3 to 1.
  o.m(2, 2) = 2.0f / (zFar - zNear);
  o.m(2, 3) = -(zFar + zNear) / (zFar - zNear);
  o.m(3, 3) = 1.0f;
  return o;
}

Matrix4x4 Matrix4x4::inverse() const {
  // Cofactors from the 2x2 determinants of the top two and bottom two rows.
  const float a00 = m(0, 0), a01 = m(0, 1), a02 = m(0, 2), a03 = m(0, 3);
  const float a10 = m(1, 0), a11 = m(1, 1), a12 = m(1, 2), a13 = m(1, 3);
  const float a20 = m(2, 0), a21 = m(2, 1), a22 = m(2, 2), a23 = m(2, 3);
  const float a30 = m(3, 0), a31 = m(3, 1), a32 = m(3, 2), a33 = m(3, 3);

  // Each s pairs with the c of the two columns it leaves out: s0 uses columns 0 and 1, c5 columns
  // 2 and 3.
  const float s0 = a00 * a11 - a10 * a01;
  const float s1 = a00 * a12 - a10 * a02;
  const float s2 = a00 * a13 - a10 * a03;
  const float s3 = a01 * a12 - a11 * a02;
  const float s4 = a01 * a13 - a11 * a03;
  const float s5 = a02 * a13 - a12 * a03;

  const float c5 = a22 * a33 - a32 * a23;
  const float c4 = a21 * a33 - a31 * a23;
  const float c3 = a21 * a32 - a31 * a22;
  const float c2 = a20 * a33 - a30 * a23;
  const float c1 = a20 * a32 - a30 * a22;
  const float c0 = a20 * a31 - a30 * a21;

  const float det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
  // Compared with exactly 0 rather than a tolerance, because small scales are still invertible: a
  // uniform scale of 0.01 has a determinant of only about 0.000001.
  if (det == 0.0f) return Matrix4x4{};
  const float k = 1.0f / det;

  // The cofactors are written transposed, so r.m(0, 1) belongs to element (1, 0). Result columns 0
  // and 1 use the c terms, columns 2 and 3 the s terms.
  Matrix4x4 r;
  r.m(0, 0) = (a11 * c5 - a12 * c4 + a13 * c3) * k;
  r.m(0, 1) = (-a01 * c5 + a02 * c4 - a03 * c3) * k;
  r.m(0, 2) = (a31 * s5 - a32 * s4 + a33 * s3) * k;
  r.m(0, 3) = (-a21 * s5 + a22 * s4 - a23 * s3) * k;

  r.m(1, 0) = (-a10 * c5 + a12 * c2 - a13 * c1) * k;
  r.m(1, 1) = (a00 * c5 - a02 * c2 + a03 * c1) * k;
  r.m(1, 2) = (-a30 * s5 + a32 * s2 - a33 * s1) * k;
  r.m(1, 3) = (a20 * s5 - a22 * s2 + a23 * s1) * k;

  r.m(2, 0) = (a10 * c4 - a11 * c2 + a13 * c0) * k;
  r.m(2, 1) = (-a00 * c4 + a01 * c2 - a03 * c0) * k;
  r.m(2, 2) = (a30 * s4 - a31 * s2 + a33 * s0) * k;
  r.m(2, 3) = (-a20 * s4 + a21 * s2 - a23 * s0) * k;

  r.m(3, 0) = (-a10 * c3 + a11 * c1 - a12 * c0) * k;
  r.m(3, 1) = (a00 * c3 - a01 * c1 + a02 * c0) * k;
  r.m(3, 2) = (-a30 * s3 + a31 * s1 - a32 * s0) * k;
  r.m(3, 3) = (a20 * s3 - a21 * s1 + a22 * s0) * k;
  return r;
}

}  // namespace engine
