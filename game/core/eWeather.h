#pragma once
// The race's weather. Stored in preferences ("weather_mode") and in ghost
// runs, so the numbers never change.
#include <string_view>

enum class eWeather : int {
  cleared = 0,
  storm = 1,
  fog = 2,
  snow = 3,
};

// The value's name ("storm"); "" for a number outside the list.
constexpr std::string_view ToString(eWeather weather) {
  switch (weather) {
    case eWeather::cleared: return "cleared";
    case eWeather::storm: return "storm";
    case eWeather::fog: return "fog";
    case eWeather::snow: return "snow";
  }
  return {};
}
