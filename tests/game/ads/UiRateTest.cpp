// The rating prompt in the running game: its two forms, every answer with
// what it stores, opens and reports, the back key, and the end-of-race
// screen that opens it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/AdsPluginStandIn.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UiTestDriver.h"
#include "game/ads/RemotePropertyKeys.h"
#include "game/ads/UiRate.h"
#include "game/core/Configuration.h"
#include "game/core/Main.h"
#include "tests/game/ads/MenuGameFixture.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using engine::UiTestDriver;

constexpr const char* kRate = "Canvas/UiRate";
// ShownPanel joins names in this order, so two panels showing at once give a text with a plus sign
// that matches no expected panel.
const std::vector<std::string> kPanels = {"starsRateContainer", "thankYouContainer", "goPlayStoreContainer"};

class UiRateTest : public adstest::MenuGameFixture {
 protected:
  // The panel shown, "" for none (more than one is a fault too).
  static std::string ShownPanel() {
    std::string shown;
    for (const std::string& panel : kPanels)
      if (UiTestDriver::Find(std::string(kRate) + "/" + panel)) shown += (shown.empty() ? "" : "+") + panel;
    return shown;
  }
  // Counts the stars whose gold image can be found. It does not check which ones are lit, only how
  // many.
  static int LitStars() {
    int lit = 0;
    for (int i = 1; i <= 5; ++i)
      if (UiTestDriver::Find(std::string(kRate) + "/starsRateContainer/pressStar" + std::to_string(i) + "/goldStar"))
        ++lit;
    return lit;
  }
  // The analytics plugin's button presses, in order.
  static std::vector<std::string> Presses() {
    std::vector<std::string> presses;
    // The prefix is 12 characters long with its space, so what remains is the argument list, such
    // as ["pressStar5"].
    for (const std::string& call : Analytics("plugin"))
      if (call.rfind("ButtonPress ", 0) == 0) presses.push_back(call.substr(12));
    return presses;
  }
};

TEST_F(UiRateTest, FormsAndAnswers) {
  // A fatal assertion inside a helper only leaves that helper. The wrapper macro passes the
  // failure on, so the test stops here instead of pressing buttons in a game that never reached
  // the menu.
  ASSERT_NO_FATAL_FAILURE(StartToMenu());
  const std::string storePage = RemotePropertyKeys::GameStorePage();
  // One run of the prompt: the settings that choose its form, the buttons pressed, and everything
  // that must be seen afterwards.
  struct Case {
    const char* name;
    int enableRate;        // the remote property
    int debugStars;        // the debug preference, read with debug tools on; -1: debug tools off
    std::vector<std::string> presses;  // paths under the screen
    std::string panel;     // shown afterwards; "closed" when the screen went
    int lit;
    bool ratePushed;
    bool storeOpened;
    std::vector<std::string> analytics;
  };
  const std::string stars = "starsRateContainer/", store = "goPlayStoreContainer/";
  // One to three stars end in thanks and mark the rating as done at once. Four or five stars only
  // lead on to the store panel, where the mark is set by pressRate and not by later or close.
  const std::vector<Case> cases = {
      {"enable_rate 0: the store form", 0, -1, {}, "goPlayStoreContainer", 0, false, false, {}},
      {"enable_rate 2 counts as off", 2, -1, {}, "goPlayStoreContainer", 0, false, false, {}},
      {"enable_rate 1: the star form", 1, -1, {}, "starsRateContainer", 0, false, false, {}},
      {"debug tools read the debug preference", 0, 1, {}, "starsRateContainer", 0, false, false, {}},
      {"debug tools ignore the remote property", 1, 0, {}, "goPlayStoreContainer", 0, false, false, {}},
      {"five then two stars leave two lit", 1, -1, {stars + "pressStar5", stars + "pressStar2"}, "starsRateContainer",
       2, false, false, {"[\"pressStar5\"]", "[\"pressStar2\"]"}},
      {"three stars confirmed: thanks, done for good", 1, -1, {stars + "pressStar3", stars + "btnAcceptRate"},
       "thankYouContainer", 0, true, false, {"[\"pressStar3\"]", "[\"pressStarsRate3\"]"}},
      {"thanks then close", 1, -1, {stars + "pressStar1", stars + "btnAcceptRate", "thankYouContainer/pressClose"},
       "closed", 0, true, false, {"[\"pressStar1\"]", "[\"pressStarsRate1\"]", "[\"pressClose\"]"}},
      {"four stars: the store panel, not yet done", 1, -1, {stars + "pressStar4", stars + "btnAcceptRate"},
       "goPlayStoreContainer", 0, false, false, {"[\"pressStar4\"]", "[\"pressStarsRate4\"]"}},
      {"five stars, then rate", 1, -1, {stars + "pressStar5", stars + "btnAcceptRate", store + "pressRate"}, "closed",
       0, true, true, {"[\"pressStar5\"]", "[\"pressStarsRate5\"]", "[\"pressRate\"]"}},
      {"the store form's rate", 0, -1, {store + "pressRate"}, "closed", 0, true, true, {"[\"pressRate\"]"}},
      {"later sets nothing", 0, -1, {store + "pressLater"}, "closed", 0, false, false, {"[\"pressLater\"]"}},
      {"close sets nothing", 0, -1, {store + "pressClose"}, "closed", 0, false, false, {"[\"pressClose\"]"}},
      {"closing the stars sets nothing", 1, -1, {stars + "pressStar2", stars + "pressClose"}, "closed", 0, false,
       false, {"[\"pressStar2\"]", "[\"pressClose\"]"}},
  };
  UiTestDriver driver(world());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An earlier case may have stored the mark, so it is deleted before each case. Without this, a
    // case expecting no mark would fail after one that sets it.
    PlayerPrefs::DeleteKey("IsRatePushed");
    engine::AdsPluginStandIn::Current().SetIntProperty(RemotePropertyKeys::kEnableRate, c.enableRate);
    // A debugStars of 0 or more turns the debug tools on and is stored as the preference. With -1
    // the tools are off and 0 is stored. The two debug cases give the preference and the remote
    // property opposite values, so reading the wrong source shows the wrong form.
    Main::Instance()->setDebugTools(c.debugStars >= 0);
    PlayerPrefs::SetInt(UiRate::kDebugStarsPref, c.debugStars >= 0 ? c.debugStars : 0);
    // The list of presses keeps growing over the whole test, so its length is noted here and only
    // later entries are compared.
    const size_t pressesBefore = Presses().size();
    // A new capture for each case keeps a store page opened by an earlier case out of this one's
    // checks.
    engine::LogCapture log;

    ASSERT_NE(gui->AddGui("UiRate"), nullptr);
    Step();
    // This holds for both forms: the star form has no star chosen yet, and the store form does not
    // show its star panel.
    EXPECT_EQ(UiTestDriver::Find(std::string(kRate) + "/" + stars + "btnAcceptRate"), nullptr)
        << "confirm waits for a star";
    // The assertion stops at the first failed press, since the presses after it depend on the
    // panel that this one opens.
    for (const std::string& path : c.presses) ASSERT_TRUE(driver.Press(std::string(kRate) + "/" + path)) << path;
    Step();

    if (c.panel == "closed") {
      EXPECT_EQ(GameObject::Find("UiRate"), nullptr);
    } else {
      EXPECT_EQ(ShownPanel(), c.panel);
      EXPECT_EQ(LitStars(), c.lit);
      // The confirm button is expected only if a star was pressed and the star panel is still up.
      // Among these cases that is the one pressing five and then two stars.
      const bool starChosen = !c.presses.empty() && c.panel == "starsRateContainer";
      EXPECT_EQ(UiTestDriver::Find(std::string(kRate) + "/" + stars + "btnAcceptRate") != nullptr, starChosen);
    }
    EXPECT_EQ(Configuration::Instance().PushRate().getIsRatePushed(), c.ratePushed);
    EXPECT_EQ(log.contains("OpenURL: " + storePage), c.storeOpened);
    // Checks for any address at all, so opening a page other than the store's is caught as well.
    if (!c.storeOpened) {
      EXPECT_FALSE(log.contains("OpenURL:"));
    }
    std::vector<std::string> presses = Presses();
    EXPECT_EQ(std::vector<std::string>(presses.begin() + static_cast<long>(pressesBefore), presses.end()),
              c.analytics);
    // Cases that leave a panel open need this, so that the next one starts with a fresh prompt
    // that has no star chosen.
    gui->DestroyGui("UiRate");
    Step();
  }
}

