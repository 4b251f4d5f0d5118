#pragma once
// A calendar value: 64-bit ticks of 100 ns since 0001-01-01 00:00:00 in the
// proleptic Gregorian calendar, plus a kind. Stored dates (offer ends, daily
// rewards, save stamps) use the exact text formats below.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/format/TimeSpan.h"

namespace engine {

enum class DateTimeKind { Unspecified, Local, Utc };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
 public:
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
  static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01

  constexpr DateTime() = default;  // MinValue, Unspecified
  // Ticks outside [0, MaxTicks] are clamped to that range and logged.
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);

  // Answers nullopt unless every component is in range (month 1-12, a day
  // that exists in that month, hour 0-23, minute and second 0-59,
  // millisecond 0-999, year 1-9999).
  static std::optional<DateTime> Make(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                      int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);

  static constexpr DateTime MinValue() { return DateTime(); }
  static DateTime MaxValue() { return DateTime(MaxTicks); }

  static bool IsLeapYear(int year);
  // 0 when year or month is out of range.
  static int DaysInMonth(int year, int month);

  int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  engine::DayOfWeek DayOfWeek() const;
  int DayOfYear() const;  // 1-366
  DateTime Date() const;  // midnight of the same day, same kind

  // Results beyond [MinValue, MaxValue] are clamped to that range and logged.
  // The double forms round to whole milliseconds (half away from zero), as
  // the game's original runtime does.
  DateTime AddTicks(int64_t ticks) const;
  DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
  DateTime AddMilliseconds(double value) const;
  DateTime AddSeconds(double value) const;
  DateTime AddMinutes(double value) const;
  DateTime AddHours(double value) const;
  DateTime AddDays(double value) const;
  // Month arithmetic keeps the time of day and clamps the day to the length
  // of the resulting month (Jan 31 + 1 month is Feb 28 or 29).
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const;

  DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
  DateTime operator-(TimeSpan span) const;
  TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }

  // Comparisons look at ticks only; the kind is ignored, as in the runtime.
  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

  // Unix time. The value's ticks are read as UTC whatever its kind; call
  // ToUniversalTime first for a local value. Fractions round toward the past.
  static std::optional<DateTime> FromUnixTimeSeconds(int64_t seconds);
  static std::optional<DateTime> FromUnixTimeMilliseconds(int64_t milliseconds);
  int64_t ToUnixTimeSeconds() const;
  int64_t ToUnixTimeMilliseconds() const;

  // Conversions through the C library's time zone (TZ): ToLocalTime reads a
  // Utc or Unspecified value as UTC and applies localtime_r's offset at that
  // instant; ToUniversalTime reads a Local or Unspecified value as local wall
  // time and lets mktime find the offset (times in a DST gap are moved as
  // mktime moves them). A value already of the target kind is returned as is.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;

  // Exact formats built from the tokens yyyy MM dd HH mm ss fff and the
  // literals '/', ':', ' ', '-', '.', 'T' ("yyyyMMddHHmm",
  // "MM/dd/yyyy HH:mm:ss", ...). Parsing needs every digit of every field,
  // rejects out-of-range fields and trailing text; fields the format lacks
  // are taken from 0001-01-01 00:00:00.000. The parsed kind is Unspecified.
  // An unsupported format is logged and answers nullopt / "".
  static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format);
  std::string ToString(std::string_view format) const;

  // The default text: "MM/dd/yyyy HH:mm:ss".
  std::string ToString() const;

  // Lenient parse of the forms stored text is found in, after trimming ASCII
  // white space: "MM/dd/yyyy HH:mm:ss", "yyyy-MM-dd HH:mm:ss",
  // "yyyy-MM-ddTHH:mm:ss" with an optional fraction of 1-7 digits and an
  // optional 'Z' (which gives kind Utc, with no conversion), "MM/dd/yyyy HH:mm"
  // and "MM/dd/yyyy". Anything else answers nullopt.
  static std::optional<DateTime> Parse(std::string_view text);

 private:
  struct Parts {
    int year;
    int month;
    int day;
  };
  Parts DateParts() const;

  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

// An ISO-8601 instant in UTC, "2027-03-01T10:00:00Z" (the Z may be left
// out, the seconds may carry a fraction), as milliseconds since 1970; none
// for any other text. The --clock options of the game and the service read
// their start this way.
std::optional<int64_t> ParseUtcInstantMs(std::string_view text);

}  // namespace engine
