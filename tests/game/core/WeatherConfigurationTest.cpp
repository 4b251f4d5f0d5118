// Which weather and night slot answers, and the random draws.
#include "game/core/WeatherConfiguration.h"

#include <set>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/game/core/ConfigurationFixture.h"

using namespace engine;

namespace {

class WeatherConfigurationTest : public configtest::ConfigurationFixture {
 protected:
  WeatherConfiguration& weather() { return config().Weather(); }
};

TEST_F(WeatherConfigurationTest, StorySlotThenRaceSlotThenRandomSlotThenTheStoredChoice) {
  // With no flag set the value goes to the stored choice, which the next two calls must leave
  // alone.
  weather().setWeather(eWeather::fog, false, false, false);
  weather().setWeather(eWeather::snow, true, true, true);  // story wins over the other flags
  // Race and random are both set, and race takes the value, so the random slot stays as it was.
  weather().setWeather(eWeather::storm, false, true, true);
  struct Case {
    bool story, race, random;
    eWeather expected;
  };
  const Case cases[] = {
      {true, true, true, eWeather::snow},
      {false, true, true, eWeather::storm},
      {false, false, true, eWeather::cleared},  // the random slot was never drawn
      {false, false, false, eWeather::fog},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(weather().getWeather(c.story, c.race, c.random), c.expected) << c.story << c.race << c.random;
  }
  // The preference still holds fog, so snow and storm went to their slots without being written
  // there.
  EXPECT_EQ(PlayerPrefs::GetInt("weather_mode", -1), static_cast<int>(eWeather::fog));

  // The value comes first, then the story, race and random flags; this call fills the race slot
  // alone.
  weather().setNightMode(true, false, true, false);
  EXPECT_TRUE(weather().getNightMode(false, true, false));
  EXPECT_FALSE(weather().getNightMode(true, true, false));
  EXPECT_FALSE(weather().getNightMode(false, false, false));
  EXPECT_EQ(PlayerPrefs::GetInt("night_mode", 0), 0);
}

TEST_F(WeatherConfigurationTest, RandomFlagIgnoresTheGivenValueAndDraws) {
  // Draws with the same seed tell what the random slot must hold.
  Random::InitState(7);
  eWeather drawn = WeatherConfiguration::calcRandomWeather(50);
  Random::InitState(7);
  // Seeding again with 7 makes this draw repeat the one above. Storm is passed in, yet the slot
  // must hold the drawn weather.
  weather().setWeather(eWeather::storm, false, false, true);
  EXPECT_EQ(weather().getWeather(false, false, true), drawn);
  EXPECT_FALSE(PlayerPrefs::HasKey("weather_mode"));

  Random::InitState(11);
  // The upper bound of an integer Range is excluded, so the draw is 0 or 1.
  bool night = Random::Range(0, 2) == 1;
  Random::InitState(11);
  // The opposite of the expected value is passed, so a slot that simply kept its argument would
  // fail the check below.
  weather().setNightMode(!night, false, false, true);
  EXPECT_EQ(weather().getNightMode(false, false, true), night);
}

TEST_F(WeatherConfigurationTest, ClearedProbabilityBounds) {
  Random::InitState(3);
  std::set<eWeather> bad;
  // Both bounds are tried 300 times. Draws of 0..99 are all above -1, so cleared must not turn up
  // in the set, while the fixed seed keeps the run repeatable.
  for (int i = 0; i < 300; ++i) {
    EXPECT_EQ(WeatherConfiguration::calcRandomWeather(99), eWeather::cleared);  // no draw of 0..99 is above 99
    bad.insert(WeatherConfiguration::calcRandomWeather(-1));
  }
  EXPECT_EQ(bad, (std::set<eWeather>{eWeather::storm, eWeather::fog, eWeather::snow}));
}

}  // namespace
