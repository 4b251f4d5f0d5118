// The configuration's bytes in the cloud save: what is carried, how values
// are written, and what a restore may write.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/format/BinaryWriter.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/race/ConfigurationSerializer.h"
#include "tests/game/store/StoreFixture.h"

namespace {

using engine::PlayerPrefs;
using Bytes = std::vector<std::uint8_t>;

// Runs saves and restores against the preferences that the store fixture provides. Values in the
// image are text led by a one-letter tag: i for an int, f for a float, s for a string.
class ConfigurationBytesTest : public storetest::StoreFixture {
 protected:
  // A failed parse is recorded but does not stop the test, as ASSERT cannot be used in a function
  // that returns a value. Callers then go on with whatever the serializer holds.
  static ConfigurationSerializer Read(const Bytes& bytes) {
    ConfigurationSerializer s;
    EXPECT_TRUE(s.DeserializeFromByteArray(bytes));
    return s;
  }
  // The marker keeps a missing key apart from one that is present with an empty value. The text
  // returned still has its tag.
  static std::string ValueOf(const ConfigurationSerializer& s, const std::string& key) {
    const std::string* value = s.configurationkeys().Find(key);
    return value ? *value : "<absent>";
  }
};

TEST_F(ConfigurationBytesTest, AFreshInstallCarriesEveryKeyWithItsDefault) {
  const int levels = 4;
  ConfigurationSerializer saved = Read(ConfigurationSerializer::getByteSave(levels));
  // 24 + 147 + 4 = 175 entries: the level count passed to the save adds one key per level. It is
  // an ASSERT because the next line dereferences begin().
  ASSERT_EQ(saved.configurationkeys().size(), size_t(24 + 21 * 7 + levels));
  EXPECT_EQ(saved.configurationkeys().begin()->first, "AdsEnabled");
  EXPECT_EQ(ValueOf(saved, "AdsEnabled"), "i1");
  EXPECT_EQ(ValueOf(saved, "Lives"), "i0");
  EXPECT_EQ(ValueOf(saved, "COLG20_"), "f0.7");
  EXPECT_EQ(ValueOf(saved, "HighScore"), "f0");
  EXPECT_EQ(ValueOf(saved, "story_mode_level_state3"), "i0");
  // The guest name made for the save is kept on this device too.
  std::string name = ValueOf(saved, "player_name");
  // rfind with position 0 can match only at the start, so this is a prefix test. The leading s is
  // the tag, which substr(1) drops before comparing with the stored name.
  ASSERT_EQ(name.rfind("sguest_", 0), 0u) << name;
  EXPECT_EQ(PlayerPrefs::GetString("player_name"), name.substr(1));
}

TEST_F(ConfigurationBytesTest, FloatsAreInvariantAndRoundTrip) {
  struct Case {
    float value;
    const char* text;
  };
  // 1234.5677 needs eight digits, where the usual six would give 1234.57. The two large values
  // must be written in full, not as 3e+07.
  const Case cases[] = {{0.7f, "f0.7"}, {1234.5677f, "f1234.5677"}, {16777216.0f, "f16777216"},
                        {30000000.0f, "f30000000"}, {-0.25f, "f-0.25"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    PlayerPrefs::SetFloat("HighScore", c.value);
    Bytes bytes = ConfigurationSerializer::getByteSave(0);
    EXPECT_EQ(ValueOf(Read(bytes), "HighScore"), c.text);
    // Without this overwrite, the exact comparison below would pass even if the restore wrote
    // nothing.
    PlayerPrefs::SetFloat("HighScore", 99.0f);
    ASSERT_TRUE(ConfigurationSerializer::setByteSave(bytes));
    EXPECT_EQ(PlayerPrefs::GetFloat("HighScore"), c.value);
  }
}

// Only the configuration's own keys, each of its own kind, are written back.
TEST_F(ConfigurationBytesTest, ARestoreWritesOnlyTheConfigurationsOwnKeys) {
  // Built by hand, since the image has to hold keys and values that a save does not produce.
  ConfigurationSerializer image;
  image.SetConfigurationKey("Lives", "i12");
  image.SetConfigurationKey("COLR2_", "f0,5");  // written with a decimal comma
  image.SetConfigurationKey("DailyGiftNextTime", "s202403061200");
  image.SetConfigurationKey("player_name", "sRider");
  image.SetConfigurationKey("story_mode_level_state1", "i2");
  image.SetConfigurationKey("story_mode_level_state9", "i1");     // another device's level
  image.SetConfigurationKey("story_mode_level_state999", "i2");   // the last the format carries
  image.SetConfigurationKey("story_mode_level_state1000", "i2");  // beyond it
  image.SetConfigurationKey("story_mode_level_state07", "i2");    // not how a level is spelt
  image.SetConfigurationKey("story_mode_level_state-1", "i2");
  image.SetConfigurationKey("session_count", "x5");              // unknown tag
  image.SetConfigurationKey("Score", "s100");                    // tagged as the wrong kind
  image.SetConfigurationKey("FreeBike", "ilots");                // not an int
  image.SetConfigurationKey("internet_probe_url", "shttp://example.invalid/");
  image.SetConfigurationKey("crrycoin1Stock", "s999999");
  // These two exist beforehand, so a skipped entry shows as 7 and 40 left standing, not as a
  // missing key.
  PlayerPrefs::SetInt("session_count", 7);
  PlayerPrefs::SetInt("Score", 40);

  engine::LogCapture log;
  // Refusal is per entry: the restore still succeeds and writes the good keys around the skipped
  // ones. The log capture has to exist before this call to see its messages.
  ASSERT_TRUE(ConfigurationSerializer::setByteSave(image.SerializeToByteArray()));
  EXPECT_EQ(PlayerPrefs::GetInt("Lives"), 12);
  EXPECT_EQ(PlayerPrefs::GetFloat("COLR2_"), 0.5f);
  EXPECT_EQ(PlayerPrefs::GetString("DailyGiftNextTime"), "202403061200");
  EXPECT_EQ(Configuration::Instance().GetPlayerName(), "Rider") << "the name in memory follows";
  EXPECT_EQ(PlayerPrefs::GetInt("story_mode_level_state1"), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("story_mode_level_state9"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("story_mode_level_state999"), 2);
  for (const char* key : {"story_mode_level_state1000", "story_mode_level_state07", "story_mode_level_state-1"})
    EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
  EXPECT_EQ(PlayerPrefs::GetInt("session_count"), 7);
  EXPECT_EQ(PlayerPrefs::GetInt("Score"), 40);
  EXPECT_FALSE(PlayerPrefs::HasKey("FreeBike"));
  EXPECT_FALSE(PlayerPrefs::HasKey("internet_probe_url"));
  EXPECT_FALSE(PlayerPrefs::HasKey("crrycoin1Stock"));
  for (const char* key : {"story_mode_level_state1000", "session_count", "Score", "FreeBike", "internet_probe_url",
                          "crrycoin1Stock"})
    EXPECT_TRUE(log.contains(std::string("skipped \"") + key)) << key;
}

TEST_F(ConfigurationBytesTest, ABadImageChangesNothing) {
  // The good image holds 5 while the device holds 8, so any bad image that got as far as writing
  // Lives would show as 5.
  PlayerPrefs::SetInt("Lives", 5);
  const Bytes good = ConfigurationSerializer::getByteSave(2);
  PlayerPrefs::SetInt("Lives", 8);

  std::vector<Bytes> bad;
  // Cuts the image at 0, 7, 14 and so on, starting with an empty one. The cut one byte short is
  // added separately, as steps of 7 may miss it.
  for (size_t n = 0; n < good.size(); n += 7) bad.emplace_back(good.begin(), good.begin() + static_cast<long>(n));
  bad.emplace_back(good.begin(), good.end() - 1);
  bad.push_back({0xFF, 0xFF, 0xFF, 0xFF});              // negative count
  // The count is little-endian, 0x40000000 or 1073741824, followed by only two bytes.
  bad.push_back({0x00, 0x00, 0x00, 0x40, 0x01, 'A'});   // a count far beyond the bytes
  // One entry, whose length is coded seven bits to a byte: four bytes of ones and a final 0x0F
  // fill all 32 bits, which reads as -1.
  bad.push_back({0x01, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F});  // negative key length
  // Complete entries are not enough; the image must also end exactly where the last one does.
  Bytes trailing = good;
  trailing.push_back(0);
  bad.push_back(trailing);
  for (const Bytes& bytes : bad) {
    SCOPED_TRACE(bytes.size());
    EXPECT_FALSE(ConfigurationSerializer::setByteSave(bytes));
    EXPECT_EQ(PlayerPrefs::GetInt("Lives"), 8);
  }
  // The undamaged image is still accepted after all the refusals, so it was the damage that caused
  // them.
  ASSERT_TRUE(ConfigurationSerializer::setByteSave(good));
  EXPECT_EQ(PlayerPrefs::GetInt("Lives"), 5);
}

}  // namespace
