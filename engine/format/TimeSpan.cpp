/*
 * Builds, combines, prints and reads signed tick counts. The From functions share Interval, which
 * rounds to milliseconds, and the operators share Saturate; both log and go to MinValue or
 * MaxValue instead of wrapping. ToString and Parse work on an unsigned magnitude, because the
 * lowest int64 has no positive counterpart. Parse does not saturate: malformed or out-of-range
 * text answers nullopt.
 */
#include "engine/format/TimeSpan.h"

#include <cmath>
#include <cstdio>

#include "engine/core/AsciiText.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Integer division truncates toward zero, so multiplying either limit back into ticks cannot
// overflow.
constexpr int64_t kMaxMilliseconds = INT64_MAX / TimeSpan::TicksPerMillisecond;
constexpr int64_t kMinMilliseconds = INT64_MIN / TimeSpan::TicksPerMillisecond;
constexpr int64_t kMaxDays = INT64_MAX / TimeSpan::TicksPerDay;  // 10675199

TimeSpan Interval(double value, double millisecondsPerUnit, std::string_view what) {
  if (std::isnan(value)) {
    Debug::LogError(std::string("TimeSpan::") + std::string(what) + ": value is NaN, using zero");
    return TimeSpan::Zero();
  }
  // Adding 0.5 and truncating is the runtime's rounding to whole milliseconds.
  double scaled = value * millisecondsPerUnit;
  // The half takes the sign of the value, so halves move away from zero: 2.5 ms becomes 3 and -2.5
  // ms becomes -3.
  double millis = scaled + (value >= 0 ? 0.5 : -0.5);
  // This must come before the cast below, since converting an out-of-range double to an integer is
  // undefined. Infinities end up here too.
  if (millis > static_cast<double>(kMaxMilliseconds) || millis < static_cast<double>(kMinMilliseconds)) {
    Debug::LogError(std::string("TimeSpan::") + std::string(what) + ": value out of range, saturating");
    return millis > 0 ? TimeSpan::MaxValue() : TimeSpan::MinValue();
  }
  return TimeSpan(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

// The caller gives the direction because a wrapped result has a misleading sign; on overflow the
// result is ignored.
TimeSpan Saturate(bool overflowed, int64_t result, bool towardPositive, std::string_view what) {
  if (!overflowed) return TimeSpan(result);
  Debug::LogError(std::string("TimeSpan ") + std::string(what) + " overflowed, saturating");
  return towardPositive ? TimeSpan::MaxValue() : TimeSpan::MinValue();
}

// Reads a run of digits at `pos`; answers how many were read (0 when none).
size_t ReadDigits(std::string_view s, size_t pos, size_t maxDigits, uint64_t& value) {
  size_t n = 0;
  value = 0;
  while (pos + n < s.size() && IsAsciiDigit(s[pos + n])) {
    // The answer is one above the limit, so each caller has to compare the count with its own
    // maximum before using value.
    if (n == maxDigits) return maxDigits + 1;  // too many digits: caller rejects
    value = value * 10 + static_cast<uint64_t>(s[pos + n] - '0');
    ++n;
  }
  return n;
}

}  // namespace

TimeSpan TimeSpan::FromDays(double value) { return Interval(value, 86'400'000.0, "FromDays"); }
TimeSpan TimeSpan::FromHours(double value) { return Interval(value, 3'600'000.0, "FromHours"); }
TimeSpan TimeSpan::FromMinutes(double value) { return Interval(value, 60'000.0, "FromMinutes"); }
TimeSpan TimeSpan::FromSeconds(double value) { return Interval(value, 1'000.0, "FromSeconds"); }
TimeSpan TimeSpan::FromMilliseconds(double value) { return Interval(value, 1.0, "FromMilliseconds"); }

TimeSpan TimeSpan::operator+(TimeSpan other) const {
  int64_t r = 0;
  bool o = __builtin_add_overflow(ticks_, other.ticks_, &r);
  // Addition overflows only when both operands have the same sign, so the sign of either one gives
  // the direction.
  return Saturate(o, r, other.ticks_ > 0, "addition");
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
  int64_t r = 0;
  bool o = __builtin_sub_overflow(ticks_, other.ticks_, &r);
  // Subtraction overflows only when the signs differ, and taking away a negative span pushes the
  // result upward.
  return Saturate(o, r, other.ticks_ < 0, "subtraction");
}

TimeSpan TimeSpan::operator-() const {
  // INT64_MIN cannot be negated in 64 bits; the 0 only fills the argument, and Saturate answers
  // MaxValue.
  return Saturate(ticks_ == INT64_MIN, ticks_ == INT64_MIN ? 0 : -ticks_, true, "negation");
}

// MinValue goes through the saturating negation, so its duration is MaxValue and a line is logged.
TimeSpan TimeSpan::Duration() const { return ticks_ < 0 ? -*this : *this; }

std::string TimeSpan::ToString() const {
  // Work on the magnitude as unsigned so MinValue has no overflow.
  uint64_t u = ticks_ < 0 ? 0 - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
  const auto perDay = static_cast<uint64_t>(TicksPerDay);
  const auto perSecond = static_cast<uint64_t>(TicksPerSecond);
  uint64_t days = u / perDay;
  uint64_t inDay = u % perDay;
  uint64_t hours = inDay / static_cast<uint64_t>(TicksPerHour);
  uint64_t minutes = inDay / static_cast<uint64_t>(TicksPerMinute) % 60;
  uint64_t seconds = inDay / perSecond % 60;
  // A day is a whole number of seconds, so the remainder can be taken from the full magnitude.
  uint64_t fraction = u % perSecond;

  char buf[64];
  int n = 0;
  if (ticks_ < 0) buf[n++] = '-';
  if (days != 0) {
    n += std::snprintf(buf + n, sizeof buf - static_cast<size_t>(n), "%llu.", static_cast<unsigned long long>(days));
  }
  n += std::snprintf(buf + n, sizeof buf - static_cast<size_t>(n), "%02u:%02u:%02u", static_cast<unsigned>(hours),
                     static_cast<unsigned>(minutes), static_cast<unsigned>(seconds));
  if (fraction != 0) {
    // The leading zeros carry the place value: a single tick prints as ".0000001".
    std::snprintf(buf + n, sizeof buf - static_cast<size_t>(n), ".%07u", static_cast<unsigned>(fraction));
  }
  return buf;
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view s) {
  size_t pos = 0;
  bool negative = false;
  if (pos < s.size() && s[pos] == '-') {
    negative = true;
    ++pos;
  }

  // The first number is days when followed by '.' or by nothing, else hours.
  uint64_t first = 0;
  size_t n = ReadDigits(s, pos, 8, first);
  if (n == 0 || n > 8) return std::nullopt;
  pos += n;

  uint64_t days = 0;
  uint64_t hours = 0;
  if (pos == s.size()) {
    days = first;
  } else if (s[pos] == '.') {
    days = first;
    ++pos;
    // After "days." the hours must be followed by minutes, so "1.02" is refused while "1.02:30" is
    // read.
    n = ReadDigits(s, pos, 2, hours);
    if (n == 0 || n > 2) return std::nullopt;
    pos += n;
    if (pos == s.size() || s[pos] != ':') return std::nullopt;
  } else if (s[pos] == ':') {
    if (n > 2) return std::nullopt;
    hours = first;
  } else {
    return std::nullopt;
  }

  uint64_t minutes = 0;
  uint64_t seconds = 0;
  uint64_t fraction = 0;
  if (pos < s.size()) {
    // Any text left at this point starts with ':', as the branches above returned for everything
    // else.
    ++pos;  // the ':' after hours
    n = ReadDigits(s, pos, 2, minutes);
    if (n != 2) return std::nullopt;
    pos += n;
    if (pos < s.size() && s[pos] == ':') {
      ++pos;
      n = ReadDigits(s, pos, 2, seconds);
      if (n != 2) return std::nullopt;
      pos += n;
      if (pos < s.size() && s[pos] == '.') {
        ++pos;
        n = ReadDigits(s, pos, 7, fraction);
        if (n == 0 || n > 7) return std::nullopt;
        pos += n;
        // Missing digits are filled on the right, so ".5" becomes 5000000 ticks, half a second.
        for (size_t i = n; i < 7; ++i) fraction *= 10;
      }
    }
    if (pos != s.size()) return std::nullopt;
  }

  // Fields do not carry over, so "24:00:00" is refused. One day above kMaxDays passes here and is
  // left to the exact limit below.
  if (hours > 23 || minutes > 59 || seconds > 59 || days > static_cast<uint64_t>(kMaxDays) + 1) return std::nullopt;
  // days <= kMaxDays + 1 keeps this product inside 64 unsigned bits.
  uint64_t magnitude = days * static_cast<uint64_t>(TicksPerDay) + hours * static_cast<uint64_t>(TicksPerHour) +
                       minutes * static_cast<uint64_t>(TicksPerMinute) +
                       seconds * static_cast<uint64_t>(TicksPerSecond) + fraction;
  // The negative side reaches one tick further than the positive side.
  const uint64_t limit = negative ? uint64_t{1} << 63 : static_cast<uint64_t>(INT64_MAX);
  if (magnitude > limit) return std::nullopt;
  // Negating while unsigned lets a magnitude of 2^63 become INT64_MIN without signed overflow.
  if (negative) return TimeSpan(static_cast<int64_t>(0 - magnitude));
  return TimeSpan(static_cast<int64_t>(magnitude));
}

}  // namespace engine
