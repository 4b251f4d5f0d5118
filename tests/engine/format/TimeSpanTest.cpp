/*
 * Checks a time span held as a signed 64-bit count of ticks, ten million to the second. The tests
 * go from text to ticks and back, from fractional units to ticks, and from ticks to components and
 * totals. Results beyond the 64-bit range stop at the smallest or largest span and are logged.
 */
#include "engine/format/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int64_t kSecond = TimeSpan::TicksPerSecond;
constexpr int64_t kDay = TimeSpan::TicksPerDay;

// A lone number means days, and two fields mean hours and minutes: "1:02" is 3600 + 120 = 3720
// seconds. Printing pads to two digits, shows days when there are any, and writes a fraction with
// all seven digits.
TEST(TimeSpanText, ParsesAndPrintsCanonically) {
  struct Case {
    const char* text;
    int64_t ticks;
    const char* printed;
  };
  const Case cases[] = {
      {"00:00", 0, "00:00:00"},
      {"1:02", 3720 * kSecond, "01:02:00"},
      {"23:59:59", 86399 * kSecond, "23:59:59"},
      {"3", 3 * kDay, "3.00:00:00"},
      {"-3", -3 * kDay, "-3.00:00:00"},
      {"0", 0, "00:00:00"},
      {"1.02:03:04", kDay + 7384 * kSecond, "1.02:03:04"},
      {"-1.02:03:04.5000000", -(kDay + 7384 * kSecond + kSecond / 2), "-1.02:03:04.5000000"},
      {"00:00:00.5", kSecond / 2, "00:00:00.5000000"},
      {"00:00:00.0000001", 1, "00:00:00.0000001"},
      {"-00:00:01", -kSecond, "-00:00:01"},
      {"10675199.02:48:05.4775807", INT64_MAX, "10675199.02:48:05.4775807"},
      {"-10675199.02:48:05.4775808", INT64_MIN, "-10675199.02:48:05.4775808"},
  };
  for (const Case& c : cases) {
    std::optional<TimeSpan> span = TimeSpan::Parse(c.text);
    ASSERT_TRUE(span.has_value()) << c.text;
    EXPECT_EQ(span->Ticks(), c.ticks) << c.text;
    EXPECT_EQ(span->ToString(), c.printed) << c.text;
    // Printed text must parse back to the same span, including both 64-bit limits.
    EXPECT_EQ(TimeSpan::Parse(c.printed), span) << c.printed;
  }
}

// Hours stop at 23 and minutes and seconds at 59, minutes need two digits, and a fraction has one
// to seven digits and must follow seconds. Spaces and a plus sign are refused, and so is a value
// one tick past the maximum.
TEST(TimeSpanText, RejectsMalformedAndOutOfRange) {
  const char* rejects[] = {
      "24:00",       "1:60",       "abc",        "",           "-",           "1:5",
      "00:00:60",    "00:00:00.",  "00:00:00.12345678",        "1.",          "1.24:00",
      " 1:00",       "1:00 ",      "+1:00",      "123:00",     "1:00:00:00",  "1.2.03:00",
      "10675199.02:48:05.4775808", "99999999",   "00:00:00,5", "--1",         "1:00.5",
  };
  for (const char* text : rejects) EXPECT_FALSE(TimeSpan::Parse(text).has_value()) << text;
}

TEST(TimeSpanFrom, RoundsToWholeMilliseconds) {
  struct Case {
    TimeSpan span;
    int64_t ticks;
  };
  // Rounding happens in milliseconds, before the conversion to ticks: 1.0004 s is 1000.4 ms,
  // becomes 1000 ms, and ends as 10,000,000 ticks. Half a millisecond rounds away from zero.
  const Case cases[] = {
      {TimeSpan::FromSeconds(1.5), 15'000'000},
      {TimeSpan::FromSeconds(1.0004), 10'000'000},
      {TimeSpan::FromMilliseconds(0.4), 0},
      {TimeSpan::FromMilliseconds(0.5), 10'000},
      {TimeSpan::FromMilliseconds(-0.5), -10'000},
      {TimeSpan::FromMinutes(1.5), 90 * kSecond},
      {TimeSpan::FromHours(-0.25), -900 * kSecond},
      {TimeSpan::FromDays(1), kDay},
  };
  for (const Case& c : cases) EXPECT_EQ(c.span.Ticks(), c.ticks);
}

TEST(TimeSpanFrom, NaNAndOverflowAreLoggedAndSafe) {
  LogCapture log;
  EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")), TimeSpan::Zero());
  EXPECT_EQ(TimeSpan::FromDays(1e300), TimeSpan::MaxValue());
  EXPECT_EQ(TimeSpan::FromDays(-1e300), TimeSpan::MinValue());
  // NaN and the two overflows each log once.
  EXPECT_EQ(log.count("TimeSpan::From"), 3);
}

TEST(TimeSpanValue, ComponentsCarryTheSignAndTotalsAreFractional) {
  TimeSpan span = *TimeSpan::Parse("-1.02:03:04.5670000");
  EXPECT_EQ(span.Days(), -1);
  EXPECT_EQ(span.Hours(), -2);
  EXPECT_EQ(span.Minutes(), -3);
  EXPECT_EQ(span.Seconds(), -4);
  EXPECT_EQ(span.Milliseconds(), -567);
  EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
  EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(90).TotalHours(), 1.5);
  EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(90).TotalMinutes(), 1.5);
  EXPECT_DOUBLE_EQ(TimeSpan::FromMilliseconds(1500).TotalSeconds(), 1.5);
  // The constructor takes raw ticks with no millisecond rounding, so 15,000 ticks stay 1.5 ms.
  EXPECT_DOUBLE_EQ(TimeSpan(15'000).TotalMilliseconds(), 1.5);
}

TEST(TimeSpanValue, ArithmeticSaturatesInsteadOfWrapping) {
  TimeSpan a = TimeSpan::FromSeconds(90);
  TimeSpan b = TimeSpan::FromSeconds(30);
  EXPECT_EQ((a + b).Ticks(), 120 * kSecond);
  EXPECT_EQ((b - a).Ticks(), -60 * kSecond);
  EXPECT_EQ((b - a).Duration(), TimeSpan::FromSeconds(60));
  EXPECT_LT(b, a);

  // The capture starts after the ordinary arithmetic, and each of the three saturating operations
  // adds one line.
  LogCapture log;
  EXPECT_EQ(TimeSpan::MaxValue() + TimeSpan(1), TimeSpan::MaxValue());
  EXPECT_EQ(TimeSpan::MinValue() - TimeSpan(1), TimeSpan::MinValue());
  // The negated minimum is one tick more than the type can hold, so it becomes the maximum.
  EXPECT_EQ(-TimeSpan::MinValue(), TimeSpan::MaxValue());
  EXPECT_EQ(log.count("overflowed"), 3);
}

}  // namespace
}  // namespace engine
