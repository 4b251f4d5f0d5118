/*
 * Checks DateTime from calendar arithmetic through text, clamping, Unix time and local zones. A
 * value is a count of 100-nanosecond ticks from 1 January of year 1 plus a kind, and equality
 * looks at the ticks alone, so tests that care about the kind check it separately. Bad components,
 * bad text and Unix times outside the range give an empty optional, while arithmetic past either
 * end clamps and logs. The zone tests alter the process environment and restore it afterwards.
 */
#include "engine/format/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Builds the dates the tables use. Invalid components record a test failure and yield a default
// DateTime, so the table can still be built without dereferencing an empty optional.
DateTime D(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
  std::optional<DateTime> dt = DateTime::Make(y, mo, d, h, mi, s, ms);
  EXPECT_TRUE(dt.has_value()) << y << "-" << mo << "-" << d;
  return dt.value_or(DateTime());
}

TEST(DateTimeCalendar, KnownDatesHaveKnownTicks) {
  struct Case {
    DateTime date;
    int64_t ticks;
  };
  // A millisecond is 10'000 ticks, so 23:59:59.999 on the last day lies 9'999 ticks below
  // MaxTicks.
  const Case cases[] = {
      {D(1, 1, 1), 0},
      {D(2000, 1, 1), 630'822'816'000'000'000},
      {D(1970, 1, 1), DateTime::UnixEpochTicks},
      {D(9999, 12, 31, 23, 59, 59, 999), DateTime::MaxTicks - 9'999},
      {D(2024, 3, 1), 638'448'480'000'000'000},
  };
  for (const Case& c : cases) EXPECT_EQ(c.date.Ticks(), c.ticks) << c.date.ToString("yyyy-MM-dd");
  EXPECT_EQ(DateTime::MinValue().Ticks(), 0);
  EXPECT_EQ(DateTime::MaxValue().ToString("yyyy-MM-dd HH:mm:ss.fff"), "9999-12-31 23:59:59.999");
}

TEST(DateTimeCalendar, ComponentsRoundTripOverCenturyAndLeapBoundaries) {
  // Every day around the century rules (1900 not leap, 2000 leap, 2100 not),
  // then a sparse walk over the whole range.
  auto check = [](int64_t day) {
    // Noon is added so the hour must survive the trip as well as the date.
    DateTime dt(day * TimeSpan::TicksPerDay + 12 * TimeSpan::TicksPerHour);
    std::optional<DateTime> back = DateTime::Make(dt.Year(), dt.Month(), dt.Day(), dt.Hour());
    // This assertion leaves only the lambda, so the walk goes on with the next day after a
    // failure.
    ASSERT_TRUE(back.has_value()) << day;
    EXPECT_EQ(back->Ticks(), dt.Ticks()) << day;
  };
  // Each window starts the year before a century year and runs 1098 days, enough to cover that
  // year and the one after it whole.
  for (int year : {1899, 1999, 2099}) {
    int64_t first = D(year, 1, 1).Ticks() / TimeSpan::TicksPerDay;
    for (int64_t day = first; day < first + 3 * 366; ++day) check(day);
  }
  // Years 1 to 9999 hold 3'652'059 days; a step of 997 samples them with about 3'700 checks.
  for (int64_t day = 0; day < 3'652'059; day += 997) check(day);
}

TEST(DateTimeCalendar, DayOfWeekAndDayOfYear) {
  EXPECT_EQ(D(1, 1, 1).DayOfWeek(), DayOfWeek::Monday);
  EXPECT_EQ(D(2000, 1, 1).DayOfWeek(), DayOfWeek::Saturday);
  EXPECT_EQ(D(2024, 3, 15).DayOfWeek(), DayOfWeek::Friday);
  // 31 days of January, 29 of February in a leap year, and one more make 61.
  EXPECT_EQ(D(2000, 3, 1).DayOfYear(), 61);
  EXPECT_EQ(D(2000, 12, 31).DayOfYear(), 366);
  EXPECT_EQ(D(2001, 12, 31).DayOfYear(), 365);
  EXPECT_EQ(D(2024, 3, 15, 10, 45, 30).Date(), D(2024, 3, 15));
}

TEST(DateTimeCalendar, MakeRejectsInvalidComponents) {
  struct Case {
    int y, mo, d, h, mi, s, ms;
  };
  // Each row breaks one component. Day limits depend on month and year: 29 February fails in 2023
  // and also in 1900, which divides by 100 but not by 400. Hour 24 and second 60 are refused, not
  // carried over.
  const Case rejects[] = {
      {2024, 13, 1, 0, 0, 0, 0}, {2024, 0, 1, 0, 0, 0, 0},  {2024, 2, 30, 0, 0, 0, 0}, {2023, 2, 29, 0, 0, 0, 0},
      {1900, 2, 29, 0, 0, 0, 0}, {2024, 4, 31, 0, 0, 0, 0}, {2024, 1, 0, 0, 0, 0, 0},  {2024, 1, 1, 24, 0, 0, 0},
      {2024, 1, 1, 0, 60, 0, 0}, {2024, 1, 1, 0, 0, 60, 0}, {2024, 1, 1, 0, 0, 0, 1000}, {0, 1, 1, 0, 0, 0, 0},
      {10000, 1, 1, 0, 0, 0, 0}, {2024, 1, 1, -1, 0, 0, 0},
  };
  for (const Case& c : rejects) {
    EXPECT_FALSE(DateTime::Make(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms).has_value())
        << c.y << "-" << c.mo << "-" << c.d << " " << c.h << ":" << c.mi << ":" << c.s << "." << c.ms;
  }
  EXPECT_TRUE(DateTime::Make(2000, 2, 29).has_value());
  EXPECT_TRUE(DateTime::Make(2024, 2, 29).has_value());
}

// Each format must work in both directions, so a field printed with leading zeros is also read at
// that fixed width.
TEST(DateTimeText, ExactFormatsParseAndPrintBothWays) {
  struct Case {
    const char* format;
    const char* text;
    DateTime value;
  };
  const Case cases[] = {
      {"yyyyMMddHHmm", "202403151045", D(2024, 3, 15, 10, 45)},
      {"MM/dd/yyyy HH:mm:ss", "03/15/2024 10:45:30", D(2024, 3, 15, 10, 45, 30)},
      {"MM/dd/yyyy HH:mm", "12/31/1999 23:59", D(1999, 12, 31, 23, 59)},
      {"yyyy/MM/dd HH:mm:ss", "2024/02/29 00:00:01", D(2024, 2, 29, 0, 0, 1)},
      {"yyyy-MM-ddTHH:mm:ss.fff", "0001-01-01T00:00:00.007", D(1, 1, 1, 0, 0, 0, 7)},
  };
  for (const Case& c : cases) {
    std::optional<DateTime> parsed = DateTime::ParseExact(c.text, c.format);
    ASSERT_TRUE(parsed.has_value()) << c.format << " " << c.text;
    EXPECT_EQ(*parsed, c.value) << c.text;
    // None of these formats carries a zone, so the parser has nothing from which to set a kind.
    EXPECT_EQ(parsed->Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(c.value.ToString(c.format), c.text);
  }
}

TEST(DateTimeText, ExactParseRejectsWrongDigitsRangesAndTrailingText) {
  struct Case {
    const char* format;
    const char* text;
  };
  // The whole text must match the pattern: one digit missing or extra, a one-digit month, a
  // different separator or a trailing space is enough to fail. Well-formed digits still go through
  // the calendar check, which refuses 02/30 and year 0.
  const Case rejects[] = {
      {"yyyyMMddHHmm", "20240315104"},
      {"yyyyMMddHHmm", "2024031510450"},
      {"yyyyMMddHHmm", "202413151045"},
      {"MM/dd/yyyy HH:mm:ss", "3/15/2024 10:45:30"},
      {"MM/dd/yyyy HH:mm:ss", "13/15/2024 10:45:30"},
      {"MM/dd/yyyy HH:mm:ss", "02/30/2024 10:00:00"},
      {"MM/dd/yyyy HH:mm:ss", "03/15/2024 10:45:30 "},
      {"MM/dd/yyyy HH:mm:ss", "03/15/2024 24:00:00"},
      {"MM/dd/yyyy HH:mm:ss", "03-15-2024 10:45:30"},
      {"MM/dd/yyyy HH:mm:ss", "03/15/2024 10:45"},
      {"MM/dd/yyyy HH:mm", "03/15/2024 10:60"},
      {"yyyy/MM/dd HH:mm:ss", "0000/01/01 00:00:00"},
      {"yyyy/MM/dd HH:mm:ss", "2024/03/15 10:45:3x"},
      {"yyyy/MM/dd HH:mm:ss", "2023/02/29 00:00:00"},
      {"yyyy/MM/dd HH:mm:ss", ""},
  };
  // Must exist before the parses so that it can see whatever they log.
  LogCapture log;
  for (const Case& c : rejects) EXPECT_FALSE(DateTime::ParseExact(c.text, c.format).has_value()) << c.text;
  EXPECT_TRUE(log.lines().empty()) << "bad text is data, not a fault to log";
}

// A bad format is the caller's mistake, unlike bad text, so it is logged. Parsing then gives an
// empty optional and printing an empty string, one line each, hence the count of 2.
TEST(DateTimeText, UnsupportedFormatIsLogged) {
  LogCapture log;
  EXPECT_FALSE(DateTime::ParseExact("24", "yy").has_value());
  EXPECT_EQ(D(2024, 3, 15).ToString("dd MMM yyyy"), "");
  EXPECT_EQ(log.count("unsupported format"), 2);
}

TEST(DateTimeText, DefaultTextAndLenientParse) {
  EXPECT_EQ(D(2024, 3, 5, 7, 8, 9).ToString(), "03/05/2024 07:08:09");

  struct Case {
    const char* text;
    int64_t ticks;
    DateTimeKind kind;
  };
  // The rows are written as offsets from this instant. Fraction digits count tenths of a second
  // downwards, so .123 adds 1'230'000 ticks and the seventh digit is worth a single tick. Text
  // without seconds reads them as zero, 30 seconds earlier than t.
  const int64_t t = D(2024, 3, 15, 10, 45, 30).Ticks();
  const Case cases[] = {
      {"03/15/2024 10:45:30", t, DateTimeKind::Unspecified},
      {"2024-03-15 10:45:30", t, DateTimeKind::Unspecified},
      {"2024-03-15T10:45:30", t, DateTimeKind::Unspecified},
      {"2024-03-15T10:45:30.123", t + 1'230'000, DateTimeKind::Unspecified},
      {"2024-03-15T10:45:30.1234567Z", t + 1'234'567, DateTimeKind::Utc},
      {"2024-03-15T10:45:30Z", t, DateTimeKind::Utc},
      {"03/15/2024 10:45", t - 30 * TimeSpan::TicksPerSecond, DateTimeKind::Unspecified},
      {"03/15/2024", D(2024, 3, 15).Ticks(), DateTimeKind::Unspecified},
      {"  03/15/2024 10:45:30\r\n", t, DateTimeKind::Unspecified},
  };
  for (const Case& c : cases) {
    std::optional<DateTime> dt = DateTime::Parse(c.text);
    ASSERT_TRUE(dt.has_value()) << c.text;
    EXPECT_EQ(dt->Ticks(), c.ticks) << c.text;
    EXPECT_EQ(dt->Kind(), c.kind) << c.text;
  }

  // Lenient parsing has limits: a date alone is taken with slashes but not with dashes, the T form
  // needs its seconds, and a fraction needs one to seven digits. The month comes first, so 15/03
  // fails rather than being swapped.
  const char* rejects[] = {
      "15/03/2024",           "2024-03-15",          "2024-03-15T10:45:30.", "2024-03-15T10:45:30.12345678",
      "2024-03-15T10:45:30Zx", "2024-03-15T10:45",   "March 15, 2024",       "",
      "02/30/2024",
  };
  for (const char* text : rejects) EXPECT_FALSE(DateTime::Parse(text).has_value()) << text;
}

// When the target month is shorter, the day drops to its last one and the time of day stays: 31
// January plus one month is 29 February in 2024 and 28 February in 2023. Negative counts borrow
// years, so January 2024 minus 13 months is December 2022.
TEST(DateTimeArithmetic, AddMonthsAndYearsClampTheDay) {
  struct Case {
    DateTime from;
    int months;
    DateTime expected;
  };
  const Case cases[] = {
      {D(2024, 1, 31, 13, 14, 15), 1, D(2024, 2, 29, 13, 14, 15)},
      {D(2023, 1, 31), 1, D(2023, 2, 28)},
      {D(2024, 3, 31), -1, D(2024, 2, 29)},
      {D(2024, 5, 31), 1, D(2024, 6, 30)},
      {D(2023, 12, 15), 1, D(2024, 1, 15)},
      {D(2024, 1, 15), -1, D(2023, 12, 15)},
      {D(2024, 1, 15), -13, D(2022, 12, 15)},
      {D(2024, 2, 29), 12, D(2025, 2, 28)},
      {D(2024, 2, 29), 48, D(2028, 2, 29)},
      {D(1, 1, 1), 0, D(1, 1, 1)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.from.AddMonths(c.months), c.expected) << c.from.ToString() << " + " << c.months;
  }
  // Years follow the same rule as months: 29 February is kept only when the target year is also a
  // leap year.
  EXPECT_EQ(D(2024, 2, 29).AddYears(1), D(2025, 2, 28));
  EXPECT_EQ(D(2024, 2, 29).AddYears(-4), D(2020, 2, 29));
}

TEST(DateTimeArithmetic, DoubleAmountsRoundToMilliseconds) {
  DateTime base = D(2024, 3, 15, 12);
  EXPECT_EQ(base.AddDays(1.5), D(2024, 3, 17));
  EXPECT_EQ(base.AddHours(-0.5), D(2024, 3, 15, 11, 30));
  EXPECT_EQ(base.AddMinutes(90), D(2024, 3, 15, 13, 30));
  // 1.0004 seconds is 1000.4 milliseconds and rounds down to 1000, whereas the half millisecond
  // below rounds up to 1. AddTicks takes whole ticks and is not rounded.
  EXPECT_EQ(base.AddSeconds(1.0004), D(2024, 3, 15, 12, 0, 1));
  EXPECT_EQ(base.AddMilliseconds(0.5), D(2024, 3, 15, 12, 0, 0, 1));
  EXPECT_EQ(base.AddTicks(-1).ToString("HH:mm:ss.fff"), "11:59:59.999");
}

TEST(DateTimeArithmetic, DifferencesAndComparisons) {
  DateTime a = D(2024, 3, 15, 10);
  DateTime b = D(2024, 3, 17, 12, 30);
  // From 10:00 on the 15th to 12:30 on the 17th is two days, two hours and thirty minutes; the
  // text puts a dot after the days.
  TimeSpan span = b - a;
  EXPECT_EQ(span.ToString(), "2.02:30:00");
  EXPECT_EQ(a + span, b);
  EXPECT_EQ(b - span, a);
  EXPECT_LT(a, b);
  EXPECT_GT(b, a);
  // The kind takes no part in comparisons.
  EXPECT_EQ(DateTime(a.Ticks(), DateTimeKind::Utc), a);
}

// Each of the ten operations below must log exactly once, so adding or removing one changes the
// final count.
TEST(DateTimeArithmetic, ResultsBeyondTheRangeClampAndLog) {
  LogCapture log;
  EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
  EXPECT_EQ(DateTime::MinValue().AddTicks(-1), DateTime::MinValue());
  EXPECT_EQ(D(9999, 12, 1).AddMonths(1), DateTime::MaxValue());
  EXPECT_EQ(D(1, 6, 1).AddYears(-1), DateTime::MinValue());
  // Such an amount has no 64-bit tick value, so the range must be tested before the double is
  // converted.
  EXPECT_EQ(D(2024, 1, 1).AddDays(1e300), DateTime::MaxValue());
  // Twelve times this many years does not fit in 32 bits; a wrapped product could land on a
  // plausible date.
  EXPECT_EQ(D(2024, 1, 1).AddYears(INT32_MAX), DateTime::MaxValue());
  // The tick sum itself would overflow 64 bits here, so clamping cannot wait until after the
  // addition.
  EXPECT_EQ(DateTime::MaxValue() + TimeSpan::MaxValue(), DateTime::MaxValue());
  EXPECT_EQ(DateTime::MinValue() - TimeSpan::MaxValue(), DateTime::MinValue());
  EXPECT_EQ(DateTime(-5).Ticks(), 0);
  EXPECT_EQ(DateTime(INT64_MAX), DateTime::MaxValue());
  EXPECT_EQ(log.count("out of range"), 10);
}

TEST(DateTimeUnix, SecondsAndMillisecondsBothWays) {
  EXPECT_EQ(DateTime::FromUnixTimeSeconds(0), D(1970, 1, 1));
  EXPECT_EQ(DateTime::FromUnixTimeSeconds(0)->Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::FromUnixTimeSeconds(1'700'000'000), D(2023, 11, 14, 22, 13, 20));
  // One millisecond before the epoch falls in the previous day and year, so negative input must
  // borrow through every component.
  EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(-1), D(1969, 12, 31, 23, 59, 59, 999));
  EXPECT_EQ(D(2023, 11, 14, 22, 13, 20).ToUnixTimeSeconds(), 1'700'000'000);
  EXPECT_EQ(D(2023, 11, 14, 22, 13, 20, 250).ToUnixTimeMilliseconds(), 1'700'000'000'250);
  // Before the epoch a fraction rounds toward the past.
  EXPECT_EQ(D(1969, 12, 31, 23, 59, 59, 500).ToUnixTimeSeconds(), -1);
  // This is the first second of year 1, the lowest that fits. One second less fails, as does
  // 253'402'300'800, the first second of year 10000: these conversions return empty rather than
  // clamp.
  EXPECT_EQ(DateTime::FromUnixTimeSeconds(-62'135'596'800), DateTime::MinValue());
  EXPECT_FALSE(DateTime::FromUnixTimeSeconds(-62'135'596'801).has_value());
  EXPECT_FALSE(DateTime::FromUnixTimeSeconds(253'402'300'800).has_value());
  EXPECT_FALSE(DateTime::FromUnixTimeMilliseconds(INT64_MAX).has_value());
}

// Runs with a POSIX TZ rule (US Eastern) so no zone database is needed.
class DateTimeZone : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tz = std::getenv("TZ");
    hadTz_ = tz != nullptr;
    // Copied before setenv runs, since the pointer from getenv may not stay valid once the
    // variable changes.
    if (hadTz_) oldTz_ = tz;
    // Standard time is five hours behind UTC; daylight time runs from the second Sunday in March
    // to the first Sunday in November.
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    // Makes the C library read TZ again; changing the variable alone may leave the old zone in
    // use.
    tzset();
  }
  void TearDown() override {
    // A variable that was absent is removed again, not set to empty text, so later tests see the
    // environment they started with.
    if (hadTz_) {
      setenv("TZ", oldTz_.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  // Records whether TZ existed at all, which oldTz_ alone cannot show.
  bool hadTz_ = false;
  std::string oldTz_;
};

TEST_F(DateTimeZone, LocalAndUniversalFollowTheCLibraryZone) {
  // One date on each side of the daylight change: noon UTC becomes 07:00 in January, five hours
  // back, and 08:00 in July, four hours back. The 250 milliseconds must survive even though the C
  // library's calendar calls work in whole seconds.
  DateTime winterUtc(D(2024, 1, 15, 12).Ticks(), DateTimeKind::Utc);
  DateTime summerUtc(D(2024, 7, 15, 12, 0, 0, 250).Ticks(), DateTimeKind::Utc);

  DateTime winterLocal = winterUtc.ToLocalTime();
  DateTime summerLocal = summerUtc.ToLocalTime();
  EXPECT_EQ(winterLocal, D(2024, 1, 15, 7));
  EXPECT_EQ(summerLocal, D(2024, 7, 15, 8, 0, 0, 250));
  EXPECT_EQ(winterLocal.Kind(), DateTimeKind::Local);

  EXPECT_EQ(winterLocal.ToUniversalTime(), winterUtc);
  EXPECT_EQ(summerLocal.ToUniversalTime(), summerUtc);
  // Checked on its own because the equality above would pass with the wrong kind.
  EXPECT_EQ(summerLocal.ToUniversalTime().Kind(), DateTimeKind::Utc);

  // A value already of the target kind is kept; Unspecified is read as UTC
  // by ToLocalTime and as local by ToUniversalTime.
  EXPECT_EQ(winterLocal.ToLocalTime(), winterLocal);
  EXPECT_EQ(winterUtc.ToUniversalTime(), winterUtc);
  EXPECT_EQ(D(2024, 1, 15, 12).ToLocalTime(), winterLocal);
  EXPECT_EQ(D(2024, 1, 15, 7).ToUniversalTime(), winterUtc);
}

}  // namespace
}  // namespace engine
