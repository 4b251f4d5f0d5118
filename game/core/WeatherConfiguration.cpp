/*
 * Chooses weather and night for a run from one of three in-memory slots or the preferences.
 * Getters and setters test the flags in the same order, so a value is read back with the flags it
 * was written with. The random slots are filled by a draw at set time, and reading them never
 * draws again.
 */
#include "game/core/WeatherConfiguration.h"

#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"

using namespace engine;

eWeather WeatherConfiguration::getWeather(bool storymode, bool racemode, bool randommode) const {
  if (storymode) return _WeatherStoryMode;
  if (racemode) return _WeatherRaceMode;
  if (randommode) return _WeatherRandom;
  return static_cast<eWeather>(PlayerPrefs::GetInt("weather_mode", 0));
}

void WeatherConfiguration::setWeather(eWeather weather, bool storymode, bool racemode, bool randommode) {
  // The first flag that is set wins: with both storymode and randommode the given weather is
  // stored and nothing is drawn.
  if (storymode) _WeatherStoryMode = weather;
  else if (racemode) _WeatherRaceMode = weather;
  else if (randommode) _WeatherRandom = calcRandomWeather(50);
  else PlayerPrefs::SetInt("weather_mode", static_cast<int>(weather));
}

eWeather WeatherConfiguration::calcRandomWeather(int clearedProbability) {
  int roll = Random::Range(0, 100);
  // A roll equal to the probability still counts as cleared: with 50, rolls 0 to 50 are cleared
  // and 51 to 99 lead to a second draw of 1 to 3, the numbers of storm, fog and snow.
  if (clearedProbability < roll) return static_cast<eWeather>(Random::Range(1, 4));
  return eWeather::cleared;
}

bool WeatherConfiguration::GetWeatherRandomMode() const { return PlayerPrefs::GetInt("weather_random_mode", 0) == 1; }

void WeatherConfiguration::SetWeatherRandomMode(bool random) { PlayerPrefs::SetInt("weather_random_mode", random ? 1 : 0); }

bool WeatherConfiguration::getNightMode(bool storymode, bool racemode, bool randommode) const {
  if (storymode) return _NightStoryMode;
  if (racemode) return _NightRaceMode;
  if (randommode) return _NightRandomMode;
  return PlayerPrefs::GetInt("night_mode", 0) == 1;
}

void WeatherConfiguration::setNightMode(bool night, bool storymode, bool racemode, bool randommode) {
  if (storymode) _NightStoryMode = night;
  else if (racemode) _NightRaceMode = night;
  else if (randommode) _NightRandomMode = calcRandomNight();
  else PlayerPrefs::SetInt("night_mode", night ? 1 : 0);
}

bool WeatherConfiguration::calcRandomNight() { return Random::Range(0, 2) == 1; }
