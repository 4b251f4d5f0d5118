// The cloud save end to end: the blob, a save on one device and its
// restore on another, and answers that come too late.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/config/DataDir.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/platform/GamesService.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/race/ConfigurationSerializer.h"
#include "game/race/SavedGamesManager.h"
#include "game/services/GooglePlayServicesCloud.h"
#include "game/store/library/StoreInventorySerializer.h"
#include "game/ui/localisation/LanguageSettings.h"
#include "tests/game/store/StoreFixture.h"
#include "tests/support/TempDir.h"

namespace {

using engine::GameObject;
using engine::GamesService;
using engine::PlayerPrefs;
using engine::TimeSpan;
using Bytes = std::vector<std::uint8_t>;

constexpr int kStoryLevels = 3;
constexpr float kFrame = 1.0f / 60.0f;

class SavedGamesTest : public storetest::StoreFixture {
 protected:
  SavedGamesTest() { StartDevice(); }
  // The second phone's directory goes with this fixture: close what writes
  // there first.
  ~SavedGamesTest() override {
    for (MyStore* store : engine::FindObjectsOfType<MyStore>()) engine::DestroyImmediate(store->gameObject());
    PlayerPrefs::Close();
    GamesService::Instance().ResetForTests();
    LanguageSettings::ResetForTests();
    engine::DataDir::Set(dataDir());
  }

  // What a device's scene holds: the cloud slot, the store and the
  // saved-games manager, with the games service signed in.
  void StartDevice(bool signIn = true) {
    cloud_ = GameObject::Create("Cloud")->AddComponent<GooglePlayServicesCloud>();
    cloud_->Init();
    store_ = MakeStore();
    manager_ = GameObject::Create("SavedGames")->AddComponent<SavedGamesManager>();
    manager_->StoryLevelsCount = [] { return kStoryLevels; };
    manager_->StoryInit = [this] { ++storyInits_; };
    GamesService::Instance().Initialize(engine::GamesServiceConfig{true});
    if (!signIn) return;
    bool done = false;
    GamesService::Instance().Authenticate([&](bool, const std::string&) { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }));
    ASSERT_TRUE(GamesService::Instance().IsAuthenticated());
  }

  // A second phone: a fresh data directory, preferences and stand-ins.
  void MoveToFreshDevice() {
    for (GameObject* go : {cloud_->gameObject(), store_->gameObject(), manager_->gameObject()})
      engine::DestroyImmediate(go);
    PlayerPrefs::Close();
    engine::DataDir::Set(otherDevice_.path());
    ResetPlatform();
    ASSERT_TRUE(PlayerPrefs::Open(otherDevice_.path()));
    StartDevice();
  }

  std::optional<bool> SaveAndWait() {
    std::optional<bool> answer;
    manager_->Save([&](bool ok) { answer = ok; });
    RunUntil([&] { return answer.has_value(); }, 60);
    return answer;
  }

  GooglePlayServicesCloud* cloud_ = nullptr;
  MyStore* store_ = nullptr;
  SavedGamesManager* manager_ = nullptr;
  int storyInits_ = 0;
  testsupport::TempDir otherDevice_{"redline-device-b"};
};

TEST_F(SavedGamesTest, TheBlobIsTimeThenStoreThenConfiguration) {
  const Bytes store = {1, 2, 3};
  const Bytes config = {9};
  Bytes blob = SavedGamesManager::BuildBlob("202403050700", store, config);
  Bytes expected = {12, '2', '0', '2', '4', '0', '3', '0', '5', '0', '7', '0', '0', 3, 0, 0, 0, 1, 2, 3, 1, 0, 0, 0, 9};
  EXPECT_EQ(blob, expected);
  std::optional<SavedGamesManager::Blob> read = SavedGamesManager::ReadBlob(blob);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->time, "202403050700");
  EXPECT_EQ(read->store, store);
  EXPECT_EQ(read->configuration, config);

  // Every shorter blob, lengths beyond the end or negative, and bytes after
  // the configuration are refused before anything is taken from them.
  engine::LogCapture log;
  for (size_t n = 0; n < blob.size(); ++n)
    EXPECT_FALSE(SavedGamesManager::ReadBlob(Bytes(blob.begin(), blob.begin() + static_cast<long>(n)))) << n;
  Bytes tooLong = blob;
  tooLong[13] = 0xFF;  // store length 255
  EXPECT_FALSE(SavedGamesManager::ReadBlob(tooLong));
  Bytes negative = blob;
  negative[16] = 0x80;  // store length negative
  EXPECT_FALSE(SavedGamesManager::ReadBlob(negative));
  Bytes trailing = blob;
  trailing.push_back(0);
  EXPECT_FALSE(SavedGamesManager::ReadBlob(trailing));
}

