#pragma once
// Weather and night of the next race. Endless runs use the stored choice
// ("weather_mode", "night_mode"); story levels, races and the random-weather
// choice each have an in-memory slot of this app run (cleared and day at
// start). Every getter and setter picks, in this order, the story slot, the
// race slot, the random slot, else the stored value.
#include "game/core/eWeather.h"

class WeatherConfiguration {
 public:
  eWeather getWeather(bool storymode, bool racemode, bool randommode) const;
  // With the random flag the given weather is ignored and a fresh draw
  // (cleared at even odds) goes into the random slot.
  void setWeather(eWeather weather, bool storymode, bool racemode, bool randommode);
  // Cleared unless a draw of 0..99 is above the cleared probability; then
  // storm, fog or snow at equal odds. Draws from the shared generator.
  static eWeather calcRandomWeather(int clearedProbability);

  // The random weather chosen on the older mode screens ("weather_random_mode").
  bool GetWeatherRandomMode() const;
  void SetWeatherRandomMode(bool random);

  bool getNightMode(bool storymode, bool racemode, bool randommode) const;
  // With the random flag the given value is ignored and the random slot
  // gets night at even odds.
  void setNightMode(bool night, bool storymode, bool racemode, bool randommode);
  static bool calcRandomNight();

  // The race slots are also written by the race set-up for the score's
  // weather bonus.
  eWeather WeatherRaceMode() const { return _WeatherRaceMode; }
  void setWeatherRaceMode(eWeather weather) { _WeatherRaceMode = weather; }
  bool NightRaceMode() const { return _NightRaceMode; }
  void setNightRaceMode(bool night) { _NightRaceMode = night; }
  eWeather WeatherStoryMode() const { return _WeatherStoryMode; }
  eWeather WeatherRandom() const { return _WeatherRandom; }
  bool NightStoryMode() const { return _NightStoryMode; }
  bool NightRandomMode() const { return _NightRandomMode; }

 private:
  eWeather _WeatherRaceMode = eWeather::cleared;
  eWeather _WeatherStoryMode = eWeather::cleared;
  eWeather _WeatherRandom = eWeather::cleared;
  bool _NightRaceMode = false;
  bool _NightStoryMode = false;
  bool _NightRandomMode = false;
};
