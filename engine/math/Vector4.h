/*
 * Component-wise arithmetic on four floats, where w counts like the other three: no function
 * divides by it or leaves it out of a length. Length, normalizing, Distance and the == operator
 * all go through sqrMagnitude. Two notions of equality exist side by side, a tolerant one in the
 * operators and an exact one in Equals.
 */
#pragma once
// A 4-component vector: homogeneous points for the matrices, shader values.
#include <cassert>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  // Used both as the length that normalized must exceed before it divides and as the distance
  // below which == holds, so changing it shifts both.
  static constexpr float kEpsilon = 1e-5f;

  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

  // 0 is x ... 3 is w.
  constexpr float& operator[](int i) {
    // With NDEBUG defined this check is gone, and an index outside 0..3 reads x.
    assert(i >= 0 && i < 4);
    return i == 3 ? w : (i == 2 ? z : (i == 1 ? y : x));
  }
  constexpr float operator[](int i) const {
    assert(i >= 0 && i < 4);
    return i == 3 ? w : (i == 2 ? z : (i == 1 ? y : x));
  }

  constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  Vector4 normalized() const {
    const float mag = magnitude();
    // (3, 0, 4, 0) has length 5 and gives (0.6, 0, 0.8, 0). A length of 1e-5 or less, or NaN,
    // fails the test and gives the zero vector instead of a huge or undefined direction.
    if (mag > kEpsilon) return {x / mag, y / mag, z / mag, w / mag};
    return zero();
  }
  void Normalize() { *this = normalized(); }
  // Compares exactly, without tolerance: a NaN component makes a vector unequal even to itself,
  // while 0 and -0 match.
  constexpr bool Equals(const Vector4& o) const {
    return x == o.x && y == o.y && z == o.z && w == o.w;
  }

  constexpr Vector4& operator+=(const Vector4& o) { x += o.x; y += o.y; z += o.z; w += o.w; return *this; }
  constexpr Vector4& operator-=(const Vector4& o) { x -= o.x; y -= o.y; z -= o.z; w -= o.w; return *this; }
  constexpr Vector4& operator*=(float d) { x *= d; y *= d; z *= d; w *= d; return *this; }
  constexpr Vector4& operator/=(float d) { x /= d; y /= d; z /= d; w /= d; return *this; }

  static constexpr float Dot(const Vector4& a, const Vector4& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static float Distance(const Vector4& a, const Vector4& b) {
    return Vector4{a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}.magnitude();
  }
  // A t outside 0..1 extrapolates: from 2 to 6, t = 1.5 gives 8.
  static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
            a.w + (b.w - a.w) * t};
  }
  static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
  }
};

constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator-(const Vector4& a) { return {-a.x, -a.y, -a.z, -a.w}; }
constexpr Vector4 operator*(const Vector4& a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
constexpr Vector4 operator*(float d, const Vector4& a) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
constexpr Vector4 operator/(const Vector4& a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
// Equal when closer than kEpsilon, like the other vectors.
constexpr bool operator==(const Vector4& a, const Vector4& b) {
  // Comparing squares avoids std::sqrt and so keeps this constexpr. The relation is not
  // transitive: with x at 0, 0.8e-5 and 1.6e-5, neighbours are equal but the ends are not.
  return (a - b).sqrMagnitude() < Vector4::kEpsilon * Vector4::kEpsilon;
}
constexpr bool operator!=(const Vector4& a, const Vector4& b) { return !(a == b); }

}  // namespace engine