// Save on one phone, restore on a fresh one: every configuration value,
// story state and inventory entry comes back, and a veteran skips the
// first-run flow.
TEST_F(SavedGamesTest, ASaveRestoresOnAnotherDevice) {
  Configuration& configuration = Configuration::Instance();
  configuration.SetPlayerName("Marta");
  configuration.SetCountry("es");
  configuration.Bike().SetLives(7);
  configuration.Bike().SetBike(eBike::YamahaR1);
  configuration.Bike().SetAccesory(eBike::YamahaR1, eAccesory::Nitro, 2);
  configuration.Bike().SetCarColorRGB(eBike::YamahaR1, 0.1f, 0.25f, 0.7f, 1.0f);
  PlayerPrefs::SetFloat("HighScore", 10543.75f);
  PlayerPrefs::SetInt("games_played", 3);
  PlayerPrefs::SetString("DailyGiftNextTime", "202403061200");
  for (int level = 0; level < kStoryLevels; ++level)
    PlayerPrefs::SetInt("story_mode_level_state" + std::to_string(level), level == 2 ? 1 : 2);
  store_->GiveCoins(123456789.0, eCurrency::coin1);
  store_->GiveCar(eBike::YamahaR1);
  store_->GiveAccesory(eBike::YamahaR1, eAccesory::Paint, 0);
  store_->GrantPack(eStoreId::weeklys, nullptr);
  AdvanceHours(30);

  const Bytes inventory = store_->getByteSave();
  const Bytes settings = ConfigurationSerializer::getByteSave(kStoryLevels);
  ASSERT_EQ(SaveAndWait(), std::optional<bool>(true));
  const std::string saveTime = PlayerPrefs::GetString("LastGPSSave");
  EXPECT_EQ(saveTime, "202403061300");

  // What the cloud keeps of this phone.
  std::optional<Bytes> uploaded;
  cloud_->LoadGameData([&](Bytes b) { uploaded = std::move(b); });
  ASSERT_TRUE(RunUntil([&] { return uploaded.has_value(); }));
  ASSERT_FALSE(uploaded->empty());
  std::optional<TimeSpan> played;
  std::string description;
  manager_->OpenSavedGame([&](bool found, TimeSpan t, std::string d) {
    EXPECT_TRUE(found);
    played = t;
    description = d;
  });
  ASSERT_TRUE(RunUntil([&] { return played.has_value(); }));
  EXPECT_EQ(description, saveTime + "|" + SavedGamesManager::DeviceModel());
  EXPECT_EQ(*played, TimeSpan::FromHours(30));

  MoveToFreshDevice();
  ASSERT_NE(ConfigurationSerializer::getByteSave(kStoryLevels), settings);
  std::optional<bool> found;
  manager_->OpenSavedGame([&](bool f, TimeSpan, std::string) { found = f; });
  ASSERT_TRUE(RunUntil([&] { return found.has_value(); }));
  EXPECT_FALSE(*found) << "nothing saved from this phone yet";

  // The cloud brings the other phone's save, played longer, so it wins.
  GamesService::Instance().savedGames().AddConflictingVersionForTests(GooglePlayServicesCloud::kSlotName, *uploaded,
                                                                      *played, description);
  found.reset();
  manager_->OpenSavedGame([&](bool f, TimeSpan, std::string) { found = f; });
  ASSERT_TRUE(RunUntil([&] { return found.has_value(); }));
  EXPECT_TRUE(*found);
  std::optional<bool> loaded;
  manager_->LoadSavedGame([&](bool ok) { loaded = ok; });
  ASSERT_TRUE(RunUntil([&] { return loaded.has_value(); }));
  ASSERT_TRUE(*loaded);

  EXPECT_EQ(store_->getByteSave(), inventory);
  EXPECT_EQ(store_->FindCurrency(eCurrency::coin1)->stock(), 123456789.0);
  EXPECT_EQ(PlayerPrefs::GetString("crrycoin1Stock"), "123456789") << "written through to this phone";
  EXPECT_TRUE(store_->FindProduct<SubscriptionProduct>("weeklys")->extraData().isGivePrice);

  // Every value as saved, except the first-run marks a veteran gets.
  ConfigurationSerializer before, after;
  ASSERT_TRUE(before.DeserializeFromByteArray(settings));
  ASSERT_TRUE(after.DeserializeFromByteArray(ConfigurationSerializer::getByteSave(kStoryLevels)));
  const std::vector<std::string> firstRun = {"LastTutorialState", "TutorialShow", "controlsSelectionShowed",
                                             "demo_race_played", "first_play_blocked_played"};
  for (const auto& [key, value] : before.configurationkeys()) {
    SCOPED_TRACE(key);
    const std::string* restored = after.configurationkeys().Find(key);
    ASSERT_NE(restored, nullptr);
    if (std::find(firstRun.begin(), firstRun.end(), key) != firstRun.end())
      EXPECT_EQ(*restored, key == "LastTutorialState" ? "i3" : "i1");
    else
      EXPECT_EQ(*restored, value);
  }
  EXPECT_EQ(Configuration::Instance().GetPlayerName(), "Marta");
  EXPECT_EQ(PlayerPrefs::GetInt("story_mode_level_state2"), 1);
  EXPECT_EQ(storyInits_, 1);
  EXPECT_EQ(PlayerPrefs::GetString("LastGPSSave"), saveTime);
  EXPECT_EQ(Configuration::Instance().Time().getTotalPlayedTime(), TimeSpan::FromHours(30));
  EXPECT_FALSE(Configuration::Instance().GetAdsEnabled()) << "the subscription's ads switch came along";
}

