// What the start-up's splash is made of: the splash mode chosen from the
// remote switches and the ad-free state, and the splash's two ad slots
// filled in the remote order of promoted apps.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/math/Rect.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/GUI_SplashCrossPromotion.h"
#include "game/ads/crosspromotion/CrossPromotionManager.h"
#include "game/services/FirebaseManager.h"
#include "tests/game/core/InitGameFixture.h"

using namespace engine;

namespace startuptest {
namespace {

using Modes = CrossPromotionManager::Modes;

// The tests first set up the remote configuration, then create the cross-promotion manager, and
// only then ask for a mode, an order or a splash. The mode tests call the manager directly, one
// table row per test. The slot tests build an inactive splash in code, activate it, step a frame
// and read back what its slots hold. Between rounds a new order is fetched under the same manager,
// so its answers have to follow the configuration active at that moment.
class InitGameSplashTest : public InitGameFixture {
 protected:
  // The backend's remote configuration after a fetch of `json`; with no
  // json it stays on its built-in table (nothing fetched).
  void Remote(const char* json) {
    // The component is created even without json, so the built-in case has a configuration manager
    // too, just one that was never initialized.
    auto* config = GameObject::Create("RemoteConfig")->AddComponent<FirebaseRemoteConfigManager>();
    if (!json) return;
    RemoteConfig(json);
    config->Initialize();
    WorkerPool::Shared().WaitIdle();
    // A failed ASSERT in a helper returns from the helper only; the calling test still runs on.
    ASSERT_TRUE(config->IsInitialized());
  }
  // A later fetch of the order of promoted apps, activated at once.
  static void FetchOrder(const char* order) {
    auto& sdk = BackendSdk::Instance().remoteConfig();
    sdk.ScriptNextFetch({.values = {{"splash_crosspromotion_ad_order", order}}});
    sdk.FetchAsync(0, nullptr);
    // The fetch has to be finished before ActivateAsync, and the activation before the caller
    // reads the order, hence a wait after each.
    WorkerPool::Shared().WaitIdle();
    sdk.ActivateAsync(nullptr);
    WorkerPool::Shared().WaitIdle();
  }
  CrossPromotionManager* Manager() {
    return GameObject::Create("CrossPromotionManager")->AddComponent<CrossPromotionManager>();
  }
};

struct ModeCase {
  const char* name;
  const char* remote;  // nullptr: the built-in defaults
  bool adsRemoved;
  Modes mode;
  bool bubblesOff;  // deactivateBubbleCP afterwards (it starts as adsRemoved)
};

class SplashModeTest : public InitGameSplashTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(SplashModeTest, ChoosesTheMode) {
  const ModeCase& c = GetParam();
  Remote(c.remote);
  CrossPromotionManager* manager = Manager();
  // Starting the flag at adsRemoved makes a change visible: RemovedSpendersEnabled starts at true
  // and must end at false, so the mode call itself cleared it.
  manager->deactivateBubbleCP = c.adsRemoved;
  EXPECT_EQ(manager->CrossPromotionSplashMode(c.adsRemoved), c.mode);
  EXPECT_EQ(manager->deactivateBubbleCP.load(), c.bubblesOff);
}

// With ads removed, the spenders switch decides first: off gives None and leaves the flag set, on
// lets the splash switch choose between CrossPromotion and None. The two rows without json come
// out as they would with spenders on, splash promotion off and the interstitial on.
const ModeCase kModeCases[] = {
    {"RemovedSpendersEnabled", R"({"crosspromotion_spenders": true, "splash_crosspromotion_enabled": true})", true,
     Modes::CrossPromotion, false},
    {"RemovedSpendersDisabled", R"({"crosspromotion_spenders": true, "splash_crosspromotion_enabled": false})", true,
     Modes::None, false},
    {"RemovedNoSpenders", R"({"crosspromotion_spenders": false, "splash_crosspromotion_enabled": true})", true,
     Modes::None, true},
    {"BothSwitches", R"({"splash_crosspromotion_enabled": true, "splash_enable_interstitial": true})", false,
     Modes::BothAds, false},
    {"SplashOnly", R"({"splash_crosspromotion_enabled": true, "splash_enable_interstitial": false})", false,
     Modes::CrossPromotion, false},
    {"InterstitialOnly", R"({"splash_crosspromotion_enabled": false, "splash_enable_interstitial": true})", false,
     Modes::Interstitial, false},
    {"Neither", R"({"splash_crosspromotion_enabled": false, "splash_enable_interstitial": false})", false,
     Modes::None, false},
    {"DefaultsWithAds", nullptr, false, Modes::Interstitial, false},
    {"DefaultsAdsRemoved", nullptr, true, Modes::None, false},
};

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Rows, SplashModeTest, ::testing::ValuesIn(kModeCases),
                         [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

// Ads removed during play: the views stay closed exactly when the spenders
// switch is on.
TEST_F(InitGameSplashTest, AdsRemovedFollowsTheSpendersSwitch) {
  Remote(R"({"crosspromotion_spenders": false})");
  CrossPromotionManager* manager = Manager();
  // Set beforehand, so the false read below can only come from OnAdsRemoved clearing it.
  manager->deactivateBubbleCP = true;
  EXPECT_FALSE(manager->OnAdsRemoved());
  EXPECT_FALSE(manager->deactivateBubbleCP.load());
}

TEST_F(InitGameSplashTest, OrderListKeepsEmptyPieces) {
  struct Case {
    const char* order;
    std::vector<std::string> ids;
  };
  // Each separator ends a piece, even an empty one: "APPA;;APPB;" has three separators and gives
  // four pieces. An empty order is one empty piece, not an empty list.
  const Case cases[] = {
      {"", {""}},
      {"APPA", {"APPA"}},
      {"APPA;;APPB;", {"APPA", "", "APPB", ""}},
  };
  // A fetch that brings no values leaves the built-in order in force.
  Remote("{}");
  CrossPromotionManager* manager = Manager();
  EXPECT_EQ(manager->GetStringList(), (std::vector<std::string>{"APPA", "APPB"}));  // the built-in order
  for (const Case& c : cases) {
    FetchOrder(c.order);
    EXPECT_EQ(manager->GetStringList(), c.ids) << "order \"" << c.order << "\"";
  }
}

// ---- the splash's slots ----------------------------------------------------------

SpritePtr Picture(const std::string& name) {
  // The texture's name is how the slot test later tells which picture a slot received.
  auto texture = Texture2D::Create(2, 2, name);
  return Sprite::Create(texture, Rect(0.0f, 0.0f, 2.0f, 2.0f));
}

struct Slot {
  Image* picture;
  Button* button;
};

class SplashSlotsTest : public InitGameSplashTest {
 protected:
  // A splash with the apps APPA and APPB authored and two slots whose
  // authored content is "authored".
  GUI_SplashCrossPromotion* MakeSplash() {
    GameObject* go = GameObject::Create("Splash");
    // Kept inactive while its fields are filled; the tests activate it once the apps, slots and
    // panels are in place.
    go->SetActive(false);
    auto* splash = go->AddComponent<GUI_SplashCrossPromotion>();
    for (const char* id : {"APPA", "APPB"}) {
      std::string name(id);
      splash->_adsInfo.push_back({name, Picture(name + " picture"), Picture(name + " face"),
                                  "https://apps.example/" + name, name + " name"});
    }
    splash->_panelCrossPromotion = GameObject::Create("Panel", go->transform());
    for (int i = 0; i < 2; ++i) {
      GameObject* slot = GameObject::Create("Slot", splash->_panelCrossPromotion->transform());
      auto* picture = slot->AddComponent<Image>();
      GameObject* buttonObject = GameObject::Create("Button", slot->transform());
      buttonObject->AddComponent<Image>();
      auto* button = buttonObject->AddComponent<Button>();
      // Pushed in step with _adsButton, so index i means the same slot in both lists.
      slots.push_back({picture, button});
      splash->_adsButton.push_back({picture, button, "authored", "authored"});
    }
    splash->_panelInfo = GameObject::Create("Info", go->transform());
    return splash;
  }

  std::vector<Slot> slots;
};

TEST_F(SplashSlotsTest, FillsTheSlotsInTheRemoteOrder) {
  struct Case {
    const char* order;
    bool panelShown;
    std::vector<std::string> names;  // slot 0, slot 1
  };
  // An unknown id takes no slot: with "APPX;APPA;APPB" APPA still lands in slot 0. The panel goes
  // by the number of pieces, not of known apps: "APPA;APPX" shows it with one slot filled, while
  // "APPA" alone hides it and fills nothing.
  const Case cases[] = {
      {"APPA;APPB", true, {"APPA name", "APPB name"}},
      {"APPB;APPA", true, {"APPB name", "APPA name"}},
      {"APPX;APPA;APPB", true, {"APPA name", "APPB name"}},
      {"APPA;APPA", true, {"APPA name", "APPA name"}},
      {"APPA;APPX", true, {"APPA name", "authored"}},
      {"", false, {"authored", "authored"}},
      {"APPA", false, {"authored", "authored"}},
  };
  Remote("{}");
  Manager();
  for (const Case& c : cases) {
    FetchOrder(c.order);
    // MakeSplash appends, so without this slots[0] and slots[1] would still point into the splash
    // destroyed in the round before.
    slots.clear();
    GUI_SplashCrossPromotion* splash = MakeSplash();
    splash->gameObject()->SetActive(true);
    Step();
    SCOPED_TRACE(std::string("order \"") + c.order + "\"");
    EXPECT_EQ(splash->_panelCrossPromotion->activeSelf(), c.panelShown);
    for (size_t i = 0; i < 2; ++i) {
      const SpriteObjects& slot = splash->_adsButton[i];
      EXPECT_EQ(slot._name, c.names[i]);
      // An unfilled slot has no app id to derive the link and pictures from.
      if (c.names[i] == "authored") continue;
      // Relies on four-letter ids: "APPB name" gives "APPB".
      const std::string id = c.names[i].substr(0, 4);
      EXPECT_EQ(slot._urlString, "https://apps.example/" + id);
      ASSERT_TRUE(slots[i].picture->sprite());
      EXPECT_EQ(slots[i].picture->sprite()->texture()->name(), id + " picture");
      ASSERT_TRUE(slots[i].button->image()->sprite());
      EXPECT_EQ(slots[i].button->image()->sprite()->texture()->name(), id + " face");
    }
    // Removed at once, so the next round's frame runs with its own splash alone.
    DestroyImmediate(splash->gameObject());
  }
}

// A tap on a slot opens its link, reports the app's name, then tells the
// start-up that a promoted app was opened.
TEST_F(SplashSlotsTest, TapOpensTheAppAndReportsIt) {
  auto* holder = GameObject::Create("FirebaseManager")->AddComponent<FirebaseManager>();
  holder->Analytics = GameObject::Create("Analytics")->AddComponent<FirebaseAnalyticsManager>();
  holder->Analytics->Init();
  // The built-in order is APPA then APPB, which makes slot 1 the APPB slot tapped below.
  Remote(nullptr);
  Manager();
  GUI_SplashCrossPromotion* splash = MakeSplash();
  splash->gameObject()->SetActive(true);
  Step();
  int opened = 0;
  splash->Initialize([&] { ++opened; });
  // Capturing starts after the slots are filled, so the link found in the log comes from the tap.
  LogCapture log;
  splash->GoToUrl(1);
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(log.contains("https://apps.example/APPB"));
  std::vector<std::string> events;
  for (const auto& record : AnalyticsLog::ReadAll())
    if (record["source"] == "backend") {
      events.push_back(record["event"].get<std::string>());
      if (events.back() == "qzo_splash_clicked") {
        EXPECT_EQ(record["params"]["game_clicked"], "APPB name");
      }
    }
  // Compares the whole list, so a missing, repeated or misordered event fails; it also catches a
  // click that never came, for which the parameter check above would not run.
  EXPECT_EQ(events, (std::vector<std::string>{"qzo_splash_shown", "qzo_splash_clicked"}));
}

}  // namespace
}  // namespace startuptest
