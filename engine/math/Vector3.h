#pragma once
// A 3D vector in the world's left-handed frame: x right, y up, z forward.
#include <cassert>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  // Below this length a vector has no direction; also the distance under
  // which == calls two vectors equal.
  static constexpr float kEpsilon = 1e-5f;
  // Below this product of squared lengths an angle is undefined.
  static constexpr float kEpsilonNormalSqrt = 1e-15f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

  static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
  static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }
  static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
  static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }

  // 0 is x, 1 is y, 2 is z.
  constexpr float& operator[](int i) {
    assert(i >= 0 && i < 3);
    return i == 2 ? z : (i == 1 ? y : x);
  }
  constexpr float operator[](int i) const {
    assert(i >= 0 && i < 3);
    return i == 2 ? z : (i == 1 ? y : x);
  }

  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  // Unit vector in the same direction, or zero when too short to have one.
  Vector3 normalized() const {
    const float mag = magnitude();
    if (mag > kEpsilon) return {x / mag, y / mag, z / mag};
    return zero();
  }
  void Normalize() { *this = normalized(); }

  // Exact comparison; == is the tolerant one.
  constexpr bool Equals(const Vector3& o) const { return x == o.x && y == o.y && z == o.z; }

  constexpr Vector3& operator+=(const Vector3& o) { x += o.x; y += o.y; z += o.z; return *this; }
  constexpr Vector3& operator-=(const Vector3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr Vector3& operator*=(float d) { x *= d; y *= d; z *= d; return *this; }
  constexpr Vector3& operator/=(float d) { x /= d; y /= d; z /= d; return *this; }

  static constexpr float Dot(const Vector3& a, const Vector3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
  }
  // With the left-handed frame, Cross(right, up) == forward.
  static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(const Vector3& a, const Vector3& b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
  }
  static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  // Turns a's direction towards b's through the angle between them by t
  // (clamped to [0, 1]) while the length goes linearly from |a| to |b|.
  // Opposite directions turn about an axis square to a; a zero vector lerps.
  static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
  static Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);
  // Moves at most maxDistanceDelta towards target, never past it.
  static Vector3 MoveTowards(const Vector3& current, const Vector3& target,
                             float maxDistanceDelta) {
    const float dx = target.x - current.x;
    const float dy = target.y - current.y;
    const float dz = target.z - current.z;
    const float sqDist = dx * dx + dy * dy + dz * dz;
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta))
      return target;
    const float dist = std::sqrt(sqDist);
    return {current.x + dx / dist * maxDistanceDelta, current.y + dy / dist * maxDistanceDelta,
            current.z + dz / dist * maxDistanceDelta};
  }
  // Unsigned angle in degrees, [0, 180]; 0 when either vector is zero.
  static float Angle(const Vector3& from, const Vector3& to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
  }
  // Angle from `from` to `to`, signed by the side of `axis` their cross lies on.
  static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
  }
  static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
  }
  static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
  }
  static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
  }
  static Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    const float sqr = v.sqrMagnitude();
    if (sqr > maxLength * maxLength) {
      const float mag = std::sqrt(sqr);
      return {v.x / mag * maxLength, v.y / mag * maxLength, v.z / mag * maxLength};
    }
    return v;
  }
  // inDirection mirrored about the plane whose normal is inNormal (unit length).
  static constexpr Vector3 Reflect(const Vector3& inDirection, const Vector3& inNormal) {
    const float factor = -2.0f * Dot(inNormal, inDirection);
    return {factor * inNormal.x + inDirection.x, factor * inNormal.y + inDirection.y,
            factor * inNormal.z + inDirection.z};
  }
  // The part of `vector` along onNormal; zero when onNormal is zero.
  static constexpr Vector3 Project(const Vector3& vector, const Vector3& onNormal) {
    const float sqrMag = Dot(onNormal, onNormal);
    if (sqrMag < Mathf::Epsilon) return zero();
    const float d = Dot(vector, onNormal) / sqrMag;
    return {onNormal.x * d, onNormal.y * d, onNormal.z * d};
  }
  // `vector` with its part along planeNormal removed.
  static constexpr Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal) {
    const float sqrMag = Dot(planeNormal, planeNormal);
    if (sqrMag < Mathf::Epsilon) return vector;
    const float d = Dot(vector, planeNormal) / sqrMag;
    return {vector.x - planeNormal.x * d, vector.y - planeNormal.y * d,
            vector.z - planeNormal.z * d};
  }
  // Spring of Mathf::SmoothDamp in 3D: the speed limit applies to the whole
  // vector and the overshoot test is made along the direction of travel.
  static Vector3 SmoothDamp(const Vector3& current, Vector3 target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float k = omega * deltaTime;
    const float exp = 1.0f / (1.0f + k + 0.48f * k * k + 0.235f * k * k * k);

    Vector3 change{current.x - target.x, current.y - target.y, current.z - target.z};
    const Vector3 originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    const float sqrMag = change.sqrMagnitude();
    if (sqrMag > maxChange * maxChange) {
      const float mag = std::sqrt(sqrMag);
      change = {change.x / mag * maxChange, change.y / mag * maxChange, change.z / mag * maxChange};
    }
    target = {current.x - change.x, current.y - change.y, current.z - change.z};

    const Vector3 temp{(currentVelocity.x + omega * change.x) * deltaTime,
                       (currentVelocity.y + omega * change.y) * deltaTime,
                       (currentVelocity.z + omega * change.z) * deltaTime};
    currentVelocity = {(currentVelocity.x - omega * temp.x) * exp,
                       (currentVelocity.y - omega * temp.y) * exp,
                       (currentVelocity.z - omega * temp.z) * exp};
    Vector3 output{target.x + (change.x + temp.x) * exp, target.y + (change.y + temp.y) * exp,
                   target.z + (change.z + temp.z) * exp};

    const Vector3 toTarget{originalTo.x - current.x, originalTo.y - current.y,
                           originalTo.z - current.z};
    const Vector3 past{output.x - originalTo.x, output.y - originalTo.y, output.z - originalTo.z};
    if (Dot(toTarget, past) > 0.0f) {
      output = originalTo;
      currentVelocity = zero();
    }
    return output;
  }
};

