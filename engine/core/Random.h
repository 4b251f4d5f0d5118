#pragma once
// Seeded pseudo-random numbers with our own algorithm (xorshift128 seeded by
// a 32-bit linear congruential expansion), so a seed gives the same sequence
// on every platform and standard library. Game code may lay things out from
// a seed it stores: the order and number of draws are then binding.
#include <cstdint>

namespace engine {

class RandomGenerator {
 public:
  explicit RandomGenerator(uint32_t seed = 0) { InitState(seed); }

  void InitState(uint32_t seed);
  uint32_t NextUInt();
  // [min, max): the upper end is excluded; answers min when max <= min.
  int Range(int min, int max);
  // [min, max]: both ends included.
  float Range(float min, float max);
  // [0, 1], both ends included.
  float value();

  struct State {
    uint32_t s0, s1, s2, s3;
  };
  State state() const { return {s0_, s1_, s2_, s3_}; }
  void setState(State s) { s0_ = s.s0; s1_ = s.s1; s2_ = s.s2; s3_ = s.s3; }

 private:
  uint32_t s0_, s1_, s2_, s3_;
};

// The one shared generator, for the game code that draws from a seed.
class Random {
 public:
  static void InitState(int seed) { shared().InitState(static_cast<uint32_t>(seed)); }
  static int Range(int min, int max) { return shared().Range(min, max); }
  static float Range(float min, float max) { return shared().Range(min, max); }
  static float value() { return shared().value(); }
  static RandomGenerator& shared();
};

}  // namespace engine