TEST_F(UiRateTest, TheBackKeyClosesItOnlyWhenInFront) {
  ASSERT_NO_FATAL_FAILURE(StartToMenu());
  gui->AddGui("UiRate");
  gui->AddGui("UiWaiting");  // in front, and it has no back action
  Step();
  // The front screen has no back action, and the key must not fall through to the prompt behind
  // it.
  engine::InputInjector::KeyPress(engine::KeyCode::Escape);
  Step();
  EXPECT_NE(GameObject::Find("UiRate"), nullptr);
  gui->DestroyGui("UiWaiting");
  Step();
  engine::InputInjector::KeyPress(engine::KeyCode::Escape);
  Step();
  Step();
  EXPECT_EQ(GameObject::Find("UiRate"), nullptr);
  // The back key reports the same press as the close button and, like it, leaves the rating
  // unmarked.
  EXPECT_EQ(Presses().back(), "[\"pressClose\"]");
  EXPECT_FALSE(Configuration::Instance().PushRate().getIsRatePushed());
}

TEST_F(UiRateTest, TheEndOfRaceScreenOpensItTwoSecondsLaterOncePerRun) {
  ASSERT_NO_FATAL_FAILURE(StartToMenu());
  PushRateConfiguration& rate = Configuration::Instance().PushRate();
  // Four races are one short of the five needed. The wait below lasts 180 frames, or 3 s, which is
  // longer than the prompt's delay of two seconds, so its absence is not just a matter of looking
  // too early.
  for (int i = 0; i < 4; ++i) rate.addGamePlayed();
  gui->ChangeGui("UiGameOver");
  EXPECT_FALSE(StepUntil([] { return GameObject::Find("UiRate") != nullptr; }, 180)) << "fewer than five races";

  rate.addGamePlayed();
  gui->ChangeGui("UiGameOver");
  Step();
  EXPECT_FALSE(rate.getCanShowRate()) << "the run is marked as prompted at once";
  int frames = 0;
  // The limit of 240 frames ends the loop if the prompt never opens, and the comparison below then
  // fails with 240.
  while (!GameObject::Find("UiRate") && frames < 240) {
    Step();
    ++frames;
  }
  // Two seconds at 60 frames each make 120. The margin of 3 allows for the frames spent around the
  // screen change.
  EXPECT_NEAR(frames, 120, 3) << "two seconds of frames of 1/60 s";
  EXPECT_EQ(Screens().front(), "UiRate");

  // The race count still meets the minimum, so only the mark for this run can hold the prompt back
  // now.
  gui->ChangeGui("UiGameOver");
  Step();  // the prompt closes with the other screens
  EXPECT_FALSE(StepUntil([] { return GameObject::Find("UiRate") != nullptr; }, 180)) << "once per run";
}

}  // namespace
