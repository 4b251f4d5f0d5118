// The player's configuration: cached name, toggles, invite links, the URL
// query parser, country, ads switch, the text-file writer, the internet
// probe, the reset and the list of keys the cloud save carries.
#include "game/core/Configuration.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/JavaBridge.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "game/ads/IAdsRemoteConfig.h"
#include "game/ads/QzoAds.h"
#include "game/ads/crosspromotion/CrossPromotionManager.h"
#include "tests/game/core/ConfigurationFixture.h"
#include "tests/support/LoopbackServer.h"

using namespace engine;

namespace {

// Adds only a file reader to the base fixture, whose constructor gives each test empty
// preferences, a fixed clock and a freshly reset configuration.
class ConfigurationTest : public configtest::ConfigurationFixture {
 protected:
  // Binary mode keeps line endings as they were written. A file that can't be opened reads as an
  // empty string, so compare with a text that isn't empty.
  static std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

// Follows the name through its three places: made on the first read, written to the preferences,
// then served again from memory and, after a restart, from the preferences.
TEST_F(ConfigurationTest, GuestNameIsMadeOnceAndKeptAcrossRuns) {
  std::string name = config().GetPlayerName();
  // Six characters of "guest_" and four digits. The check is fatal because substr and stoi below
  // rely on it: "guest_4821" gives 4821.
  ASSERT_EQ(name.size(), 10u) << name;
  EXPECT_TRUE(name.starts_with("guest_")) << name;
  int number = std::stoi(name.substr(6));
  EXPECT_GE(number, 1000);
  EXPECT_LE(number, 9999);
  EXPECT_EQ(PlayerPrefs::GetString("player_name"), name);
  EXPECT_EQ(config().GetPlayerName(), name);
  // The value in memory is gone now, so an equal name can only come from the preference.
  Restart();
  EXPECT_EQ(config().GetPlayerName(), name);
}

TEST_F(ConfigurationTest, NoNameMakesANewGuestEvenWhenItIsTheCachedName) {
  config().SetPlayerName("Rider");
  EXPECT_EQ(config().GetPlayerName(), "Rider");
  // "NoName" counts as having no name. It is in memory as well as stored at this point, so the
  // getter has to test the cached value too, not just the preference.
  config().SetPlayerName("NoName");  // what the consent withdrawal stores
  std::string guest = config().GetPlayerName();
  EXPECT_TRUE(guest.starts_with("guest_")) << guest;
  EXPECT_EQ(PlayerPrefs::GetString("player_name"), guest);
}

// One table drives both switches through member function pointers. Two changes bring a switch back
// to where it started, which tells a toggle from a call that only switches off.
TEST_F(ConfigurationTest, MusicAndSoundStartOnAndEachChangeToggles) {
  struct Case {
    const char* what;
    bool (Configuration::*get)() const;
    void (Configuration::*change)();
  };
  const Case cases[] = {{"music", &Configuration::getMusic, &Configuration::changeMusic},
                        {"sound", &Configuration::getSound, &Configuration::changeSound}};
  for (const Case& c : cases) {
    Configuration& cfg = config();
    EXPECT_TRUE((cfg.*c.get)()) << c.what;
    (cfg.*c.change)();
    EXPECT_FALSE((cfg.*c.get)()) << c.what;
    (cfg.*c.change)();
    EXPECT_TRUE((cfg.*c.get)()) << c.what;
  }
}

TEST_F(ConfigurationTest, ParameterFromUrl) {
  struct Case {
    const char* url;
    const char* param;
    // Two kinds of nothing are kept apart: an empty string means the name is there without a
    // value, and nullopt means it isn't there at all.
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"https://game.example/invite?id=42&x", "id", "42"},
      {"https://game.example/invite?id=42&x", "x", ""},
      {"https://game.example/invite?id=42&x", "y", std::nullopt},
      {"id=7&mode=race", "id", "7"},                 // no "?": the whole text is the query
      {"?id=1&id=2&id=3", "id", "1,2,3"},            // repeated names are joined
      {"?id=&id=2", "id", ",2"},
      {"?a=b=c", "a", "b"},                          // the value ends at a second "="
      {"?name=a%20b", "name", "a%20b"},              // no percent-decoding
      {"https://game.example/?", "id", std::nullopt},  // an empty query
      {"", "id", std::nullopt},
      {"u?a=1?b=2", "a", "1"},                       // only the text up to a second "?"
      {"u?a=1?b=2", "b", std::nullopt},
      {"?ID=5", "id", std::nullopt},                 // names match exactly
  };
  for (const Case& c : cases) {
    // The function takes the parameter name first and the URL second, the reverse of the table's
    // columns.
    EXPECT_EQ(Configuration::GetParameterFromURL(c.param, c.url), c.expected) << c.url << " / " << c.param;
  }
}

// Each id is stored with a "/" after it and the text is split at every "/", so one empty element
// always follows the last id. Code that walks the list has to expect it.
TEST_F(ConfigurationTest, InviteLinkIdsKeepTheirTrailingSeparator) {
  // Splitting an empty text still yields one empty element, so an empty list can't be told by its
  // size.
  EXPECT_EQ(config().GetDynamicLinkIds(), std::vector<std::string>{""});
  EXPECT_FALSE(config().OpenFromDynamicLink());

  config().AddDynamicLinkId("a");
  config().AddDynamicLinkId("b");
  EXPECT_EQ(config().GetDynamicLinkIds(), (std::vector<std::string>{"a", "b", ""}));
  EXPECT_TRUE(config().OpenFromDynamicLink());

  // An id that ends in "/" itself leaves an empty element behind it.
  config().AddDynamicLinkId("c/");
  config().AddDynamicLinkId("");
  // "a/" and "b/" are followed by "c/" with its separator, "c//", and by the bare separator of the
  // empty id. Five separators split into six elements, the last three of them empty.
  EXPECT_EQ(PlayerPrefs::GetString("dynamiclink_ids"), "a/b/c///");
  EXPECT_EQ(config().GetDynamicLinkIds(), (std::vector<std::string>{"a", "b", "c", "", "", ""}));

  config().ClearDynamicLinkIds();
  EXPECT_EQ(config().GetDynamicLinkIds(), std::vector<std::string>{""});
}

TEST_F(ConfigurationTest, CountryFallsBackToTheDeviceCountryWithoutStoringIt) {
  // The override stands in for the device's country, so the result doesn't depend on the machine
  // that runs the test.
  Settings::Instance().SetOverride(AdsPluginStandIn::kCountryKey, "AR");
  EXPECT_EQ(config().GetCountry(), "AR");
  // The fallback must not be written: a stored value would hide a later change of the device's
  // country.
  EXPECT_FALSE(PlayerPrefs::HasKey("UserCountry"));
  config().SetCountry("ES");
  EXPECT_EQ(config().GetCountry(), "ES");
}

TEST_F(ConfigurationTest, AdsSwitchReachesTheAdsPluginAndCrossPromotion) {
  auto* crossPromotion = GameObject::Create("CrossPromotion")->AddComponent<CrossPromotionManager>();
  const bool spenders = IAdsRemoteConfig::Defaults().GetValueBool(CrossPromotionManager::kSpendersKey);
  // Starts the flag at the opposite of the value expected later, so the check after SetAdsDisabled
  // can't pass unless the call has changed it.
  crossPromotion->deactivateBubbleCP = !spenders;

  EXPECT_TRUE(config().GetAdsEnabled());
  LogCapture log;
  config().SetAdsDisabled();
  // The cross-promotion views follow the spenders switch from now on.
  EXPECT_EQ(crossPromotion->deactivateBubbleCP.load(), spenders);
  EXPECT_FALSE(config().GetAdsEnabled());
  // The default of 1 makes a missing key fail here; only a stored 0 passes.
  EXPECT_EQ(PlayerPrefs::GetInt("AdsEnabled", 1), 0);
  EXPECT_TRUE(log.contains("SetAdsDisabled"));
  EXPECT_FALSE(QzoWrapper::Instance().IsAdsEnabled());

  // A restored save brings the switch back on; the start hands it over.
  PlayerPrefs::SetInt("AdsEnabled", 1);
  // Clears the calls made so far, so that the single one counted below belongs to InitAdsEnabled.
  JavaBridge::Instance().ClearRecordedCalls();
  config().InitAdsEnabled();
  auto calls = JavaBridge::Instance().RecordedCalls(QzoAds::kJavaClass, "SetAdsEnabled");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_TRUE(calls[0].args.at(0).AsBool());
  EXPECT_TRUE(QzoWrapper::Instance().IsAdsEnabled());
}

TEST_F(ConfigurationTest, ModeSelectionScreenFollowsTheRemoteProperty) {
  // Without the property, and with values other than 1 such as the 2 below, the map menu is used;
  // 1 alone brings the old screen back.
  EXPECT_EQ(config().GetUiModeSelectionName(), "UiMenuMap");
  SetRemote("old_ui_modeselection", 1);
  EXPECT_EQ(config().GetUiModeSelectionName(), "UiModeSelectionAllModes");
  SetRemote("old_ui_modeselection", 2);
  EXPECT_EQ(config().GetUiModeSelectionName(), "UiMenuMap");
}

TEST_F(ConfigurationTest, SaveTxtFileWritesTheWholeTextInTheDataFolder) {
  LogCapture log;
  ASSERT_TRUE(Configuration::SaveTxtFile("ghostData3.txt", "a much longer first text"));
  // The second text is shorter on purpose. A write that didn't cut the file first would leave
  // "shorth longer first text".
  ASSERT_TRUE(Configuration::SaveTxtFile("ghostData3.txt", "short"));
  EXPECT_EQ(ReadFile(dataDir() / "ghostData3.txt"), "short");
  EXPECT_TRUE(log.contains("writing " + (dataDir() / "ghostData3.txt").string()));
  EXPECT_TRUE(log.contains("ghostData3.txt name"));
}

TEST_F(ConfigurationTest, SaveTxtFileRefusesAnythingButAPlainName) {
  // Separators of both kinds are refused on any platform, and so is ".." anywhere in the name,
  // even in "a..b", which wouldn't leave the folder.
  const char* names[] = {"", ".", "..", "../escape.txt", "sub/file.txt", "/tmp/abs.txt", "sub\\file.txt", "a..b"};
  for (const char* name : names) {
    // A new capture for each name, so an error logged for an earlier name can't satisfy the check.
    LogCapture log;
    EXPECT_FALSE(Configuration::SaveTxtFile(name, "x")) << name;
    EXPECT_TRUE(log.contains(LogLevel::Error, "SaveTxtFile")) << name;
    // The "writing" line must be missing: a bad name has to be turned down before the file is
    // touched.
    EXPECT_FALSE(log.contains("writing")) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(dataDir().parent_path() / "escape.txt"));
  EXPECT_FALSE(std::filesystem::exists("/tmp/abs.txt"));
}

TEST_F(ConfigurationTest, SaveTxtFileReportsAFailedWrite) {
  // The name itself is a plain one and passes the name check, so the failure comes from opening
  // the file.
  std::filesystem::create_directory(dataDir() / "taken.txt");  // a folder where the file should go
  LogCapture log;
  EXPECT_FALSE(Configuration::SaveTxtFile("taken.txt", "x"));
  EXPECT_TRUE(log.contains(LogLevel::Error, "SaveTxtFile: could not write"));
  // The line with the file's name reports success, so it must not appear after a failed write.
  EXPECT_FALSE(log.contains("taken.txt name"));
}

TEST_F(ConfigurationTest, InternetProbeAnswersWithinItsLimit) {
  testsupport::LoopbackServer server;
  server.OnGet("/ok", [](const testsupport::LoopbackRequest&) { return testsupport::LoopbackReply{200, "hi"}; });
  // Captures the server because the redirect needs its address. The probe has to follow it to
  // "/ok" and judge the final answer, not the 302.
  server.OnGet("/moved", [&](const testsupport::LoopbackRequest&) {
    return testsupport::LoopbackReply{302, "", "text/plain", {{"Location", server.url("/ok")}}};
  });
  server.OnGet("/broken", [](const testsupport::LoopbackRequest&) { return testsupport::LoopbackReply{500, "no"}; });
  struct Case {
    std::string url;
    bool expected;
  };
  const Case cases[] = {
      {server.url("/ok"), true},
      {server.url("/moved"), true},
      {server.url("/missing"), false},  // 404
      {server.url("/broken"), false},
      {"not a url", false},
      {"ftp://127.0.0.1/", false},
  };
  for (const Case& c : cases) {
    // The override changes between calls, so the probe has to read its URL afresh each time.
    Settings::Instance().SetOverride("internet_probe_url", c.url);
    EXPECT_EQ(Configuration::GetInternetConnectionAvailable(), c.expected) << c.url;
  }

  // A connection closed without a reply, and a page that answers too late.
  Settings::Instance().SetOverride("internet_probe_url", server.url("/ok"));
  server.SetDropConnections(true);
  EXPECT_FALSE(Configuration::GetInternetConnectionAvailable());
  server.SetDropConnections(false);
  // The reply would come after 5 seconds, so the probe must give up by itself. The lower bound of
  // 2.5 shows that it really waited, and the upper bound of 4.0 that it didn't wait for the reply.
  server.SetDelay(std::chrono::milliseconds(5000));
  // A steady clock measures real time; the calendar clock is fixed by the fixture and would show
  // no time passing.
  auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(Configuration::GetInternetConnectionAvailable());
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_GE(seconds, 2.5);
  EXPECT_LT(seconds, 4.0);
}

TEST_F(ConfigurationTest, ResetGameWipesEveryPreference) {
  config().SetPlayerName("Rider");
  config().Bike().SetLives(3);
  config().Pushiap().InitStarterPacks();
  // A key the configuration knows nothing about, to show that the reset clears the whole store and
  // not a list of its own keys.
  PlayerPrefs::SetString("some_other_key", "x");
  config().ResetGame();
  for (const char* key : {"player_name", "Lives", "NextStarterPackTime", "some_other_key"}) {
    EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
  }
}

TEST_F(ConfigurationTest, CloudSaveKeysComeInTheSavedOrder) {
  const int storyLevels = 3;
  std::vector<Configuration::CloudSaveKey> keys = Configuration::CloudSaveKeys(storyLevels);
  // 24 general keys, seven for each of 21 bikes and one for each story level: 24 + 147 + 3 = 174.
  ASSERT_EQ(keys.size(), size_t(24 + 21 * 7 + storyLevels));

  // Two entries under one key would share a single stored value, so the set must be as large as
  // the list.
  std::set<std::string> distinct;
  for (const auto& k : keys) distinct.insert(k.key);
  EXPECT_EQ(distinct.size(), keys.size());

  EXPECT_EQ(keys[0].key, "AdsEnabled");
  EXPECT_EQ(keys[0].intDefault, 1);  // ads are on until switched off
  EXPECT_EQ(keys[7].key, "player_name");
  EXPECT_EQ(keys[7].type, 's');
  EXPECT_EQ(keys[14].key, "HighScore");
  EXPECT_EQ(keys[14].type, 'f');
  EXPECT_EQ(keys[23].key, "C");

  // Bike 1: paint channels, then Speed, Brake, Handling, Nitro.
  const char* bike1[] = {"COLR1_", "COLG1_", "COLB1_", "C1_0", "C1_2", "C1_1", "C1_4"};
  // Bike b starts at index 24 + 7 * b, so bike 1 takes 31 to 37. The upgrade suffixes run 0, 2, 1,
  // 4 and not in counting order; sorting them would change the order that the save relies on.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(keys[24 + 7 + i].key, bike1[i]);
  EXPECT_EQ(keys[24 + 7].type, 'f');
  EXPECT_FLOAT_EQ(keys[24 + 7].floatDefault, 0.7f);
  // Story levels are numbered from 0 and come last, so three levels fill indices 171 to 173 and
  // end in state2.
  EXPECT_EQ(keys.back().key, "story_mode_level_state2");
}

}  // namespace
