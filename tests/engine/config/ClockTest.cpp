/*
 * Checks how Clock turns a moment into calendar fields, applies the zone offset and moves when
 * advanced. Most tests fix the clock at a known millisecond, so the expected fields can be written
 * out; the last one compares it with the system clock. Whether the clock is fixed is static state,
 * so the fixture returns it to system time after each test.
 */
#include "engine/config/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "tests/engine/config/ScopedEnv.h"

namespace engine {
namespace {

using testing::ScopedEnv;

// 2024-02-29 23:59:59.999 UTC, a Thursday.
constexpr int64_t kLeapDayLastMs = 1709251199999;

// The order matches the brace lists below. Weekdays count from Sunday as 0 and days of the year
// from 0, so 1 January is day 0.
struct Fields {
  int year, month, day, hour, minute, second, millisecond, weekday, yearDay;
};

void ExpectFields(const CalendarTime& t, const Fields& f) {
  EXPECT_EQ(t.year, f.year);
  EXPECT_EQ(t.month, f.month);
  EXPECT_EQ(t.day, f.day);
  EXPECT_EQ(t.hour, f.hour);
  EXPECT_EQ(t.minute, f.minute);
  EXPECT_EQ(t.second, f.second);
  EXPECT_EQ(t.millisecond, f.millisecond);
  EXPECT_EQ(t.weekday, f.weekday);
  EXPECT_EQ(t.yearDay, f.yearDay);
}

class ClockTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Clock::UseSystem();
    // The test's ScopedEnv objects are gone by now, so this makes the C library read TZ again.
    tzset();
  }
};

TEST_F(ClockTest, FixedClockBreaksDownInUtc) {
  struct Case {
    int64_t unixMs;
    Fields utc;
  };
  // 29 February is day 31 + 29 - 1 = 59. One millisecond later the day, month, weekday and day of
  // the year all roll over.
  const Case cases[] = {
      {kLeapDayLastMs, {2024, 2, 29, 23, 59, 59, 999, 4, 59}},
      {kLeapDayLastMs + 1, {2024, 3, 1, 0, 0, 0, 0, 5, 60}},
      {0, {1970, 1, 1, 0, 0, 0, 0, 4, 0}},
      // Before the epoch the millisecond still counts forward within its second.
      {-1, {1969, 12, 31, 23, 59, 59, 999, 3, 364}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unixMs);
    Clock::SetFixed(c.unixMs);
    EXPECT_EQ(Clock::NowUtcMs(), c.unixMs);
    CalendarTime t = Clock::NowUtc();
    EXPECT_EQ(t.unixMs, c.unixMs);
    EXPECT_EQ(t.offsetMinutes, 0);
    ExpectFields(t, c.utc);
  }
}

TEST_F(ClockTest, AdvanceMovesAFixedClock) {
  Clock::SetFixed(kLeapDayLastMs);
  Clock::Advance(1);
  ExpectFields(Clock::NowUtc(), {2024, 3, 1, 0, 0, 0, 0, 5, 60});
  // Two milliseconds back from midnight is 23:59:59.998 on 29 February; a full day on from there
  // gives the same time on 1 March.
  Clock::Advance(-2);
  EXPECT_EQ(Clock::NowUtcMs(), kLeapDayLastMs - 1);
  Clock::Advance(24LL * 3600 * 1000);
  ExpectFields(Clock::NowUtc(), {2024, 3, 1, 23, 59, 59, 998, 5, 60});
}

TEST_F(ClockTest, LocalTimeFollowsTheZone) {
  struct Case {
    const char* tz;
    int offsetMinutes;
    Fields local;
  };
  // POSIX zone strings count west of Greenwich as positive.
  const Case cases[] = {
      {"IST-05:30", 330, {2024, 3, 1, 5, 29, 59, 999, 5, 60}},
      {"PST+08", -480, {2024, 2, 29, 15, 59, 59, 999, 4, 59}},
      {"UTC0", 0, {2024, 2, 29, 23, 59, 59, 999, 4, 59}},
  };
  Clock::SetFixed(kLeapDayLastMs);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tz);
    ScopedEnv tz("TZ", c.tz);
    // Five and a half hours ahead, 23:59 becomes 05:29 on the next day, a Friday. Eight hours
    // behind, it is still Thursday, 15:59.
    EXPECT_EQ(Clock::localOffsetMinutes(), c.offsetMinutes);
    CalendarTime local = Clock::NowLocal();
    EXPECT_EQ(local.unixMs, kLeapDayLastMs);
    EXPECT_EQ(local.offsetMinutes, c.offsetMinutes);
    ExpectFields(local, c.local);
    // NowLocalMs is shifted by the offset, 19800000 ms for 330 minutes, whereas unixMs in the
    // local fields stays in UTC.
    EXPECT_EQ(Clock::NowLocalMs(), kLeapDayLastMs + c.offsetMinutes * 60000LL);
    EXPECT_EQ(Clock::NowUtcMs(), kLeapDayLastMs);
  }
}

TEST_F(ClockTest, SystemClockIsTheWallClock) {
  using namespace std::chrono;
  // Fixing the clock first proves that UseSystem really leaves the fixed time; a clock stuck at 0
  // would fail below.
  Clock::SetFixed(0);
  Clock::UseSystem();
  int64_t before = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  int64_t now = Clock::NowUtcMs();
  int64_t after = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  EXPECT_LE(before, now);
  EXPECT_LE(now, after);

  // Advancing the system clock fixes it where it stood, then moves it.
  Clock::Advance(60000);
  int64_t advanced = Clock::NowUtcMs();
  EXPECT_GE(advanced, after + 60000);
  EXPECT_LE(advanced, duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() + 60000);
  // A clock that was still running could move on between two reads.
  EXPECT_EQ(Clock::NowUtcMs(), advanced);
}

}  // namespace
}  // namespace engine
