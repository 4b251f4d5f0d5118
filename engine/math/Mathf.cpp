#include "engine/math/Mathf.h"

#include <cmath>
#include <cstdint>

namespace engine {

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
  // Critically damped spring; exp(-x) approximated by a cubic so that the
  // result is the same on every platform.
  smoothTime = Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

  float change = current - target;
  const float originalTo = target;
  const float maxChange = maxSpeed * smoothTime;
  change = Clamp(change, -maxChange, maxChange);
  target = current - change;

  const float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;

  // Never pass the target. Landing on it stops the spring; the velocity is
  // set to 0 directly because dividing by deltaTime would give NaN for a
  // paused frame (deltaTime 0) at rest on the target.
  if ((originalTo - current > 0.0f) == (output > originalTo)) {
    output = originalTo;
    currentVelocity = 0.0f;
  }
  return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity,
                             float smoothTime, float maxSpeed, float deltaTime) {
  target = current + DeltaAngle(current, target);
  return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

namespace {

// A fixed shuffle of 0..255, repeated, so a lattice corner's gradient
// depends only on its coordinates.
struct PerlinTable {
  uint8_t p[512];
  PerlinTable() {
    uint8_t base[256];
    for (int i = 0; i < 256; ++i) base[i] = static_cast<uint8_t>(i);
    uint32_t state = 0x9E3779B9u;
    for (int i = 255; i > 0; --i) {
      state = state * 1664525u + 1013904223u;
      const int j = static_cast<int>((state >> 8) % static_cast<uint32_t>(i + 1));
      const uint8_t t = base[i];
      base[i] = base[j];
      base[j] = t;
    }
    for (int i = 0; i < 512; ++i) p[i] = base[i & 255];
  }
};

float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// Dot product of one of eight gradients with (x, y).
float Gradient(uint8_t hash, float x, float y) {
  switch (hash & 7) {
    case 0: return x + y;
    case 1: return -x + y;
    case 2: return x - y;
    case 3: return -x - y;
    case 4: return x;
    case 5: return -x;
    case 6: return y;
    default: return -y;
  }
}

}  // namespace

float Mathf::PerlinNoise(float x, float y) {
  static const PerlinTable table;
  const float fx = std::floor(x);
  const float fy = std::floor(y);
  const int xi = static_cast<int>(static_cast<long long>(fx) & 255);
  const int yi = static_cast<int>(static_cast<long long>(fy) & 255);
  const float dx = x - fx;
  const float dy = y - fy;
  const uint8_t* p = table.p;
  const float u = Fade(dx);
  const float v = Fade(dy);
  const float a = LerpUnclamped(Gradient(p[p[xi] + yi], dx, dy), Gradient(p[p[xi + 1] + yi], dx - 1.0f, dy), u);
  const float b = LerpUnclamped(Gradient(p[p[xi] + yi + 1], dx, dy - 1.0f),
                                Gradient(p[p[xi + 1] + yi + 1], dx - 1.0f, dy - 1.0f), u);
  // Two-dimensional noise of these gradients lies within [-1, 1].
  return Clamp01((LerpUnclamped(a, b, v) + 1.0f) * 0.5f);
}

}  // namespace engine
