/*
 * Checks the scalar math helpers against tables of hand-worked results. Many tests hold one row in
 * a local Case struct, run the helper on it in a loop, and use SCOPED_TRACE to print that row's
 * inputs when a check fails. The smoothing loops feed each result, and the velocity passed by
 * reference, into the next call, so frame order matters there.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>

namespace engine {
namespace {

TEST(Mathf, LerpClampsTAndLerpUnclampedExtrapolates) {
  struct Case {
    float a, b, t, lerp, unclamped;
  };
  const Case cases[] = {
      {0.0f, 10.0f, 0.5f, 5.0f, 5.0f},     {0.0f, 10.0f, -1.0f, 0.0f, -10.0f},
      {0.0f, 10.0f, 2.0f, 10.0f, 20.0f},   {10.0f, 0.0f, 0.25f, 7.5f, 7.5f},
      {-4.0f, 4.0f, 1.5f, 4.0f, 8.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " -> " << c.b << " at " << c.t);
    EXPECT_FLOAT_EQ(Mathf::Lerp(c.a, c.b, c.t), c.lerp);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(c.a, c.b, c.t), c.unclamped);
  }
}

// The result is (value - a) / (b - a) held to 0..1, so a reversed range works too: (2.5 - 10) / (0
// - 10) = 0.75. With a equal to b the divisor is zero, and the answer must be 0 whatever the
// value.
TEST(Mathf, InverseLerpClampsAndAnswersZeroForAnEmptyRange) {
  struct Case {
    float a, b, value, expected;
  };
  const Case cases[] = {
      {0.0f, 10.0f, 5.0f, 0.5f}, {0.0f, 10.0f, -5.0f, 0.0f}, {0.0f, 10.0f, 15.0f, 1.0f},
      {10.0f, 0.0f, 2.5f, 0.75f}, {3.0f, 3.0f, 3.0f, 0.0f},  {3.0f, 3.0f, 100.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << ".." << c.b << " value " << c.value);
    const float r = Mathf::InverseLerp(c.a, c.b, c.value);
    EXPECT_FALSE(std::isnan(r));
    EXPECT_FLOAT_EQ(r, c.expected);
  }
}

TEST(Mathf, RepeatPingPongAndDeltaAngleWrapNegativesToo) {
  struct Case {
    float t, length, repeat, pingPong;
  };
  // Repeat wraps into [0, length), so t equal to length gives 0. PingPong has a period of twice
  // the length: t 4 with length 3 has turned back by 1 and gives 2, and -1 mirrors around zero to
  // 1.
  const Case cases[] = {
      {0.0f, 3.0f, 0.0f, 0.0f},  {2.5f, 3.0f, 2.5f, 2.5f},  {3.0f, 3.0f, 0.0f, 3.0f},
      {4.0f, 3.0f, 1.0f, 2.0f},  {7.0f, 3.0f, 1.0f, 1.0f},  {-1.0f, 3.0f, 2.0f, 1.0f},
      {-4.0f, 3.0f, 2.0f, 2.0f}, {-0.5f, 1.0f, 0.5f, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "t " << c.t << " length " << c.length);
    EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.repeat);
    EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, c.length), c.pingPong);
  }

  struct AngleCase {
    float current, target, delta;
  };
  // DeltaAngle answers in (-180, 180], so a half turn comes out as +180 from either side. For 720
  // to -45 the raw difference is -765, and adding two full turns leaves -45.
  const AngleCase angles[] = {
      {0.0f, 90.0f, 90.0f},     {350.0f, 10.0f, 20.0f},   {10.0f, 350.0f, -20.0f},
      {-170.0f, 170.0f, -20.0f}, {0.0f, 180.0f, 180.0f},  {0.0f, -180.0f, 180.0f},
      {720.0f, -45.0f, -45.0f}, {45.0f, 45.0f, 0.0f},
  };
  for (const AngleCase& c : angles) {
    SCOPED_TRACE(testing::Message() << c.current << " -> " << c.target);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.current, c.target), c.delta);
  }
}

TEST(Mathf, AngleHelpersGoTheShortWayRoundThrough360) {
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(10.0f, 350.0f, 2.0f), -10.0f);  // t clamped
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f);

  float velocity = 0.0f;
  float angle = 350.0f;
  for (int i = 0; i < 200; ++i) {
    // The velocity must survive from call to call, or the spring would restart on each frame. The
    // result isn't wrapped, so the target of 10 is reached as 350 + 20 = 370.
    angle = Mathf::SmoothDampAngle(angle, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.02f);
    EXPECT_GE(angle, 350.0f);  // heads up through 360, never back down through 180
    EXPECT_LE(angle, 370.0f);
  }
  EXPECT_NEAR(angle, 370.0f, 1e-3f);
}

TEST(Mathf, MoveTowardsStepsByMaxDeltaAndNeverOvershoots) {
  struct Case {
    float current, target, maxDelta, expected;
  };
  const Case cases[] = {
      {0.0f, 10.0f, 3.0f, 3.0f},   {0.0f, 10.0f, 30.0f, 10.0f}, {10.0f, 0.0f, 3.0f, 7.0f},
      {-1.0f, -2.0f, 5.0f, -2.0f}, {5.0f, 5.0f, 1.0f, 5.0f},    {9.5f, 10.0f, 0.5f, 10.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.current << " -> " << c.target << " by " << c.maxDelta);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(c.current, c.target, c.maxDelta), c.expected);
  }
}

TEST(Mathf, SmoothDampConvergesWithoutOvershootFromEitherSide) {
  struct Case {
    float start, target, smoothTime, maxSpeed, velocity, dt;
  };
  const Case cases[] = {
      {0.0f, 10.0f, 0.3f, Mathf::Infinity, 0.0f, 0.02f},
      {10.0f, -5.0f, 0.1f, Mathf::Infinity, 0.0f, 0.02f},
      {0.0f, 100.0f, 0.5f, 20.0f, 0.0f, 0.02f},
      {0.0f, 1.0f, 0.0f, Mathf::Infinity, 0.0f, 0.02f},  // smooth time 0 held to a minimum
      // Already rushing at the target: the spring alone would fly past it.
      {0.0f, 1.0f, 0.3f, Mathf::Infinity, 50.0f, 0.02f},
      {5.0f, 0.0f, 0.2f, Mathf::Infinity, -80.0f, 0.1f},
      {0.0f, 2.0f, 0.1f, Mathf::Infinity, 10.0f, 0.5f},  // a long frame
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " -> " << c.target << " in " << c.smoothTime
                                    << " at speed " << c.velocity);
    const float dt = c.dt;
    float value = c.start;
    float velocity = c.velocity;
    // Multiplying by dir flips the falling cases, so one pair of inequalities serves both
    // directions: a value past the target gives a positive product either way.
    const float dir = c.target > c.start ? 1.0f : -1.0f;
    for (int frame = 0; frame < 1000; ++frame) {
      const float previous = value;
      value = Mathf::SmoothDamp(value, c.target, velocity, c.smoothTime, c.maxSpeed, dt);
      ASSERT_LE((value - c.target) * dir, 0.0f) << "overshot at frame " << frame;
      ASSERT_GE((value - previous) * dir, 0.0f) << "went backwards at frame " << frame;
      // A limit of 20 at dt 0.02 allows 0.4 per frame, plus a small factor for float rounding. The
      // distance of 100 then takes at least 250 of the 1000 frames.
      if (c.maxSpeed != Mathf::Infinity) {
        ASSERT_LE(std::fabs(value - previous), c.maxSpeed * dt * 1.0001f);
      }
    }
    EXPECT_NEAR(value, c.target, 1e-4f);
  }
}

TEST(Mathf, SmoothDampMatchesTheSpringFormulaForOneStep) {
  // omega = 2 / 0.5 = 4, x = 0.4, exp = 1 / (1 + x + 0.48x^2 + 0.235x^3).
  const double x = 0.4;
  const double e = 1.0 / (1.0 + x + 0.48 * x * x + 0.235 * x * x * x);
  const double change = -10.0;
  const double temp = (0.0 + 4.0 * change) * 0.1;
  float velocity = 0.0f;
  const float out = Mathf::SmoothDamp(0.0f, 10.0f, velocity, 0.5f, Mathf::Infinity, 0.1f);
  EXPECT_NEAR(out, 10.0 + (change + temp) * e, 1e-4);
  EXPECT_NEAR(velocity, (0.0 - 4.0 * temp) * e, 1e-4);
}

TEST(Mathf, SmoothDampWithAPausedFrameKeepsAFiniteVelocity) {
  // A frame of deltaTime 0 (time scale 0) while resting on the target must
  // not poison the spring with NaN.
  float velocity = 0.0f;
  const float out = Mathf::SmoothDamp(5.0f, 5.0f, velocity, 0.3f, Mathf::Infinity, 0.0f);
  EXPECT_FLOAT_EQ(out, 5.0f);
  EXPECT_FALSE(std::isnan(velocity));
  // Passing the same velocity on shows that the spring still runs: a NaN would carry into next,
  // and both comparisons below are false for NaN.
  const float next = Mathf::SmoothDamp(out, 8.0f, velocity, 0.3f, Mathf::Infinity, 0.02f);
  EXPECT_GT(next, 5.0f);
  EXPECT_LT(next, 8.0f);
}

TEST(Mathf, ApproximatelyUsesARelativeToleranceWithATinyFloor) {
  struct Case {
    float a, b;
    bool expected;
  };
  // The tolerance grows with the magnitude: a gap of 0.5 passes at a million, while 0.00001
  // already fails at 1. Against zero just the floor is left, which Mathf::Epsilon meets and 1e-30
  // doesn't.
  const Case cases[] = {
      {1.0f, 1.0f, true},
      {1.0f, 1.0f + 5e-7f, true},
      {1.0f, 1.00001f, false},
      {1000000.0f, 1000000.5f, true},
      {1000000.0f, 1000002.0f, false},
      {0.0f, 0.0f, true},
      {0.0f, Mathf::Epsilon, true},
      {0.0f, 1e-30f, false},
      {-1.0f, 1.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " ~ " << c.b);
    EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected);
    EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.expected);
  }
}

TEST(Mathf, RoundGoesHalfToEven) {
  struct Case {
    float f, round;
    int ceil, floor;
  };
  // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The last two rows catch rounding
  // done as floor(f + 0.5) in float, where 0.49999997 + 0.5 becomes 1 and 8388609 + 0.5 becomes
  // 8388610.
  const Case cases[] = {
      {0.5f, 0.0f, 1, 0},    {1.5f, 2.0f, 2, 1},     {2.5f, 2.0f, 3, 2},   {3.5f, 4.0f, 4, 3},
      {-0.5f, 0.0f, 0, -1},  {-1.5f, -2.0f, -1, -2}, {-2.5f, -2.0f, -2, -3},
      {2.4f, 2.0f, 3, 2},    {2.6f, 3.0f, 3, 2},     {-2.6f, -3.0f, -2, -3},
      {0.49999997f, 0.0f, 1, 0}, {8388609.0f, 8388609.0f, 8388609, 8388609},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.f);
    EXPECT_EQ(Mathf::Round(c.f), c.round);
    EXPECT_EQ(Mathf::RoundToInt(c.f), static_cast<int>(c.round));
    EXPECT_EQ(Mathf::CeilToInt(c.f), c.ceil);
    EXPECT_EQ(Mathf::FloorToInt(c.f), c.floor);
  }
  // Out of int range saturates rather than being undefined.
  EXPECT_EQ(Mathf::RoundToInt(1e20f), 2147483647);
  // Written as a subtraction because 2147483648 doesn't fit in a 32-bit int, so negating that
  // literal would give a wider type.
  EXPECT_EQ(Mathf::FloorToInt(-1e20f), -2147483647 - 1);
  EXPECT_EQ(Mathf::RoundToInt(std::nanf("")), 0);
}

TEST(Mathf, SignClampAndMinMax) {
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);

  EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
  EXPECT_EQ(Mathf::Clamp(-5, 0, 3), 0);
  EXPECT_FLOAT_EQ(Mathf::Clamp(0.5f, 0, 1), 0.5f);  // mixed arguments use the float one
  EXPECT_FLOAT_EQ(Mathf::Clamp(1.5f, 0.0f, 1.0f), 1.0f);
  EXPECT_FLOAT_EQ(Mathf::Clamp01(-0.1f), 0.0f);

  EXPECT_EQ(Mathf::Max(2, 7), 7);
  EXPECT_EQ(Mathf::Min(-2.5f, 1.0f), -2.5f);
  EXPECT_EQ(Mathf::Max({3.0f, -1.0f, 9.0f, 2.0f}), 9.0f);
  EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 9.0f, 2.0f}), -1.0f);
  EXPECT_EQ(Mathf::Max({}), 0.0f);
  EXPECT_EQ(Mathf::Abs(-4), 4);
  EXPECT_EQ(Mathf::Abs(-4.5f), 4.5f);
}

TEST(Mathf, PowersOfTwo) {
  struct Case {
    int value;
    bool isPower;
    int next, closest;
  };
  // 3 is 1 away from both 2 and 4, and the tie goes up; 139 is 11 above 128 but 117 below 256, so
  // it goes down. 1 << 30 is the largest power of two in a 32-bit int, and doubling it would
  // overflow.
  const Case cases[] = {
      {1, true, 1, 1},       {2, true, 2, 2},         {3, false, 4, 4},   {5, false, 8, 4},
      {7, false, 8, 8},      {139, false, 256, 128},  {256, true, 256, 256},
      {0, false, 0, 0},      {-8, false, 0, 0},       {1 << 30, true, 1 << 30, 1 << 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPower);
    EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next);
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.value), c.closest);
  }
}

TEST(Mathf, SmoothStepEasesBetweenTheEnds) {
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.0f), 0.0f);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
  // The eased factor is 3t^2 - 2t^3: at 0.25 that is 0.1875 - 0.03125 = 0.15625, times 10.
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 3.0f), 10.0f);
}

}  // namespace
}  // namespace engine

TEST(MathfPerlinNoise, StaysInZeroToOneIsSmoothAndHalfOnTheLattice) {
  float lo = 1.0f;
  float hi = 0.0f;
  for (int i = 0; i < 4000; ++i) {
    // x crosses zero, so both signs are sampled. Floats near 31000 are about 0.002 apart, so the
    // 0.001 step below is taken on x, which stays under 600 in size.
    const float x = -500.0f + static_cast<float>(i) * 0.2713f;
    const float y = 31000.0f - static_cast<float>(i) * 0.1931f;
    const float n = engine::Mathf::PerlinNoise(x, y);
    lo = std::min(lo, n);
    hi = std::max(hi, n);
    // Continuous: a small step moves the value a little.
    EXPECT_NEAR(engine::Mathf::PerlinNoise(x + 0.001f, y), n, 0.01f);
  }
  EXPECT_GE(lo, 0.0f);
  EXPECT_LE(hi, 1.0f);
  EXPECT_LT(lo, 0.3f);  // it does vary
  EXPECT_GT(hi, 0.7f);
  // Gradient noise is zero at whole-number coordinates, and the shift into 0..1 puts that at 0.5.
  EXPECT_FLOAT_EQ(engine::Mathf::PerlinNoise(3.0f, -7.0f), 0.5f);
}
