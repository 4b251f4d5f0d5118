#pragma once
// Dates and played time of the player's configuration. Dates are stored as
// 12-digit local-time texts ("yyyyMMddHHmm", seconds dropped); a text that is
// not exactly such a date reads as the minimum date, never as an error. The
// played time carried by the cloud save is a time-span text.
#include <string>
#include <string_view>

#include "engine/format/DateTime.h"
#include "engine/format/TimeSpan.h"

class TimeConfiguration {
 public:
  // Starts the unsaved played-time span now.
  TimeConfiguration();

  // The calendar clock's local time (engine::Clock, fixed in tests).
  static engine::DateTime Now();

  static engine::DateTime Parse(std::string_view text);
  static std::string Serialize(const engine::DateTime& date);

  // Time of the last cloud save ("LastGPSSave").
  engine::DateTime getGPSLastSaveTime() const;
  void setGPSLastSaveTime(const engine::DateTime& date);

  // Total played time carried by the cloud save ("GPSPlayedTime").
  engine::TimeSpan getTotalPlayedTime() const;
  // Adds the time since InitGameTime to the total and restarts the span.
  void UpdateTotalPlayedTime();
  // Replaces the total (a restored save) and restarts the span.
  void setTotalPlayedTime(engine::TimeSpan span);
  engine::TimeSpan PlayedTime() const;

  engine::DateTime InitGameTime() const { return _InitGameTime; }
  void setInitGameTime(const engine::DateTime& time) { _InitGameTime = time; }

 private:
  engine::DateTime _InitGameTime;
};
