// Consent withdrawal in the running game: the options screen's button, the
// question, and what each answer leaves behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/AdsPluginStandIn.h"
#include "engine/platform/BackendSdk.h"
#include "engine/platform/GamesService.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "game/ads/GDPRManager.h"
#include "game/core/Configuration.h"
#include "game/core/Main.h"
#include "game/ui/IUiListener.h"
#include "game/ui/localisation/LanguageSettings.h"
#include "tests/game/ads/MenuGameFixture.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using engine::UiTestDriver;

// Object paths from the canvas down. They must match the names in the screens letter for letter,
// odd spellings included, or the lookups find nothing.
constexpr const char* kConsentButton = "Canvas/UiGameOptions/Panel/consentButton";
constexpr const char* kYes = "Canvas/UiGDPRConcent/Window/Desition/ButtonYes";
constexpr const char* kNo = "Canvas/UiGDPRConcent/Window/Desition/ButtonNo";

// Keeps the order in which screens open. It also catches those that are gone again before a test
// can list the open ones, as UILoading is after a Yes.
class AddedScreens : public IUiListener {
 public:
  void onUiAdded(std::string name) override { added.push_back(std::move(name)); }
  void onUiRemove(std::string) override {}
  std::vector<std::string> added;
};

class GDPRManagerTest : public adstest::MenuGameFixture {
 protected:
  // The manager holds a plain pointer to screens, which is destroyed before the base fixture, so
  // it has to be taken off the list here. There may be no manager if the game failed to start.
  ~GDPRManagerTest() override {
    if (GuiManager* manager = GuiManager::Instance()) manager->RemoveListener(&screens);
  }

  // The game at its menu with the player's consent given and the options
  // screen open.
  void OpenOptionsWithConsent() {
    // A failed ASSERT inside a helper only leaves that helper. This wrapper makes the caller stop
    // as well.
    ASSERT_NO_FATAL_FAILURE(StartToMenu());
    ASSERT_TRUE(engine::GamesService::Instance().IsAuthenticated());
    // Consent has to be stored before the screen opens, since a screen opened without it hides the
    // button.
    GDPRManager::Instance().SaveConsentAccepted(true);
    // A name that is neither "NoName" nor a guest name, so a test can tell whether it was cleared.
    Configuration::Instance().SetPlayerName("Rider");
    gui->AddListener(&screens);
    gui->AddGui("UiGameOptions");
    Step();
  }

  // Presses the consent button and then one of the question's answers.
  void Answer(const char* button) {
    UiTestDriver driver(world());
    ASSERT_TRUE(driver.Press(kConsentButton));
    // The first press must have opened the question, or there is no answer button to press.
    ASSERT_NE(UiTestDriver::Find("Canvas/UiGDPRConcent"), nullptr);
    ASSERT_TRUE(driver.Press(button));
    Step();
  }

  // Whether a backend analytics event sent now reaches the log.
  bool BackendAnalyticsOn() {
    // Each call uses a new name, such as "probe1" and then "probe2", so an event logged by an
    // earlier call cannot be mistaken for this one.
    const std::string probe = "probe" + std::to_string(++probes_);
    engine::BackendSdk::Instance().analytics().LogEvent(probe);
    Step();
    for (const std::string& event : Analytics("backend"))
      if (event == probe) return true;
    return false;
  }

  AddedScreens screens;

 private:
  int probes_ = 0;
};