TEST_F(SavedGamesTest, ASaveThatIsNotReadableRestoresNothing) {
  store_->GiveCoins(50, eCurrency::coin1);
  PlayerPrefs::SetInt("Lives", 4);
  SavedGamesManager::sSavedGameData data;
  data.ConfigurationData = ConfigurationSerializer::getByteSave(kStoryLevels);
  data.StoreData = {0x01, 0, 0, 0, 0x05};  // an inventory cut short
  PlayerPrefs::SetInt("Lives", 9);
  engine::LogCapture log;
  EXPECT_FALSE(manager_->ProcessSavedData(data));
  EXPECT_EQ(PlayerPrefs::GetInt("Lives"), 9) << "the configuration was not written either";
  EXPECT_EQ(store_->FindCurrency(eCurrency::coin1)->stock(), 50);
  EXPECT_EQ(storyInits_, 0);
}

// A restore keeps this device's language and its answer to the controls
// question (the save's values come first, the kept ones after them), and
// takes another device's story states where this game has no story mode.
TEST_F(SavedGamesTest, ARestoreKeepsThisDevicesLanguageAndControlsChoice) {
  Configuration& configuration = Configuration::Instance();
  PlayerPrefs::SetInt("story_mode_level_state0", 2);
  PlayerPrefs::SetInt("story_mode_level_state2", 1);
  SavedGamesManager::sSavedGameData data;
  data.ConfigurationData = ConfigurationSerializer::getByteSave(kStoryLevels);  // choice not yet seen
  data.StoreData = store_->getByteSave();
  PlayerPrefs::DeleteAll();

  LanguageSettings::InitLanguage();
  LanguageSettings::SetLanguage(SystemLanguage::French, false);
  configuration.setControls(eControls::Buttons);
  configuration.SetControlSelectionShowed();
  manager_->StoryLevelsCount = [] { return 0; };  // no story mode here

  ASSERT_TRUE(manager_->ProcessSavedData(data));
  EXPECT_TRUE(configuration.GetControlSelectionShowed()) << "not asked the controls question again";
  EXPECT_EQ(configuration.getControls(), eControls::Buttons);
  EXPECT_EQ(LanguageSettings::currenLanguage(), SystemLanguage::French);
  EXPECT_EQ(PlayerPrefs::GetString("currentLanguage"), "French");
  EXPECT_EQ(PlayerPrefs::GetInt("story_mode_level_state0", -1), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("story_mode_level_state2", -1), 1);
}

