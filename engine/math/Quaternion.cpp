#include "engine/math/Quaternion.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

Quaternion Negated(const Quaternion& q) { return {-q.x, -q.y, -q.z, -q.w}; }

// Unit quaternion of the rotation whose columns are the images of right, up
// and forward. Picks the largest of w, x, y, z to divide by, for precision.
Quaternion FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward) {
  const float m00 = right.x, m01 = up.x, m02 = forward.x;
  const float m10 = right.y, m11 = up.y, m12 = forward.y;
  const float m20 = right.z, m21 = up.z, m22 = forward.z;
  const float trace = m00 + m11 + m22;
  Quaternion q;
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;  // 4w
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;  // 4x
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;  // 4y
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;  // 4z
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return Quaternion::Normalize(q);
}

// Degrees into [0, 360); the +0 turns a -0 into 0.
float WrapDegrees(float degrees) {
  float r = std::fmod(degrees, 360.0f);
  if (r < 0.0f) r += 360.0f;
  if (r >= 360.0f) r = 0.0f;
  return r + 0.0f;
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
  const float hx = x * Mathf::Deg2Rad * 0.5f;
  const float hy = y * Mathf::Deg2Rad * 0.5f;
  const float hz = z * Mathf::Deg2Rad * 0.5f;
  const Quaternion qx{std::sin(hx), 0.0f, 0.0f, std::cos(hx)};
  const Quaternion qy{0.0f, std::sin(hy), 0.0f, std::cos(hy)};
  const Quaternion qz{0.0f, 0.0f, std::sin(hz), std::cos(hz)};
  return qy * qx * qz;
}

Vector3 Quaternion::eulerAngles() const {
  const Quaternion q = Normalize(*this);
  // Entries of the rotation matrix R = Ry * Rx * Rz that the angles are read
  // from: R[1][2] = -sin(x), and R[1][0], R[1][1] hold cos(x) times sin(z)
  // and cos(z).
  const float r10 = 2.0f * (q.x * q.y + q.w * q.z);
  const float r11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
  const float r12 = 2.0f * (q.y * q.z - q.w * q.x);

  // atan2 keeps pitch accurate near straight up or down, where asin is not.
  const float cosX = std::sqrt(r10 * r10 + r11 * r11);
  const float pitch = std::atan2(-r12, cosX);
  float yaw;
  if (cosX > 1e-6f) {
    const float r02 = 2.0f * (q.x * q.z + q.w * q.y);
    const float r22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    yaw = std::atan2(r02, r22);
  } else {
    // Gimbal lock: heading and roll turn about the same axis. Give it all to
    // heading, read from the first column of R as if roll were 0.
    const float r00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    const float r20 = 2.0f * (q.x * q.z - q.w * q.y);
    yaw = std::atan2(-r20, r00);
  }
  // Roll is what remains once heading and pitch are undone. Reading it from
  // R instead would let rounding near the lock pull it apart from yaw by
  // whole degrees.
  const float hx = pitch * 0.5f;
  const float hy = yaw * 0.5f;
  const Quaternion undo = Quaternion{-std::sin(hx), 0.0f, 0.0f, std::cos(hx)} *
                          Quaternion{0.0f, -std::sin(hy), 0.0f, std::cos(hy)};
  const Quaternion rest = undo * q;
  const float roll = 2.0f * std::atan2(rest.z, rest.w);
  return {WrapDegrees(pitch * Mathf::Rad2Deg), WrapDegrees(yaw * Mathf::Rad2Deg),
          WrapDegrees(roll * Mathf::Rad2Deg)};
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
  const float mag = axis.magnitude();
  if (mag < Vector3::kEpsilon) return identity();
  const float half = angle * Mathf::Deg2Rad * 0.5f;
  const float s = std::sin(half) / mag;
  return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
  const Quaternion q = Normalize(*this);
  const float s = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
  // atan2 rather than acos(w): acos is imprecise for small angles.
  angle = 2.0f * std::atan2(s, q.w) * Mathf::Rad2Deg;
  if (s < 1e-7f) {
    angle = 0.0f;
    axis = Vector3::right();
  } else {
    axis = {q.x / s, q.y / s, q.z / s};
  }
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
  const Vector3 f = forward.normalized();
  if (f.sqrMagnitude() == 0.0f) return identity();
  const Vector3 r = Vector3::Cross(upwards, f);
  const float rMag = r.magnitude();
  if (rMag < 1e-6f) return FromToRotation(Vector3::forward(), f);
  const Vector3 right = r / rMag;
  const Vector3 up = Vector3::Cross(f, right);
  return FromBasis(right, up, f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
  const Vector3 f = from.normalized();
  const Vector3 t = to.normalized();
  if (f.sqrMagnitude() == 0.0f || t.sqrMagnitude() == 0.0f) return identity();
  const Vector3 c = Vector3::Cross(f, t);
  const float sinAngle = c.magnitude();
  const float cosAngle = Vector3::Dot(f, t);
  if (sinAngle < 1e-6f) {
    if (cosAngle > 0.0f) return identity();
    // Opposite directions: half a turn about any axis square to `from`.
    Vector3 axis = Vector3::Cross(Vector3::right(), f);
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), f);
    return AngleAxis(180.0f, axis);
  }
  const float half = 0.5f * std::atan2(sinAngle, cosAngle);
  const float s = std::sin(half) / sinAngle;
  return {c.x * s, c.y * s, c.z * s, std::cos(half)};
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
  const float sqrNorm = Dot(q, q);
  if (sqrNorm == 0.0f) return identity();
  return {-q.x / sqrNorm, -q.y / sqrNorm, -q.z / sqrNorm, q.w / sqrNorm};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  const float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
  if (dot > 1.0f - kEpsilon) return 0.0f;
  return std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  float cosOmega = Dot(a, b);
  Quaternion end = b;
  if (cosOmega < 0.0f) {
    cosOmega = -cosOmega;
    end = Negated(b);
  }
  float s0;
  float s1;
  if (cosOmega < 0.9999f) {
    const float omega = std::acos(cosOmega);
    const float sinOmega = std::sin(omega);
    s0 = std::sin((1.0f - t) * omega) / sinOmega;
    s1 = std::sin(t * omega) / sinOmega;
  } else {
    // Nearly the same rotation: the arc is a line and sin(omega) would be ~0.
    s0 = 1.0f - t;
    s1 = t;
  }
  return Normalize({a.x * s0 + end.x * s1, a.y * s0 + end.y * s1, a.z * s0 + end.z * s1,
                    a.w * s0 + end.w * s1});
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
  t = Mathf::Clamp01(t);
  const Quaternion end = Dot(a, b) < 0.0f ? Negated(b) : b;
  const float s0 = 1.0f - t;
  return Normalize({a.x * s0 + end.x * t, a.y * s0 + end.y * t, a.z * s0 + end.z * t,
                    a.w * s0 + end.w * t});
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to,
                                     float maxDegreesDelta) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
  const float mag = std::sqrt(Dot(q, q));
  if (mag < Vector3::kEpsilon) return identity();
  return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

}  // namespace engine
