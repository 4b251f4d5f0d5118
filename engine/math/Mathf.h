#pragma once
// Scalar helpers with the semantics game formulas are written against:
// angles in degrees where the name says Angle, Lerp clamps t, Sign(0) is 1,
// Round goes half to even. Everything works in float so results match on
// every platform built with -ffp-contract=off.
#include <cmath>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace engine {

struct Mathf {
  static constexpr float PI = 3.14159265358979323846f;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
  // The smallest positive float (a denormal), not machine epsilon.
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
  static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
  static constexpr float Rad2Deg = 1.0f / Deg2Rad;

  static float Sin(float f) { return std::sin(f); }
  static float Cos(float f) { return std::cos(f); }
  static float Tan(float f) { return std::tan(f); }
  static float Asin(float f) { return std::asin(f); }
  static float Acos(float f) { return std::acos(f); }
  static float Atan(float f) { return std::atan(f); }
  static float Atan2(float y, float x) { return std::atan2(y, x); }
  static float Sqrt(float f) { return std::sqrt(f); }
  static float Pow(float f, float p) { return std::pow(f, p); }
  static float Exp(float f) { return std::exp(f); }
  static float Log(float f) { return std::log(f); }
  static float Log(float f, float base) { return std::log(f) / std::log(base); }
  static float Log10(float f) { return std::log10(f); }
  static float Ceil(float f) { return std::ceil(f); }
  static float Floor(float f) { return std::floor(f); }

  static constexpr float Abs(float f) { return f < 0.0f ? -f : f; }
  // The int overloads are templates held to exactly int, so that mixed calls
  // such as Clamp(speed, 0, 1) pick the float overload instead of being
  // ambiguous.
  template <std::same_as<int> T>
  static constexpr int Abs(T value) {
    return value < 0 ? -value : value;
  }

  static constexpr float Min(float a, float b) { return a < b ? a : b; }
  static constexpr float Max(float a, float b) { return a > b ? a : b; }
  template <std::same_as<int> T>
  static constexpr int Min(T a, T b) {
    return a < b ? a : b;
  }
  template <std::same_as<int> T>
  static constexpr int Max(T a, T b) {
    return a > b ? a : b;
  }
  // An empty list answers 0.
  static constexpr float Min(std::initializer_list<float> values) {
    if (values.size() == 0) return 0.0f;
    float m = *values.begin();
    for (float v : values) m = v < m ? v : m;
    return m;
  }
  static constexpr float Max(std::initializer_list<float> values) {
    if (values.size() == 0) return 0.0f;
    float m = *values.begin();
    for (float v : values) m = v > m ? v : m;
    return m;
  }

  // Half-way cases go to the even neighbour: Round(2.5) == 2, Round(3.5) == 4.
  static float Round(float f) {
    if (!std::isfinite(f)) return f;
    const float lower = std::floor(f);
    const float frac = f - lower;  // exact for every finite float
    if (frac < 0.5f) return lower;
    if (frac > 0.5f) return lower + 1.0f;
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
  }
  static int CeilToInt(float f) { return ToInt(std::ceil(f)); }
  static int FloorToInt(float f) { return ToInt(std::floor(f)); }
  static int RoundToInt(float f) { return ToInt(Round(f)); }

  static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

  static constexpr float Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
  }
  template <std::same_as<int> T>
  static constexpr int Clamp(T value, T min, T max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
  }
  static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

  static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
  static constexpr float InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
  }
  // Lerp along the shorter way round the circle, in degrees.
  static float LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
  }

  // t wrapped into [0, length], also for negative t.
  static float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
  }
  static float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
  }
  // Shortest signed difference target - current, in (-180, 180].
  static float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
  }

  static constexpr float MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
  }
  static float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
  }

  static constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
  }

  // Critically damped spring towards target that never overshoots it.
  // currentVelocity carries the spring's state between frames.
  static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                          float maxSpeed, float deltaTime);
  static float SmoothDampAngle(float current, float target, float& currentVelocity,
                               float smoothTime, float maxSpeed, float deltaTime);

  // Two-dimensional gradient noise in [0, 1], smooth in x and y and the
  // same on every platform; 0.5 at every whole-number point.
  static float PerlinNoise(float x, float y);

  static bool Approximately(float a, float b) {
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
  }

  // 0 and negative numbers are not powers of two.
  static constexpr bool IsPowerOfTwo(int value) {
    return value > 0 && (value & (value - 1)) == 0;
  }
  // Smallest power of two >= value; 0 for value <= 0. Values above 2^30 have
  // no int answer.
  static constexpr int NextPowerOfTwo(int value) {
    if (value <= 0) return 0;
    uint32_t v = static_cast<uint32_t>(value) - 1u;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<int>(v + 1u);
  }
  // Nearer of the powers of two around value; a tie goes to the larger one.
  static constexpr int ClosestPowerOfTwo(int value) {
    const int64_t next = NextPowerOfTwo(value);
    const int64_t prev = next >> 1;
    if (int64_t{value} - prev < next - int64_t{value}) return static_cast<int>(prev);
    return static_cast<int>(next);
  }

 private:
  // Saturating float -> int: a bare cast of NaN or an out-of-range value is
  // undefined behaviour.
  static int ToInt(float f) {
    if (std::isnan(f)) return 0;
    if (f >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (f <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(f);
  }
};

}  // namespace engine
