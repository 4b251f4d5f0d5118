// The start-up from the first scene to the menu's first screen, once per
// splash mode chosen by the backend's remote configuration, and the ways it
// must not get stuck or run twice.
#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/WallClock.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/ui/Button.h"
#include "game/ads/GUI_SplashCrossPromotion.h"
#include "game/core/Main.h"
#include "game/race/SavedGamesManager.h"
#include "game/store/MyStore.h"
#include "game/services/FirebaseManager.h"
#include "tests/game/core/InitGameFixture.h"
#include "tests/support/LoopbackServer.h"

using namespace engine;

namespace startuptest {
namespace {

// Notes, in order, the first frame at which each thing the player or the
// platform would see has happened.
class Observer {
 public:
  Observer(World& world, InitGame& init) : splash_(init._guiCrosspromotion->gameObject()) {
    GameObject* button = init._buttonContinue.get();
    Ref<GameObject> continueButton(button);
    Add("splash shown", [this] { return splash_ && splash_->activeSelf(); });
    Add("splash hidden", [this] { return Seen("splash shown") && splash_ && !splash_->activeSelf(); });
    Add("continue offered", [continueButton] { return continueButton && continueButton->activeSelf(); });
    Add("ad requested", [] { return AdsPluginStandIn::Current().interstitialsShown() > 0; });
    Add("signed in", [] { return GamesService::Instance().IsAuthenticated(); });
    Add("menu loaded", [&world] { return world.sceneByName("SceneMenu") != nullptr; });
    Add("UiPlay open", [] { return GameObject::Find("UiPlay") != nullptr; });
  }

  void Look() {
    for (auto& probe : probes_)
      if (!Seen(probe.first) && probe.second()) events.push_back(probe.first);
  }
  bool Seen(const std::string& what) const {
    for (const auto& e : events)
      if (e == what) return true;
    return false;
  }
  void Note(std::string what) { events.push_back(std::move(what)); }

  std::vector<std::string> events;

 private:
  void Add(std::string name, std::function<bool()> test) { probes_.emplace_back(std::move(name), std::move(test)); }

  Ref<GameObject> splash_;
  std::vector<std::pair<std::string, std::function<bool()>>> probes_;
};

class InitGameModesTest : public InitGameFixture {
 protected:
  // Runs the start-up until the menu shows its first screen (or `maxFrames`
  // pass), pressing the continue button when it is offered.
  std::vector<std::string> RunStartUp(bool pressContinue = true, int maxFrames = 300) {
    InitGame* init = Boot();
    EXPECT_NE(init, nullptr);
    if (!init) return {};
    Observer observer(world(), *init);
    Ref<GameObject> button(init->_buttonContinue.get());
    for (int i = 0; i < maxFrames && !observer.Seen("UiPlay open"); ++i) {
      Step();
      observer.Look();
      if (pressContinue && button && button->activeSelf()) {
        observer.Note("continue pressed");
        button->GetComponent<Button>()->Press();
        observer.Look();
      }
    }
    return observer.events;
  }
};

struct ModeCase {
  const char* name;
  const char* remote;
  const char* mode;
  std::vector<std::string> expected;
  bool adFree = false;  // the player owns the ad-free product
};

class InitGameModeTest : public InitGameModesTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(InitGameModeTest, RunsItsPathToTheMenu) {
  const ModeCase& c = GetParam();
  RemoteConfig(c.remote);
  if (c.adFree) PlayerPrefs::SetString("prdRemoveAdsStock", "1");
  EXPECT_EQ(RunStartUp(), c.expected);
  EXPECT_GE(TraceIndex(std::string("splash mode ") + c.mode + " (remote configuration)"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("session_count", 0), 1);
  EXPECT_EQ(TraceIndex("ad-free product owned") >= 0, c.adFree);
}

const ModeCase kModes[] = {
    {"BothAds",
     R"({"splash_crosspromotion_enabled": true, "splash_enable_interstitial": true,
         "splash_crosspromotion_btn_continue": true})",
     "BothAds",
     {"splash shown", "continue offered", "continue pressed", "splash hidden", "ad requested", "signed in",
      "menu loaded", "UiPlay open"}},
    // Without the remote continue flag the splash goes a frame after it came
    // and the start-up ad is asked for at once.
    {"BothAdsWithoutContinueButton",
     R"({"splash_crosspromotion_enabled": true, "splash_enable_interstitial": true,
         "splash_crosspromotion_btn_continue": false})",
     "BothAds",
     {"splash shown", "splash hidden", "ad requested", "signed in", "menu loaded", "UiPlay open"}},
    // No ad and no sign-in: the menu loads as soon as the player continues.
    {"CrossPromotion",
     R"({"splash_crosspromotion_enabled": true, "splash_enable_interstitial": false})",
     "CrossPromotion",
     {"splash shown", "continue offered", "continue pressed", "menu loaded", "UiPlay open"}},
    {"Interstitial",
     R"({"splash_crosspromotion_enabled": false, "splash_enable_interstitial": true})",
     "Interstitial",
     {"ad requested", "signed in", "menu loaded", "UiPlay open"}},
    {"None",
     R"({"splash_crosspromotion_enabled": false, "splash_enable_interstitial": false})",
     "None",
     {"menu loaded", "UiPlay open"}},
    // The ad-free product never brings the start-up ad; the splash only
    // while the spenders switch is on.
    {"AdFreeWithSpenders",
     R"({"splash_crosspromotion_enabled": true, "splash_enable_interstitial": true,
         "crosspromotion_spenders": true})",
     "CrossPromotion",
     {"splash shown", "continue offered", "continue pressed", "menu loaded", "UiPlay open"},
     true},
    {"AdFree",
     R"({"splash_crosspromotion_enabled": true, "splash_enable_interstitial": true,
         "crosspromotion_spenders": false})",
     "None",
     {"menu loaded", "UiPlay open"},
     true},
};