// A cloud save whose inventory holds a stock the store cannot hold restores
// nothing: neither the coins nor the configuration change.
TEST_F(SavedGamesTest, ACloudSaveWithABadStockRestoresNothing) {
  store_->GiveCoins(800, eCurrency::coin1);
  PlayerPrefs::SetInt("Lives", 4);
  int hours = 1;
  for (const char* stock : {"lots", "NaN", "1e999", "-250000", "1e300"}) {
    SCOPED_TRACE(stock);
    StoreInventorySerializer* s = GameObject::Create("S")->AddComponent<StoreInventorySerializer>();
    StoreTextMap coins;
    coins.Set("Stock", stock);
    s->SetCurrency("coin1", coins);
    PlayerPrefs::SetInt("Lives", 9);
    const Bytes settings = ConfigurationSerializer::getByteSave(kStoryLevels);
    PlayerPrefs::SetInt("Lives", 4);
    const Bytes blob = SavedGamesManager::BuildBlob("202403050700", s->SerializeToByteArray(), settings);
    GamesService::Instance().savedGames().AddConflictingVersionForTests(
        GooglePlayServicesCloud::kSlotName, blob, TimeSpan::FromHours(hours++), "202403050700|Phone");

    std::optional<bool> found;
    manager_->OpenSavedGame([&](bool f, TimeSpan, std::string) { found = f; });
    ASSERT_TRUE(RunUntil([&] { return found.has_value(); }));
    ASSERT_TRUE(*found);
    std::optional<bool> loaded;
    manager_->LoadSavedGame([&](bool ok) { loaded = ok; });
    ASSERT_TRUE(RunUntil([&] { return loaded.has_value(); }));
    EXPECT_FALSE(*loaded);
    EXPECT_EQ(store_->FindCurrency(eCurrency::coin1)->stock(), 800);
    EXPECT_EQ(PlayerPrefs::GetString("crrycoin1Stock"), "800");
    EXPECT_EQ(PlayerPrefs::GetInt("Lives"), 4);
  }
}

// An answer that comes after its request timed out is ignored: it neither
// answers again nor reaches the request that came next.
TEST_F(SavedGamesTest, ALateAnswerNeverReachesANewerRequest) {
  std::vector<std::string> answers;
  // The service opens the slot in one frame and writes it in the next; the
  // first save's time-out passes in between, so the write's answer comes late.
  manager_->Save([&](bool ok) { answers.push_back(ok ? "first ok" : "first failed"); });
  engine::WallClock::AdvanceForTests(16.0);
  world().Frame(0.25f);
  ASSERT_EQ(answers, std::vector<std::string>{"first failed"});

  // The next save is made signed out, so only its own time-out may answer
  // it; the first write's answer arrives meanwhile.
  GamesService::Instance().SignOut();
  manager_->Save([&](bool ok) { answers.push_back(ok ? "second ok" : "second failed"); });
  world().RunFrames(5);
  EXPECT_EQ(answers, std::vector<std::string>{"first failed"}) << "the late write answered nobody";
  EXPECT_TRUE(manager_->waiting());
  engine::WallClock::AdvanceForTests(16.0);
  world().Frame(0.25f);
  EXPECT_EQ(answers, (std::vector<std::string>{"first failed", "second failed"}));
  EXPECT_FALSE(manager_->waiting());
}

// Each request runs its own 15 s of wall time (the service answers from
// outside the frame loop); a replaced request is answered at once.
TEST_F(SavedGamesTest, EveryRequestHasItsOwnTimeOut) {
  GamesService::Instance().SignOut();
  std::vector<std::string> answers;
  manager_->Save([&](bool ok) { answers.push_back(ok ? "first ok" : "first failed"); });
  for (int i = 0; i < 80; ++i) world().Frame(0.25f);  // 20 s of game time count for nothing
  engine::WallClock::AdvanceForTests(10.0);
  world().Frame(0.25f);
  EXPECT_TRUE(answers.empty());
  manager_->Save([&](bool ok) { answers.push_back(ok ? "second ok" : "second failed"); });
  EXPECT_EQ(answers, std::vector<std::string>{"first failed"}) << "replaced, answered at once";
  engine::WallClock::AdvanceForTests(10.0);
  world().Frame(0.25f);
  EXPECT_EQ(answers.size(), 1u) << "the second request's 15 s have not passed";
  engine::WallClock::AdvanceForTests(5.0);
  world().Frame(0.25f);
  EXPECT_EQ(answers, (std::vector<std::string>{"first failed", "second failed"}));

  std::optional<std::string> description;
  bool found = true;
  manager_->LoadSavedGame([&](bool ok) { found = ok; });
  manager_->OpenSavedGame([&](bool, TimeSpan, std::string d) { description = d; });
  ASSERT_TRUE(RunUntil([&] { return description.has_value(); }, 60)) << "the open is answered signed out too";
  engine::WallClock::AdvanceForTests(16.0);
  world().Frame(0.25f);
  EXPECT_FALSE(found) << "signed out: the load times out";
}

TEST_F(SavedGamesTest, WithoutAStoreNothingIsSaved) {
  engine::DestroyImmediate(store_->gameObject());
  engine::LogCapture log;
  EXPECT_EQ(SaveAndWait(), std::optional<bool>(false));
  EXPECT_TRUE(log.contains("no store in the scene"));
}

}  // namespace
