#include "engine/core/Random.h"

#include <chrono>

namespace engine {

void RandomGenerator::InitState(uint32_t seed) {
  // Expand the seed with the Mersenne-Twister initialisation multiplier so
  // nearby seeds give unrelated streams and no state word is zero.
  s0_ = seed;
  s1_ = s0_ * 1812433253u + 1u;
  s2_ = s1_ * 1812433253u + 1u;
  s3_ = s2_ * 1812433253u + 1u;
  if ((s0_ | s1_ | s2_ | s3_) == 0) s3_ = 1;
}

uint32_t RandomGenerator::NextUInt() {
  uint32_t t = s0_ ^ (s0_ << 11);
  s0_ = s1_;
  s1_ = s2_;
  s2_ = s3_;
  s3_ = s3_ ^ (s3_ >> 19) ^ t ^ (t >> 8);
  return s3_;
}

int RandomGenerator::Range(int min, int max) {
  if (max <= min) return min;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(NextUInt() % span));
}

float RandomGenerator::value() {
  // 23 random bits over 0x7FFFFF so that both 0 and 1 can come out.
  return static_cast<float>(NextUInt() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu);
}

float RandomGenerator::Range(float min, float max) {
  float t = value();
  if (t >= 1.0f) return max;  // keep the upper end reachable exactly
  return min + (max - min) * t;
}

RandomGenerator& Random::shared() {
  static RandomGenerator g(static_cast<uint32_t>(
      std::chrono::steady_clock::now().time_since_epoch().count()));
  return g;
}

}  // namespace engine
