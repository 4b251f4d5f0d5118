/*
 * Calendar arithmetic, Unix and local time conversion, parsing and printing, all built on one tick
 * count from 0001-01-01 plus a kind. DaysFromDate and DateParts are inverses between a date and a
 * day number; the time of day is the remainder of the ticks within a day. Arithmetic that leaves
 * the supported range is logged and clamped, whereas building from parts, text or Unix times
 * answers nullopt. ParseExact and ToString share one path: Compile turns the format into tokens,
 * which then drive the reading or writing of a Fields record.
 */
#include "engine/format/DateTime.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/core/AsciiText.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int64_t kTicksPerDay = TimeSpan::TicksPerDay;
constexpr int kDaysPer400Years = 146097;
constexpr int kDaysPer100Years = 36524;
constexpr int kDaysPer4Years = 1461;
// Whole milliseconds from MinValue to just past MaxValue.
constexpr double kMaxMillis = 315'537'897'600'000.0;

constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

// Counts the days before the date, 0 for 0001-01-01. The leap days of the full years before it are
// y/4 - y/100 + y/400. For 2024-03-01, y is 2023: 738395 + 505 - 20 + 5 + 60 + 1 - 1 = 738945. The
// month must already be 1 to 12, as it indexes the table unchecked.
int64_t DaysFromDate(int year, int month, int day) {
  const int* table = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  int64_t y = year - 1;
  return y * 365 + y / 4 - y / 100 + y / 400 + table[month - 1] + day - 1;
}

// Rounds towards minus infinity where C++ division truncates towards zero: FloorDiv(-1, 1000)
// starts with q = 0 and is lowered to -1. Times before the Unix epoch need this.
int64_t FloorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// Brings the result into range before the constructor sees it, so the log names the operation and
// the constructor's own check stays quiet. Callers pass -1 or MaxTicks + 1 to force the lower or
// upper end.
DateTime Clamped(int64_t ticks, DateTimeKind kind, std::string_view what) {
  if (ticks < 0 || ticks > DateTime::MaxTicks) {
    Debug::LogError(std::string("DateTime::") + std::string(what) + ": result out of range, clamping");
    ticks = ticks < 0 ? 0 : DateTime::MaxTicks;
  }
  return DateTime(ticks, kind);
}

// Adds a double amount rounded to whole milliseconds, the runtime's rule.
DateTime AddScaled(const DateTime& dt, double value, double millisPerUnit, std::string_view what) {
  if (std::isnan(value)) {
    Debug::LogError(std::string("DateTime::") + std::string(what) + ": value is NaN, unchanged");
    return dt;
  }
  // Half a millisecond is added away from zero and the cast below truncates: -1.6 ms becomes -2.1,
  // then -2.
  double millis = value * millisPerUnit + (value >= 0 ? 0.5 : -0.5);
  // Checked while still a double, since casting an out-of-range double to int64_t is undefined.
  // Infinities are caught here too, and within this bound the multiplication and the addition to
  // the ticks both fit in int64_t.
  if (millis <= -kMaxMillis || millis >= kMaxMillis) {
    return Clamped(millis < 0 ? -1 : DateTime::MaxTicks + 1, dt.Kind(), what);
  }
  int64_t ticks = static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond;
  return Clamped(dt.Ticks() + ticks, dt.Kind(), what);
}

// ---- The format token interpreter -----------------------------------------

enum class Field { Literal, Year, Month, Day, Hour, Minute, Second, Millisecond };

struct Token {
  Field field;
  int width;     // digits of a numeric field
  char literal;  // for Literal
};

constexpr size_t kMaxTokens = 32;

struct Pattern {
  Token tokens[kMaxTokens];
  size_t count = 0;
};

bool IsLiteral(char c) { return c == '/' || c == ':' || c == ' ' || c == '-' || c == '.' || c == 'T'; }

bool FieldFor(char c, Field& field, int& width) {
  switch (c) {
    case 'y': field = Field::Year; width = 4; return true;
    case 'M': field = Field::Month; width = 2; return true;
    case 'd': field = Field::Day; width = 2; return true;
    case 'H': field = Field::Hour; width = 2; return true;
    case 'm': field = Field::Minute; width = 2; return true;
    case 's': field = Field::Second; width = 2; return true;
    case 'f': field = Field::Millisecond; width = 3; return true;
    default: return false;
  }
}

