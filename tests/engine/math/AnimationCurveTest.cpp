#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

struct Sample {
  float t, expected;
};

void ExpectSamples(const AnimationCurve& curve, std::initializer_list<Sample> samples) {
  for (const Sample& s : samples) EXPECT_NEAR(curve.Evaluate(s.t), s.expected, 1e-5f) << "t " << s.t;
}

TEST(AnimationCurve, LinearIsStraightAndClampsOutsideItsKeys) {
  const AnimationCurve line = AnimationCurve::Linear(1.0f, 10.0f, 3.0f, 20.0f);
  ASSERT_EQ(line.length(), 2);
  EXPECT_FLOAT_EQ(line.keys()[0].outTangent, 5.0f);
  EXPECT_FLOAT_EQ(line.keys()[1].inTangent, 5.0f);
  ExpectSamples(line, {{1.0f, 10.0f},
                       {1.5f, 12.5f},
                       {2.0f, 15.0f},
                       {2.9f, 19.5f},
                       {3.0f, 20.0f},
                       {-100.0f, 10.0f},  // before the first key
                       {0.999f, 10.0f},
                       {3.001f, 20.0f},  // after the last key
                       {1e9f, 20.0f}});
  EXPECT_FLOAT_EQ(line.lastKeyTime(), 3.0f);

  // Given back to front it is the same line.
  ExpectSamples(AnimationCurve::Linear(3.0f, 20.0f, 1.0f, 10.0f), {{1.5f, 12.5f}, {2.5f, 17.5f}});
}

TEST(AnimationCurve, HermiteUsesTangentsScaledBySegmentDuration) {
  // Over [0, 2] from 0 to 1 with out tangent 1 and in tangent 0:
  // m0 = 1 * 2 = 2, m1 = 0; at s = 0.5: h00*0 + h10*2 + h01*1 + h11*0
  // = 0.125*2 + 0.5 = 0.75.
  const AnimationCurve curve{Keyframe{0.0f, 0.0f, 0.0f, 1.0f}, Keyframe{2.0f, 1.0f, 0.0f, 0.0f}};
  ExpectSamples(curve, {{0.0f, 0.0f}, {1.0f, 0.75f}, {2.0f, 1.0f}});
  // s = 0.25: h10 = 0.140625, h01 = 0.15625 -> 0.4375.
  ExpectSamples(curve, {{0.5f, 0.4375f}});

  // Zero tangents ease: symmetric S shape through the midpoint.
  const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 4.0f, 8.0f);
  ExpectSamples(ease, {{2.0f, 4.0f}, {1.0f, 1.25f}, {3.0f, 6.75f}});
}

TEST(AnimationCurve, SingleAndEmptyCurves) {
  const AnimationCurve empty;
  EXPECT_EQ(empty.length(), 0);
  EXPECT_EQ(empty.Evaluate(0.5f), 0.0f);
  EXPECT_EQ(empty.lastKeyTime(), 0.0f);

  const AnimationCurve single{Keyframe{2.0f, 7.0f, 3.0f, 3.0f}};
  ExpectSamples(single, {{-1.0f, 7.0f}, {2.0f, 7.0f}, {50.0f, 7.0f}});
  EXPECT_EQ(single.lastKeyTime(), 2.0f);

  // A zero-length Linear is one key, not a division by zero.
  const AnimationCurve point = AnimationCurve::Linear(1.0f, 4.0f, 1.0f, 9.0f);
  EXPECT_EQ(point.length(), 1);
  ExpectSamples(point, {{0.0f, 4.0f}, {1.0f, 4.0f}, {2.0f, 4.0f}});

  ExpectSamples(AnimationCurve::Constant(0.0f, 5.0f, 2.5f), {{-1.0f, 2.5f}, {3.0f, 2.5f}});
}

TEST(AnimationCurve, KeysStaySortedThroughEdits) {
  AnimationCurve curve{Keyframe{2.0f, 20.0f}, Keyframe{0.0f, 0.0f}};
  EXPECT_EQ(curve.keys()[0].time, 0.0f);

  EXPECT_EQ(curve.AddKey(1.0f, 10.0f), 1);
  EXPECT_EQ(curve.AddKey(Keyframe{3.0f, 30.0f}), 3);
  EXPECT_EQ(curve.AddKey(-1.0f, -10.0f), 0);
  EXPECT_EQ(curve.AddKey(1.0f, 99.0f), -1);  // a key already sits there
  EXPECT_EQ(curve.length(), 5);
  EXPECT_EQ(curve.keys()[2].value, 10.0f);
  EXPECT_EQ(curve.lastKeyTime(), 3.0f);

  // Moving the key at 1 to 2.5 reorders it.
  EXPECT_EQ(curve.MoveKey(2, Keyframe{2.5f, 25.0f}), 3);
  EXPECT_EQ(curve.keys()[2].time, 2.0f);
  EXPECT_EQ(curve.keys()[3].value, 25.0f);
  // Moving onto another key's time keeps the old time.
  EXPECT_EQ(curve.MoveKey(3, Keyframe{3.0f, 26.0f}), 3);
  EXPECT_EQ(curve.keys()[3].time, 2.5f);
  EXPECT_EQ(curve.keys()[3].value, 26.0f);
  EXPECT_EQ(curve.MoveKey(9, Keyframe{1.0f, 1.0f}), -1);

  curve.RemoveKey(0);
  curve.RemoveKey(-1);  // ignored
  curve.RemoveKey(17);  // ignored
  EXPECT_EQ(curve.length(), 4);
  EXPECT_EQ(curve.keys()[0].time, 0.0f);
  for (size_t i = 1; i < curve.keys().size(); ++i) {
    EXPECT_LT(curve.keys()[i - 1].time, curve.keys()[i].time);
  }
}

TEST(AnimationCurve, OddInputsStaySafe) {
  const float inf = std::numeric_limits<float>::infinity();
  // An infinite tangent steps: the segment holds its first value.
  const AnimationCurve step{Keyframe{0.0f, 1.0f, 0.0f, inf}, Keyframe{1.0f, 5.0f}};
  ExpectSamples(step, {{0.0f, 1.0f}, {0.5f, 1.0f}, {0.99f, 1.0f}, {1.0f, 5.0f}});

  // Keys sharing a time never form a zero-length segment.
  const AnimationCurve jump{Keyframe{0.0f, 0.0f}, Keyframe{1.0f, 1.0f}, Keyframe{1.0f, 3.0f},
                            Keyframe{2.0f, 3.0f}};
  for (float t = -0.5f; t <= 2.5f; t += 0.125f) EXPECT_TRUE(std::isfinite(jump.Evaluate(t))) << t;

  // NaN time reads the first key instead of walking off the end.
  EXPECT_EQ(step.Evaluate(std::nanf("")), 1.0f);
}

}  // namespace
}  // namespace engine