constexpr Vector3 operator+(const Vector3& a, const Vector3& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3 operator-(const Vector3& a, const Vector3& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3 operator-(const Vector3& a) { return {-a.x, -a.y, -a.z}; }
constexpr Vector3 operator*(const Vector3& a, float d) { return {a.x * d, a.y * d, a.z * d}; }
constexpr Vector3 operator*(float d, const Vector3& a) { return {a.x * d, a.y * d, a.z * d}; }
constexpr Vector3 operator/(const Vector3& a, float d) { return {a.x / d, a.y / d, a.z / d}; }
// Equal when closer than kEpsilon, so results of different float paths match.
constexpr bool operator==(const Vector3& a, const Vector3& b) {
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  const float dz = a.z - b.z;
  return dx * dx + dy * dy + dz * dz < Vector3::kEpsilon * Vector3::kEpsilon;
}
constexpr bool operator!=(const Vector3& a, const Vector3& b) { return !(a == b); }

// Conversions between the 2D and 3D vectors: z is dropped or set to 0.
constexpr Vector2 ToVector2(const Vector3& v) { return {v.x, v.y}; }
constexpr Vector3 ToVector3(const Vector2& v) { return {v.x, v.y, 0.0f}; }

inline Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
  const float la = a.magnitude();
  const float lb = b.magnitude();
  if (la < kEpsilon || lb < kEpsilon) return LerpUnclamped(a, b, t);
  const Vector3 da = a / la;
  const Vector3 db = b / lb;
  const float dot = Mathf::Clamp(Dot(da, db), -1.0f, 1.0f);
  const float length = la + (lb - la) * t;
  // The unit direction square to da in the plane of the two.
  Vector3 across = db - da * dot;
  if (across.sqrMagnitude() < 1e-12f) {
    if (dot > 0.0f) return da * length;
    across = Cross(da, Vector3::right());
    if (across.sqrMagnitude() < 1e-6f) across = Cross(da, Vector3::up());
  }
  across = across.normalized();
  const float angle = std::acos(dot) * t;
  return (da * std::cos(angle) + across * std::sin(angle)) * length;
}
inline Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

}  // namespace engine