// Splits a format into tokens; logs and answers false for anything outside
// the supported set, since formats come from code, not from data.
bool Compile(std::string_view format, Pattern& out) {
  size_t i = 0;
  while (i < format.size()) {
    if (out.count == kMaxTokens) break;
    char c = format[i];
    Field field{};
    int width = 0;
    if (FieldFor(c, field, width)) {
      size_t run = 1;
      while (i + run < format.size() && format[i + run] == c) ++run;
      if (run != static_cast<size_t>(width)) break;
      out.tokens[out.count++] = Token{field, width, 0};
      i += run;
    } else if (IsLiteral(c)) {
      out.tokens[out.count++] = Token{Field::Literal, 0, c};
      ++i;
    } else {
      break;
    }
  }
  if (i == format.size()) return true;
  Debug::LogError(std::string("DateTime: unsupported format \"") + std::string(format) + "\"");
  return false;
}

// The member order matters, as ToString fills this by aggregate initialisation. The defaults stand
// in for fields a format omits, so "HH:mm" parses to a time on 0001-01-01.
struct Fields {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
  int* slot(Field f) {
    switch (f) {
      case Field::Year: return &year;
      case Field::Month: return &month;
      case Field::Day: return &day;
      case Field::Hour: return &hour;
      case Field::Minute: return &minute;
      case Field::Second: return &second;
      case Field::Millisecond: return &millisecond;
      default: return nullptr;
    }
  }
};

// Every numeric field takes exactly its width in digits, so "1/2/2024" does not match
// "MM/dd/yyyy", and text left over fails as well. Range checks are left to Make; a field repeated
// in the format keeps its last value.
std::optional<DateTime> ParseWith(std::string_view text, const Pattern& pattern) {
  Fields f;
  size_t pos = 0;
  for (size_t t = 0; t < pattern.count; ++t) {
    const Token& tok = pattern.tokens[t];
    if (tok.field == Field::Literal) {
      if (pos >= text.size() || text[pos] != tok.literal) return std::nullopt;
      ++pos;
      continue;
    }
    int value = 0;
    for (int d = 0; d < tok.width; ++d, ++pos) {
      if (pos >= text.size() || !IsAsciiDigit(text[pos])) return std::nullopt;
      value = value * 10 + (text[pos] - '0');
    }
    *f.slot(tok.field) = value;
  }
  if (pos != text.size()) return std::nullopt;
  return DateTime::Make(f.year, f.month, f.day, f.hour, f.minute, f.second, f.millisecond);
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
  if (ticks < 0 || ticks > MaxTicks) {
    Debug::LogError("DateTime: ticks out of range, clamping");
    ticks_ = ticks < 0 ? 0 : MaxTicks;
  }
}

std::optional<DateTime> DateTime::Make(int year, int month, int day, int hour, int minute, int second,
                                       int millisecond, DateTimeKind kind) {
  // DaysInMonth answers 0 for a year or month out of range, so testing dim first also keeps
  // DaysFromDate from indexing outside its table.
  int dim = DaysInMonth(year, month);
  if (dim == 0 || day < 1 || day > dim) return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
  if (millisecond < 0 || millisecond > 999) return std::nullopt;
  int64_t ticks = DaysFromDate(year, month, day) * kTicksPerDay + hour * TimeSpan::TicksPerHour +
                  minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
                  millisecond * TimeSpan::TicksPerMillisecond;
  return DateTime(ticks, kind);
}

bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DateTime::DaysInMonth(int year, int month) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) return 0;
  const int* table = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  return table[month] - table[month - 1];
}

DateTime::Parts DateTime::DateParts() const {
  // Peel whole 400-, 100-, 4- and 1-year cycles off the day number; the last
  // year of a 100- or 4-year cycle is the long one.
  int n = static_cast<int>(ticks_ / kTicksPerDay);
  int y400 = n / kDaysPer400Years;
  n -= y400 * kDaysPer400Years;
  int y100 = n / kDaysPer100Years;
  // Without this cap the last day of a 400-year cycle would land in a fifth century. Day 146096
  // gives y100 = 4, capped to 3, leaving 36524; y4 = 24 leaves 1460; y1 = 4 is capped to 3 as
  // well, leaving 365, which is 0400-12-31.
  if (y100 == 4) y100 = 3;
  n -= y100 * kDaysPer100Years;
  int y4 = n / kDaysPer4Years;
  n -= y4 * kDaysPer4Years;
  int y1 = n / 365;
  if (y1 == 4) y1 = 3;
  n -= y1 * 365;
  int year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
  const int* table = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  int month = 1;
  while (n >= table[month]) ++month;
  return Parts{year, month, n - table[month - 1] + 1};
}

int DateTime::Year() const { return DateParts().year; }
int DateTime::Month() const { return DateParts().month; }
int DateTime::Day() const { return DateParts().day; }
int DateTime::Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
int DateTime::Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
int DateTime::Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
int DateTime::Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }

engine::DayOfWeek DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<engine::DayOfWeek>((ticks_ / kTicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
  Parts p = DateParts();
  return static_cast<int>(ticks_ / kTicksPerDay - DaysFromDate(p.year, 1, 1)) + 1;
}

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % kTicksPerDay, kind_); }

DateTime DateTime::AddTicks(int64_t ticks) const {
  // Both operands are bounded well inside int64, except ticks itself.
  if (ticks > MaxTicks || ticks < -MaxTicks) return Clamped(ticks < 0 ? -1 : MaxTicks + 1, kind_, "AddTicks");
  return Clamped(ticks_ + ticks, kind_, "AddTicks");
}

DateTime DateTime::operator-(TimeSpan span) const {
  // INT64_MIN has no positive counterpart to negate to. Subtracting it would move far forwards,
  // hence the upper end.
  if (span.Ticks() == INT64_MIN) return Clamped(MaxTicks + 1, kind_, "subtract");
  return AddTicks(-span.Ticks());
}

DateTime DateTime::AddMilliseconds(double value) const { return AddScaled(*this, value, 1.0, "AddMilliseconds"); }
DateTime DateTime::AddSeconds(double value) const { return AddScaled(*this, value, 1'000.0, "AddSeconds"); }
DateTime DateTime::AddMinutes(double value) const { return AddScaled(*this, value, 60'000.0, "AddMinutes"); }
DateTime DateTime::AddHours(double value) const { return AddScaled(*this, value, 3'600'000.0, "AddHours"); }
DateTime DateTime::AddDays(double value) const { return AddScaled(*this, value, 86'400'000.0, "AddDays"); }

DateTime DateTime::AddMonths(int months) const {
  Parts p = DateParts();
  // Months are counted from year 0 so that one division carries across years. 2024-01-31 plus 1
  // gives 24289, hence year 2024 and month 2, and the day drops from 31 to 29.
  int64_t index = static_cast<int64_t>(p.year) * 12 + (p.month - 1) + months;
  int64_t year = FloorDiv(index, 12);
  int month = static_cast<int>(index - year * 12) + 1;
  if (year < 1 || year > 9999) return Clamped(year < 1 ? -1 : MaxTicks + 1, kind_, "AddMonths");
  int y = static_cast<int>(year);
  int day = std::min(p.day, DaysInMonth(y, month));
  return DateTime(DaysFromDate(y, month, day) * kTicksPerDay + ticks_ % kTicksPerDay, kind_);
}

DateTime DateTime::AddYears(int years) const {
  // A shift beyond 10000 years leaves the range from any start, and stopping here keeps years * 12
  // within int.
  if (years > 10000 || years < -10000) return Clamped(years < 0 ? -1 : MaxTicks + 1, kind_, "AddYears");
  return AddMonths(years * 12);
}

std::optional<DateTime> DateTime::FromUnixTimeSeconds(int64_t seconds) {
  constexpr int64_t kMin = -UnixEpochTicks / TimeSpan::TicksPerSecond;
  constexpr int64_t kMax = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
  // Checked before multiplying, so the product cannot overflow. Negative values are moments before
  // 1970.
  if (seconds < kMin || seconds > kMax) return std::nullopt;
  return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

std::optional<DateTime> DateTime::FromUnixTimeMilliseconds(int64_t milliseconds) {
  constexpr int64_t kMin = -UnixEpochTicks / TimeSpan::TicksPerMillisecond;
  constexpr int64_t kMax = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
  if (milliseconds < kMin || milliseconds > kMax) return std::nullopt;
  return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

// The kind is not consulted: the ticks are counted as UTC whatever it says. One tick before the
// epoch gives -1, not 0.
int64_t DateTime::ToUnixTimeSeconds() const { return FloorDiv(ticks_ - UnixEpochTicks, TimeSpan::TicksPerSecond); }

int64_t DateTime::ToUnixTimeMilliseconds() const {
  return FloorDiv(ticks_ - UnixEpochTicks, TimeSpan::TicksPerMillisecond);
}

// Takes an Unspecified value as UTC. The offset is looked up for that instant, so daylight saving
// is included, and is added to the full ticks, which keeps the part below a second.
DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  std::time_t t = static_cast<std::time_t>(ToUnixTimeSeconds());
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr) {
    Debug::LogError("DateTime::ToLocalTime: localtime_r failed, value kept as is");
    return DateTime(ticks_, DateTimeKind::Local);
  }
  return Clamped(ticks_ + static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond, DateTimeKind::Local,
                 "ToLocalTime");
}

// Takes an Unspecified value as local time, the opposite of ToLocalTime. mktime works in whole
// seconds, so the fraction is added back from the original ticks at the end.
DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  Parts p = DateParts();
  std::tm wall{};
  wall.tm_year = p.year - 1900;
  wall.tm_mon = p.month - 1;
  wall.tm_mday = p.day;
  wall.tm_hour = Hour();
  wall.tm_min = Minute();
  wall.tm_sec = Second();
  wall.tm_isdst = -1;  // let the C library decide whether DST applies
  errno = 0;
  std::time_t t = std::mktime(&wall);
  // -1 is also the proper answer for the second before the epoch, so it counts as failure only
  // when errno was set too.
  if (t == static_cast<std::time_t>(-1) && errno != 0) {
    Debug::LogError("DateTime::ToUniversalTime: mktime failed, value kept as is");
    return DateTime(ticks_, DateTimeKind::Utc);
  }
  int64_t ticks = UnixEpochTicks + static_cast<int64_t>(t) * TimeSpan::TicksPerSecond;
  return Clamped(ticks + ticks_ % TimeSpan::TicksPerSecond, DateTimeKind::Utc, "ToUniversalTime");
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view format) {
  Pattern pattern;
  if (!Compile(format, pattern)) return std::nullopt;
  return ParseWith(text, pattern);
}

std::string DateTime::ToString(std::string_view format) const {
  Pattern pattern;
  if (!Compile(format, pattern)) return {};
  Parts p = DateParts();
  Fields f{p.year, p.month, p.day, Hour(), Minute(), Second(), Millisecond()};
  std::string out;
  out.reserve(format.size());
  for (size_t t = 0; t < pattern.count; ++t) {
    const Token& tok = pattern.tokens[t];
    if (tok.field == Field::Literal) {
      out += tok.literal;
      continue;
    }
    // No field is wider than four digits, so the text and its terminator fit. The width pads with
    // zeros: month 3 prints as "03".
    char buf[8];
    std::snprintf(buf, sizeof buf, "%0*d", tok.width, *f.slot(tok.field));
    out += buf;
  }
  return out;
}

std::string DateTime::ToString() const { return ToString("MM/dd/yyyy HH:mm:ss"); }

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  std::string_view s = TrimAscii(text);
  for (std::string_view format : {"MM/dd/yyyy HH:mm:ss", "yyyy-MM-dd HH:mm:ss", "MM/dd/yyyy HH:mm", "MM/dd/yyyy"}) {
    if (auto dt = ParseExact(s, format)) return dt;
  }

  // ISO 8601 as the runtime's round-trip form writes it: up to 7 fraction
  // digits and an optional 'Z'.
  constexpr size_t kIsoLength = 19;  // "yyyy-MM-ddTHH:mm:ss"
  if (s.size() < kIsoLength) return std::nullopt;
  std::optional<DateTime> dt = ParseExact(s.substr(0, kIsoLength), "yyyy-MM-ddTHH:mm:ss");
  if (!dt) return std::nullopt;
  std::string_view rest = s.substr(kIsoLength);
  int64_t fraction = 0;
  if (!rest.empty() && rest.front() == '.') {
    rest.remove_prefix(1);
    int digits = 0;
    // Stops after seven digits, the resolution of a tick; an eighth stays in rest and makes the
    // parse fail below.
    while (!rest.empty() && IsAsciiDigit(rest.front()) && digits < 7) {
      fraction = fraction * 10 + (rest.front() - '0');
      rest.remove_prefix(1);
      ++digits;
    }
    if (digits == 0) return std::nullopt;
    // Scales to ticks: ".5" reads as 5 and is multiplied by ten six times to 5000000, half a
    // second.
    for (int i = digits; i < 7; ++i) fraction *= 10;
  }
  DateTimeKind kind = DateTimeKind::Unspecified;
  // 'Z' only marks the kind; the digits are not shifted. An offset such as "+02:00" is left in
  // rest and refused.
  if (!rest.empty() && rest.front() == 'Z') {
    kind = DateTimeKind::Utc;
    rest.remove_prefix(1);
  }
  if (!rest.empty()) return std::nullopt;
  return DateTime(dt->Ticks() + fraction, kind);
}

// Reads the text as UTC with or without its 'Z', which is removed in either case, as Parse accepts
// just the capital one. The length and 'T' tests let only the ISO form through, shutting out the
// slash and space-separated formats. Digits past the millisecond are cut: ".1239" gives 123.
std::optional<int64_t> ParseUtcInstantMs(std::string_view text) {
  if (!text.empty() && (text.back() == 'Z' || text.back() == 'z')) text.remove_suffix(1);
  if (text.size() < 19 || text[10] != 'T') return std::nullopt;
  std::optional<DateTime> date = DateTime::Parse(text);
  if (!date) return std::nullopt;
  return date->ToUnixTimeMilliseconds();
}

}  // namespace engine
