/*
 * Turns clock readings into stored date texts and keeps a running total of played time. The
 * unsaved part of that total is the distance from _InitGameTime to now; UpdateTotalPlayedTime
 * moves it into the preferences, while PlayedTime only reads it.
 */
#include "game/core/TimeConfiguration.h"

#include <optional>

#include "engine/config/Clock.h"
#include "engine/prefs/PlayerPrefs.h"

using namespace engine;

namespace {

constexpr const char* kDateFormat = "yyyyMMddHHmm";
constexpr const char* kLastSaveKey = "LastGPSSave";
constexpr const char* kPlayedTimeKey = "GPSPlayedTime";

}  // namespace

TimeConfiguration::TimeConfiguration() : _InitGameTime(Now()) {}

DateTime TimeConfiguration::Now() {
  return DateTime(DateTime::UnixEpochTicks + Clock::NowLocalMs() * TimeSpan::TicksPerMillisecond,
                  DateTimeKind::Local);
}

// Only a full 12-digit date is read; every other text (an empty key, an
// older format, a damaged value) stands for "never".
DateTime TimeConfiguration::Parse(std::string_view text) {
  if (text.size() != 12) return DateTime::MinValue();
  for (char c : text) {
    if (c < '0' || c > '9') return DateTime::MinValue();
  }
  // Twelve digits can still name no real date, such as month 13 in "202413010000"; that too ends
  // as the minimum date.
  std::optional<DateTime> date = DateTime::ParseExact(text, kDateFormat);
  return date ? *date : DateTime::MinValue();
}

std::string TimeConfiguration::Serialize(const DateTime& date) { return date.ToString(kDateFormat); }

DateTime TimeConfiguration::getGPSLastSaveTime() const { return Parse(PlayerPrefs::GetString(kLastSaveKey, "")); }

void TimeConfiguration::setGPSLastSaveTime(const DateTime& date) { PlayerPrefs::SetString(kLastSaveKey, Serialize(date)); }

TimeSpan TimeConfiguration::getTotalPlayedTime() const {
  // A missing entry and a text that does not parse both count as zero played time.
  std::optional<TimeSpan> span = TimeSpan::Parse(PlayerPrefs::GetString(kPlayedTimeKey, "00:00:00"));
  return span ? *span : TimeSpan::Zero();
}

void TimeConfiguration::UpdateTotalPlayedTime() {
  // One clock reading ends this span and starts the next, so no time is lost or counted twice
  // between them.
  DateTime now = Now();
  TimeSpan span = now - _InitGameTime;
  _InitGameTime = now;
  PlayerPrefs::SetString(kPlayedTimeKey, (getTotalPlayedTime() + span).ToString());
}

void TimeConfiguration::setTotalPlayedTime(TimeSpan span) {
  // Without this restart the next update would add time from before the replacement to the new
  // total.
  _InitGameTime = Now();
  PlayerPrefs::SetString(kPlayedTimeKey, span.ToString());
}

TimeSpan TimeConfiguration::PlayedTime() const { return Now() - _InitGameTime; }
