#pragma once
// Rotations as unit quaternions. Angles in the API are degrees; the frame is
// left-handed (x right, y up, z forward), so a positive turn about an axis is
// clockwise when looking along that axis: 90 degrees about up turns forward
// into right.
#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
  // Default-constructed is the identity (not the zero quaternion, which
  // would collapse every vector it rotates).
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  // Two rotations whose dot product is above 1 - kEpsilon are the same.
  static constexpr float kEpsilon = 1e-6f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

  // Rotation by z degrees about forward, then x about right, then y about up
  // (q = qY * qX * qZ): roll, then pitch, then heading.
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
  // The Euler angles that give this rotation, each in [0, 360). At straight
  // up or down (pitch 90 or 270) roll is reported as 0 and heading takes it.
  Vector3 eulerAngles() const;

  // `angle` degrees about `axis` (any length; a zero axis gives identity).
  static Quaternion AngleAxis(float angle, const Vector3& axis);
  // angle in [0, 360] and a unit axis; identity answers 0 about right.
  void ToAngleAxis(float& angle, Vector3& axis) const;
  // Rotation whose forward is `forward` and whose up is as close to
  // `upwards` as it can be. A zero forward gives identity; an up parallel to
  // forward gives the shortest turn from world forward.
  static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::up());
  // Shortest rotation turning direction `from` onto direction `to`.
  static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

  static Quaternion Inverse(const Quaternion& q);
  static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // Angle in degrees between two rotations, [0, 180]; rotations closer than
  // the == tolerance answer 0.
  static float Angle(const Quaternion& a, const Quaternion& b);

  // Spherical interpolation along the shorter arc; Slerp clamps t to [0, 1].
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  // Normalised linear interpolation along the shorter arc, t clamped.
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
  // Turns `from` towards `to` by at most maxDegreesDelta, never past it.
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to,
                                  float maxDegreesDelta);

  // Unit length; a (near) zero quaternion becomes identity.
  static Quaternion Normalize(const Quaternion& q);
  void Normalize() { *this = Normalize(*this); }
  Quaternion normalized() const { return Normalize(*this); }
};

// Applies rhs first, then lhs.
constexpr Quaternion operator*(const Quaternion& lhs, const Quaternion& rhs) {
  return {lhs.w * rhs.x + lhs.x * rhs.w + lhs.y * rhs.z - lhs.z * rhs.y,
          lhs.w * rhs.y + lhs.y * rhs.w + lhs.z * rhs.x - lhs.x * rhs.z,
          lhs.w * rhs.z + lhs.z * rhs.w + lhs.x * rhs.y - lhs.y * rhs.x,
          lhs.w * rhs.w - lhs.x * rhs.x - lhs.y * rhs.y - lhs.z * rhs.z};
}

// The vector rotated by a unit quaternion.
constexpr Vector3 operator*(const Quaternion& q, const Vector3& v) {
  const float x2 = q.x * 2.0f;
  const float y2 = q.y * 2.0f;
  const float z2 = q.z * 2.0f;
  const float xx = q.x * x2;
  const float yy = q.y * y2;
  const float zz = q.z * z2;
  const float xy = q.x * y2;
  const float xz = q.x * z2;
  const float yz = q.y * z2;
  const float wx = q.w * x2;
  const float wy = q.w * y2;
  const float wz = q.w * z2;
  return {(1.0f - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
          (xy + wz) * v.x + (1.0f - (xx + zz)) * v.y + (yz - wx) * v.z,
          (xz - wy) * v.x + (yz + wx) * v.y + (1.0f - (xx + yy)) * v.z};
}

// Tolerant, like the vectors. q and -q are the same rotation but their dot
// is -1, so they do not compare equal; use Angle for that.
constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
  return Quaternion::Dot(a, b) > 1.0f - Quaternion::kEpsilon;
}
constexpr bool operator!=(const Quaternion& a, const Quaternion& b) { return !(a == b); }

}  // namespace engine
