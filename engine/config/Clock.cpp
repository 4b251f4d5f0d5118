/*
 * Answers the current time, either from the system clock or from a fixed instant that can be set
 * and moved. The readings all pass through NowUtcMs, and SplitMs and the C library then break the
 * milliseconds down into calendar fields. The state is shared by the whole process under one mutex
 * that is not recursive, so code that holds it must call SystemMs and not NowUtcMs.
 */
#include "engine/config/Clock.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace engine {
namespace {

struct ClockState {
  std::mutex mutex;
  bool fixed = false;
  int64_t fixedMs = 0;
};

ClockState& state() {
  // Built on the first call, so the clock also works while other static objects are being set up.
  static ClockState s;
  return s;
}

int64_t SystemMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Whole seconds and the millisecond within, rounding towards the past so
// instants before 1970 break down correctly.
void SplitMs(int64_t unixMs, time_t& seconds, int& millis) {
  // C++ division rounds towards zero: for -1 it gives 0 seconds and -1 ms, which the step below
  // turns into second -1 and 999 ms.
  int64_t s = unixMs / 1000;
  int64_t ms = unixMs % 1000;
  if (ms < 0) {
    ms += 1000;
    s -= 1;
  }
  seconds = static_cast<time_t>(s);
  millis = static_cast<int>(ms);
}

CalendarTime FromTm(int64_t unixMs, int millis, const std::tm& tm, int offsetMinutes) {
  CalendarTime t;
  t.unixMs = unixMs;
  t.offsetMinutes = offsetMinutes;
  // std::tm counts years from 1900 and months from 0, so 100 and 0 mean January 2000.
  t.year = tm.tm_year + 1900;
  t.month = tm.tm_mon + 1;
  t.day = tm.tm_mday;
  t.hour = tm.tm_hour;
  t.minute = tm.tm_min;
  t.second = tm.tm_sec;
  t.millisecond = millis;
  t.weekday = tm.tm_wday;
  t.yearDay = tm.tm_yday;
  return t;
}

CalendarTime BreakDownLocal(int64_t unixMs) {
  time_t seconds;
  int millis;
  SplitMs(unixMs, seconds, millis);
  std::tm tm{};
  // localtime_r alone keeps the zone it first read; tzset follows a changed TZ.
  tzset();
  localtime_r(&seconds, &tm);
  // tm_gmtoff is in seconds east of UTC: 19800 becomes 330 minutes.
  return FromTm(unixMs, millis, tm, static_cast<int>(tm.tm_gmtoff / 60));
}

}  // namespace

int64_t Clock::NowUtcMs() {
  ClockState& s = state();
  std::lock_guard lock(s.mutex);
  return s.fixed ? s.fixedMs : SystemMs();
}

int64_t Clock::NowLocalMs() {
  // One reading of the clock, so the offset belongs to the same instant.
  CalendarTime local = NowLocal();
  return local.unixMs + static_cast<int64_t>(local.offsetMinutes) * 60000;
}

CalendarTime Clock::NowUtc() {
  int64_t now = NowUtcMs();
  time_t seconds;
  int millis;
  SplitMs(now, seconds, millis);
  std::tm tm{};
  gmtime_r(&seconds, &tm);
  return FromTm(now, millis, tm, 0);
}

CalendarTime Clock::NowLocal() { return BreakDownLocal(NowUtcMs()); }

int Clock::localOffsetMinutes() { return NowLocal().offsetMinutes; }

void Clock::SetFixed(int64_t unixMs) {
  ClockState& s = state();
  std::lock_guard lock(s.mutex);
  s.fixed = true;
  s.fixedMs = unixMs;
}

void Clock::Advance(int64_t ms) {
  ClockState& s = state();
  std::lock_guard lock(s.mutex);
  if (!s.fixed) {
    s.fixed = true;
    s.fixedMs = SystemMs();
  }
  // A negative step moves the clock back.
  s.fixedMs += ms;
}

void Clock::UseSystem() {
  ClockState& s = state();
  std::lock_guard lock(s.mutex);
  s.fixed = false;
}

}  // namespace engine