TEST_F(GDPRManagerTest, TheButtonFollowsTheConsentAndNoChangesNothing) {
  ASSERT_NO_FATAL_FAILURE(StartToMenu());
  ASSERT_FALSE(GDPRManager::Instance().GetIsConsentAccepted()) << "the plugin holds no consent at first";
  gui->AddGui("UiGameOptions");
  Step();
  EXPECT_EQ(UiTestDriver::Find(kConsentButton), nullptr) << "hidden without consent";
  gui->DestroyGui("UiGameOptions");
  // A destroyed screen is still listed until the frame ends, so this step clears it away before
  // the next part.
  Step();

  ASSERT_NO_FATAL_FAILURE(OpenOptionsWithConsent());
  ASSERT_NE(UiTestDriver::Find(kConsentButton), nullptr);
  UiTestDriver driver(world());
  ASSERT_TRUE(driver.Press(kConsentButton));
  EXPECT_EQ(Screens().front(), "UiGDPRConcent");
  GameObject* title = UiTestDriver::Find("Canvas/UiGDPRConcent/Window/Header/Title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->GetComponent<engine::Text>()->text(), LanguageSettings::GetString("txtRevokeConsent"));
  EXPECT_EQ(UiTestDriver::Find("Canvas/UiGDPRConcent/Window/Description")->GetComponent<engine::Text>()->text(),
            LanguageSettings::GetString("txtRevokeDesc"));

  // Starts after the question is open, so it holds only what the answer writes.
  engine::LogCapture log;
  ASSERT_TRUE(driver.Press(kNo));
  Step();
  EXPECT_TRUE(log.contains("UiGDPRConcent NO Revoked"));
  // Not a repeat of the check above: "UiGDPRConcent Revoked" is not contained in the "NO Revoked"
  // line.
  EXPECT_FALSE(log.contains("UiGDPRConcent Revoked"));
  // Only the question has closed. The options screen is still in front of the menu.
  EXPECT_EQ(Screens(), (std::vector<std::string>{"UiGameOptions", "UiPlay"}));
  EXPECT_TRUE(GDPRManager::Instance().GetIsConsentAccepted());
  EXPECT_EQ(Configuration::Instance().GetPlayerName(), "Rider");
  EXPECT_TRUE(engine::GamesService::Instance().IsAuthenticated());
  EXPECT_EQ(PlayerPrefs::GetInt("GPSLoginCanceled", 0), 0);
  EXPECT_TRUE(BackendAnalyticsOn());
  EXPECT_FALSE(world().quitRequested());
}

TEST_F(GDPRManagerTest, YesClearsThePlayerAndReturnsToTheMenuAsAGuest) {
  ASSERT_NO_FATAL_FAILURE(OpenOptionsWithConsent());
  // Shows that analytics were on beforehand, so their silence later comes from the answer.
  ASSERT_TRUE(BackendAnalyticsOn());
  engine::LogCapture log;
  ASSERT_NO_FATAL_FAILURE(Answer(kYes));

  EXPECT_TRUE(log.contains("UiGDPRConcent Revoked"));
  // Reads the stored value directly, before GetPlayerName is called below, because that call
  // answers a cleared name with a guest name.
  EXPECT_EQ(PlayerPrefs::GetString("player_name"), "NoName");
  EXPECT_FALSE(BackendAnalyticsOn()) << "analytics stay off";
  EXPECT_FALSE(engine::GamesService::Instance().IsAuthenticated());
  EXPECT_EQ(PlayerPrefs::GetInt("GPSLoginCanceled", 0), 1);
  EXPECT_FALSE(GDPRManager::Instance().GetIsConsentAccepted());
  // The default of -1 tells a stored refusal, 0, from a key that was never written.
  EXPECT_EQ(PlayerPrefs::GetInt(engine::AdsPluginStandIn::kConsentPref, -1), 0);
  // The overlay came over the question, then the menu replaced everything.
  ASSERT_GE(screens.added.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(screens.added.end() - 3, screens.added.end()),
            (std::vector<std::string>{"UiGDPRConcent", "UILoading", "UiPlay"}));
  EXPECT_EQ(Screens(), std::vector<std::string>{"UiPlay"});
  EXPECT_FALSE(world().quitRequested());
  // rfind with position 0 can match only at the start, so a result of 0 means the name begins with
  // "guest_".
  EXPECT_EQ(Configuration::Instance().GetPlayerName().rfind("guest_", 0), 0u) << "the next read draws a guest";

  // Consent is gone, so the options screen no longer offers the button.
  gui->AddGui("UiGameOptions");
  Step();
  EXPECT_EQ(UiTestDriver::Find(kConsentButton), nullptr);
}

// With debug tools on, Yes clears the same consent and name but asks the app to quit instead of
// going back to the menu.
TEST_F(GDPRManagerTest, YesWithDebugToolsClosesTheApp) {
  ASSERT_NO_FATAL_FAILURE(OpenOptionsWithConsent());
  Main::Instance()->setDebugTools(true);
  engine::LogCapture log;
  ASSERT_NO_FATAL_FAILURE(Answer(kYes));
  EXPECT_TRUE(log.contains("AN_QuitHelper: exit"));
  EXPECT_TRUE(world().quitRequested());
  EXPECT_FALSE(GDPRManager::Instance().GetIsConsentAccepted());
  EXPECT_EQ(PlayerPrefs::GetString("player_name"), "NoName");
  EXPECT_EQ(Screens().front(), "UILoading") << "the overlay stays while the app closes";
}

}  // namespace
