#pragma once
// The calendar clock: every date the game reads (daily rewards, event
// windows, timestamps sent to the web service) comes from here, so tests can
// fix and move it. Frame time is separate and never reads this clock.
#include <cstdint>

namespace engine {

// One instant broken down on a calendar, in UTC or in local time.
struct CalendarTime {
  int64_t unixMs = 0;      // the instant: milliseconds since 1970-01-01 00:00 UTC
  int offsetMinutes = 0;   // local time minus UTC; 0 for UTC fields
  int year = 1970;
  int month = 1;           // 1..12
  int day = 1;             // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;          // 0..60 (a leap second only if the C library reports one)
  int millisecond = 0;
  int weekday = 4;         // 0 = Sunday
  int yearDay = 0;         // 0 = 1 January
};

class Clock {
 public:
  // The instant, in milliseconds since the Unix epoch (UTC).
  static int64_t NowUtcMs();
  // The local wall-clock reading as milliseconds since the epoch, i.e.
  // NowUtcMs() plus the local offset: what a local calendar date is built from.
  static int64_t NowLocalMs();
  static CalendarTime NowUtc();
  static CalendarTime NowLocal();
  // Local offset from UTC, in minutes, at the clock's current instant (from
  // the C library's time-zone rules, so it follows TZ and daylight saving).
  static int localOffsetMinutes();

  // Test control. A fixed clock stays at its instant until moved.
  static void SetFixed(int64_t unixMs);
  // Moves a fixed clock; a system clock is first fixed at its current instant.
  static void Advance(int64_t ms);
  static void UseSystem();
};

}  // namespace engine