INSTANTIATE_TEST_SUITE_P(Modes, InitGameModeTest, ::testing::ValuesIn(kModes),
                         [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

// Without the ads plugin every mode still reaches the menu: a start-up ad
// that cannot be asked for counts as closed.
class InitGameWithoutAdsPluginTest : public InitGameModeTest {};

TEST_P(InitGameWithoutAdsPluginTest, StillOpensTheMenu) {
  const ModeCase& c = GetParam();
  RemoteConfig(c.remote);
  if (c.adFree) PlayerPrefs::SetString("prdRemoveAdsStock", "1");
  JavaBridge::Instance().UnregisterClass(QzoAds::kJavaClass);
  std::vector<std::string> events = RunStartUp();
  EXPECT_FALSE(events.empty() || events.back() != "UiPlay open") << ::testing::PrintToString(events);
  EXPECT_GE(TraceIndex(std::string("splash mode ") + c.mode + " (remote configuration)"), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, InitGameWithoutAdsPluginTest, ::testing::ValuesIn(kModes),
                         [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

// A start-up ad whose close never comes is given up after 30 s of wall time.
TEST_F(InitGameModesTest, AStartUpAdThatNeverClosesIsGivenUp) {
  RemoteConfig(R"({"splash_crosspromotion_enabled": false, "splash_enable_interstitial": true})");
  plugin().script().answers = false;
  InitGame* init = Boot();
  ASSERT_NE(init, nullptr);
  ASSERT_TRUE(RunUntil([] { return AdsPluginStandIn::Current().interstitialsShown() == 1; }, 120));
  for (int i = 0; i < 2400; ++i) Step();  // 40 s of game time
  EXPECT_EQ(world().sceneByName("SceneMenu"), nullptr);
  LogCapture log;
  WallClock::AdvanceForTests(InitGame::kStartUpAdTimeoutSeconds);
  ASSERT_TRUE(RunUntil([] { return GameObject::Find("UiPlay") != nullptr; }, 120));
  EXPECT_TRUE(log.contains(LogLevel::Warning, "the start-up ad did not close within 30 s"));
  EXPECT_GE(TraceIndex("start-up ad given up"), 0);
}

// The fetch is outside the frame loop: a reply that takes 200 ms of wall
// time while 1000 headless frames (over 16 s of game time) go by is still
// the one that chooses the mode.
TEST_F(InitGameModesTest, ASlowFetchOnAFastVirtualClockStillChoosesTheMode) {
  testsupport::LoopbackServer server;
  std::atomic<bool> release{false};
  server.OnGet("/remote", [&release](const testsupport::LoopbackRequest&) {
    for (int i = 0; i < 5000 && !release; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return testsupport::LoopbackReply(200, R"({"splash_crosspromotion_enabled": true,
                                                "splash_enable_interstitial": false})",
                                      "application/json");
  });
  Settings::Instance().SetOverride(BackendSdkRemoteConfig::kSourceSetting, server.url("/remote"));
  InitGame* init = Boot();
  ASSERT_NE(init, nullptr);
  for (int i = 0; i < 1000; ++i) {
    world().Frame(1.0f / 60.0f);
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  EXPECT_GE(world().time().unscaledTime, InitGame::kFetchTimeoutSeconds);
  release = true;
  ASSERT_TRUE(RunUntil([this] { return TraceIndex("splash mode ") >= 0; }, 600));
  EXPECT_GE(TraceIndex("splash mode CrossPromotion (remote configuration)"), 0);
}

// A player who declined sign-in once is not asked again at start-up.
TEST_F(InitGameModesTest, DeclinedSignInIsNotAskedAgain) {
  RemoteConfig(R"({"splash_crosspromotion_enabled": false, "splash_enable_interstitial": true})");
  PlayerPrefs::SetInt("GPSLoginCanceled", 1);
  EXPECT_EQ(RunStartUp(), (std::vector<std::string>{"ad requested", "menu loaded", "UiPlay open"}));
  EXPECT_GE(TraceIndex("sign-in skipped"), 0);
}

// The cloud save of the game as it starts: the manager is reached through
// the root, and a save, an open and a load go through the game's own
// objects and the games service it signed in to.
TEST_F(InitGameModesTest, TheCloudSaveWorksInTheStartedGame) {
  RemoteConfig(R"({"splash_crosspromotion_enabled": false, "splash_enable_interstitial": true})");
  ASSERT_EQ(RunStartUp().back(), "UiPlay open");
  ASSERT_NE(Main::Instance(), nullptr);
  SavedGamesManager* saves = Main::Instance()->SavedGames();
  ASSERT_NE(saves, nullptr);
  EXPECT_EQ(saves->_timeout, 15.0f);
  MyStore* store = MyStore::Instance();
  ASSERT_NE(store, nullptr);
  const double coins = store->FindCurrency(eCurrency::coin1)->stock();
  store->GiveCoins(4321, eCurrency::coin1);

  auto stepUntil = [this](const std::function<bool()>& done) {
    for (int i = 0; i < 120 && !done(); ++i) Step();
    return done();
  };
  std::optional<bool> saved;
  saves->Save([&](bool ok) { saved = ok; });
  ASSERT_TRUE(stepUntil([&] { return saved.has_value(); }));
  EXPECT_TRUE(*saved);

  store->GiveCoins(1000, eCurrency::coin1);
  std::optional<bool> found;
  saves->OpenSavedGame([&](bool f, TimeSpan, std::string) { found = f; });
  ASSERT_TRUE(stepUntil([&] { return found.has_value(); }));
  EXPECT_TRUE(*found);
  std::optional<bool> loaded;
  saves->LoadSavedGame([&](bool ok) { loaded = ok; });
  ASSERT_TRUE(stepUntil([&] { return loaded.has_value(); }));
  EXPECT_TRUE(*loaded);
  EXPECT_EQ(store->FindCurrency(eCurrency::coin1)->stock(), coins + 4321) << "the saved coins came back";
}

// With no fetch notice at all the start-up waits 10 s of wall time (frames,
// however many, do not count), then goes to the menu.
TEST_F(InitGameModesTest, NoFetchNoticeGoesOnWithoutTheSplashAfterTenSeconds) {
  RemoteConfig(R"({"splash_crosspromotion_enabled": true, "splash_enable_interstitial": true})");
  InitGame* init = Boot();
  ASSERT_NE(init, nullptr);
  // The backend then never starts its remote configuration.
  FirebaseManager::Instance()->RemoteConfig = nullptr;
  LogCapture log;
  for (int i = 0; i < 900; ++i) Step();  // 15 s of game time
  WallClock::AdvanceForTests(5.0);  // leaves the test's own time 5 s to spare
  Step();
  EXPECT_EQ(world().sceneByName("SceneMenu"), nullptr);
  EXPECT_FALSE(log.contains("within 10 s"));
  WallClock::AdvanceForTests(5.0);
  ASSERT_TRUE(RunUntil([] { return GameObject::Find("UiPlay") != nullptr; }, 60));
  EXPECT_TRUE(log.contains(LogLevel::Warning, "InitGame: no remote configuration within 10 s"));
  EXPECT_EQ(plugin().interstitialsShown(), 0);
  EXPECT_GE(TraceIndex("splash mode None (no fetch notice within 10 s)"), 0);
}

// A fetch that ended before the start-up subscribed (the forced built-in
// defaults announce it inside the backend's own start) still counts; the
// defaults choose the start-up interstitial.
TEST_F(InitGameModesTest, FetchEndedBeforeTheSubscriptionCounts) {
  InitGame* init = Boot();
  ASSERT_NE(init, nullptr);
  FirebaseManager::Instance()->RemoteConfig->m_IsForceDefault = true;
  ASSERT_TRUE(RunUntil([] { return GameObject::Find("UiPlay") != nullptr; }, 120));
  EXPECT_EQ(plugin().interstitialsShown(), 1);
  EXPECT_GE(TraceIndex("splash mode Interstitial (remote configuration)"), 0);
}

// Continuing again while the ad is under way (a second tap, the back key,
// a return from a promoted app) asks for no second ad.
TEST_F(InitGameModesTest, ContinueActsOnce) {
  RemoteConfig(R"({"splash_crosspromotion_enabled": true, "splash_enable_interstitial": true,
                   "splash_crosspromotion_btn_continue": true})");
  plugin().script().answers = false;  // the ad stays open
  InitGame* init = Boot();
  ASSERT_NE(init, nullptr);
  Ref<GameObject> button(init->_buttonContinue.get());
  ASSERT_TRUE(RunUntil([&] { return button && button->activeSelf(); }, 120));
  button->GetComponent<Button>()->Press();
  init->Continue();
  init->CloseSplashCrossPromotion();
  init->OnApplicationFocus(true);
  for (int i = 0; i < 10; ++i) Step();
  EXPECT_EQ(plugin().interstitialsShown(), 1);
  EXPECT_TRUE(init->LoadingMain());
  EXPECT_EQ(world().sceneByName("SceneMenu"), nullptr);
}

// The A/B segment event reaches the backend's analytics, which drop every
// event made before the backend has started.
TEST_F(InitGameModesTest, SegmentEventIsSentOnceTheBackendHasStarted) {
  RemoteConfig(R"({"splash_crosspromotion_enabled": false, "splash_enable_interstitial": false})");
  plugin().SetStringProperty("experiment_id", "exp7");
  RunStartUp();
  int sent = 0;
  for (const auto& record : AnalyticsLog::ReadAll())
    if (record["source"] == "backend" && record["event"] == "SegmentId_exp7") ++sent;
  EXPECT_EQ(sent, 1);
  EXPECT_EQ(PlayerPrefs::GetString("last_experiment_id", ""), "exp7");
}

// The back key first closes the info panel only; a second press closes the
// splash and continues to the menu.
TEST_F(InitGameModesTest, BackKeyClosesInfoPanelThenSplash) {
  RemoteConfig(R"({"splash_crosspromotion_enabled": true, "splash_enable_interstitial": false})");
  InitGame* init = Boot();
  ASSERT_NE(init, nullptr);
  GUI_SplashCrossPromotion* splash = init->_guiCrosspromotion.get();
  Ref<GameObject> splashObject(splash->gameObject());
  ASSERT_TRUE(RunUntil([&] { return init->_buttonContinue->activeSelf(); }, 120));
  splash->ShowInfoPanel();

  InputInjector::KeyPress(KeyCode::Escape);
  Step();
  Step();
  EXPECT_FALSE(splash->panelInfo()->activeSelf());
  EXPECT_TRUE(splashObject->activeSelf());
  EXPECT_FALSE(init->LoadingMain());

  InputInjector::KeyPress(KeyCode::Escape);
  Step();
  ASSERT_TRUE(splashObject);
  EXPECT_FALSE(splashObject->activeSelf());
  ASSERT_TRUE(RunUntil([] { return GameObject::Find("UiPlay") != nullptr; }, 60));
  EXPECT_EQ(plugin().interstitialsShown(), 0);
}

// Back from a promoted app opened from the splash: the splash closes and the
// start-up continues.
TEST_F(InitGameModesTest, ReturningFromAPromotedAppContinues) {
  RemoteConfig(R"({"splash_crosspromotion_enabled": true, "splash_enable_interstitial": false})");
  InitGame* init = Boot();
  ASSERT_NE(init, nullptr);
  ASSERT_TRUE(RunUntil([&] { return init->_buttonContinue->activeSelf(); }, 120));
  init->_guiCrosspromotion->GoToUrl(1);
  EXPECT_TRUE(init->AdOpened());
  world().SendApplicationFocus(false);
  world().SendApplicationFocus(true);
  EXPECT_TRUE(init->LoadingMain());
  ASSERT_TRUE(RunUntil([] { return GameObject::Find("UiPlay") != nullptr; }, 60));
}

}  // namespace
}  // namespace startuptest
