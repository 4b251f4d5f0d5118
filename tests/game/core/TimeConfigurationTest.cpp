// The 12-digit date text, the played-time span text and how the played
// time grows between cloud saves.
#include "game/core/TimeConfiguration.h"

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "tests/game/core/ConfigurationFixture.h"

using namespace engine;

namespace {

class TimeConfigurationTest : public configtest::ConfigurationFixture {
 protected:
  // Goes through config() on each call, so a test that calls Restart() holds no reference from
  // before it.
  TimeConfiguration& time() { return config().Time(); }
};

// The parts must form a real date, because the result of Make is dereferenced without a test.
DateTime At(int y, int mo, int d, int h, int mi, int s = 0) { return *DateTime::Make(y, mo, d, h, mi, s); }

TEST_F(TimeConfigurationTest, DatesRoundTripThroughTwelveDigits) {
  struct Case {
    DateTime date;
    const char* text;
    DateTime readBack;  // the seconds are not kept
  };
  // Seconds are cut, not rounded: 23:59:59 on 29 February reads back as 23:59 of the same day,
  // where rounding would move it to 1 March.
  const Case cases[] = {
      {At(2024, 3, 5, 7, 9, 30), "202403050709", At(2024, 3, 5, 7, 9)},
      {At(2000, 1, 1, 0, 0), "200001010000", At(2000, 1, 1, 0, 0)},
      {At(2024, 2, 29, 23, 59, 59), "202402292359", At(2024, 2, 29, 23, 59)},
      {At(9999, 12, 31, 23, 59), "999912312359", At(9999, 12, 31, 23, 59)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TimeConfiguration::Serialize(c.date), c.text);
    EXPECT_EQ(TimeConfiguration::Parse(c.text), c.readBack) << c.text;
  }
}

TEST_F(TimeConfigurationTest, AnyOtherTextReadsAsTheMinimumDate) {
  // The first four texts differ in length. The others have twelve characters and one thing wrong
  // each, among them a sign and a leading space that a lenient number parser would let through.
  const char* texts[] = {
      "",               // never written
      "20240305",       // eight digits
      "20240305070",    // eleven
      "2024030507090",  // thirteen
      "2024-3050709",   // twelve characters, not all digits
      "+02403050709",
      " 02403050709",
      "202413050709",   // month 13
      "202402300709",   // 30 February
      "202403052400",   // hour 24
      "202403050760",   // minute 60
      "000003050709",   // year 0
  };
  for (const char* text : texts) EXPECT_EQ(TimeConfiguration::Parse(text), DateTime::MinValue()) << text;
}

TEST_F(TimeConfigurationTest, LastSaveTimeIsStoredAsItsText) {
  EXPECT_EQ(time().getGPSLastSaveTime(), DateTime::MinValue());
  // The 30 seconds are lost on the way through the preference, so the date read back is 07:09:00.
  time().setGPSLastSaveTime(At(2024, 3, 5, 7, 9, 30));
  EXPECT_EQ(PlayerPrefs::GetString("LastGPSSave"), "202403050709");
  EXPECT_EQ(time().getGPSLastSaveTime(), At(2024, 3, 5, 7, 9));
}

TEST_F(TimeConfigurationTest, PlayedTimeTexts) {
  struct Case {
    const char* stored;
    TimeSpan expected;
  };
  // Days stand before a dot, so 2.03:04:05 is two days, three hours, four minutes and five
  // seconds.
  const Case cases[] = {
      {"00:00:00", TimeSpan::Zero()},
      {"01:30:00", TimeSpan::FromMinutes(90)},
      {"2.03:04:05", TimeSpan(2 * TimeSpan::TicksPerDay + 3 * TimeSpan::TicksPerHour + 4 * TimeSpan::TicksPerMinute +
                              5 * TimeSpan::TicksPerSecond)},
      {"not a span", TimeSpan::Zero()},
      {"25:00:00", TimeSpan::Zero()},  // hours beyond a day are not a span text
  };
  for (const Case& c : cases) {
    PlayerPrefs::SetString("GPSPlayedTime", c.stored);
    EXPECT_EQ(time().getTotalPlayedTime(), c.expected) << c.stored;
  }
  // A missing key must read as zero as well, not just a text that cannot be parsed.
  PlayerPrefs::DeleteKey("GPSPlayedTime");
  EXPECT_EQ(time().getTotalPlayedTime(), TimeSpan::Zero());
  // 26.5 hours is one day, two hours and thirty minutes, hence the text 1.02:30:00.
  time().setTotalPlayedTime(TimeSpan::FromHours(26.5));
  EXPECT_EQ(PlayerPrefs::GetString("GPSPlayedTime"), "1.02:30:00");
  EXPECT_EQ(time().getTotalPlayedTime(), TimeSpan::FromHours(26.5));
}

TEST_F(TimeConfigurationTest, EachSaveAddsOnlyTheTimeSinceTheLastOne) {
  // The app started with the fixture; a total from earlier runs is kept.
  time().setTotalPlayedTime(TimeSpan::FromHours(2));
  // 2 stored hours and 1.5 played ones make 3.5.
  AdvanceHours(1.5);
  time().UpdateTotalPlayedTime();
  EXPECT_EQ(time().getTotalPlayedTime(), TimeSpan::FromHours(3.5));
  AdvanceHours(0.25);
  // The save moved the starting point: 15 minutes are counted here, not the 1.75 hours since the
  // app start.
  EXPECT_EQ(time().PlayedTime(), TimeSpan::FromMinutes(15));
  // Adding the whole run again would give 5.25 hours instead of 3.75.
  time().UpdateTotalPlayedTime();
  EXPECT_EQ(time().getTotalPlayedTime(), TimeSpan::FromHours(3.75));
  EXPECT_EQ(time().PlayedTime(), TimeSpan::Zero());
}

TEST_F(TimeConfigurationTest, FirstSaveOfARunCountsFromTheAppStart) {
  // Written as text before the restart, as an earlier run would leave it; the half hour is then
  // added to these five.
  PlayerPrefs::SetString("GPSPlayedTime", "05:00:00");
  Restart();  // the app starts now
  AdvanceHours(0.5);
  time().UpdateTotalPlayedTime();
  EXPECT_EQ(time().getTotalPlayedTime(), TimeSpan::FromHours(5.5));
}

}  // namespace
