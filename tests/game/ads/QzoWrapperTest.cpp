/*
 * Drives the one shared ad wrapper against a scripted plugin and checks when, how often and with
 * what answer its callbacks run. A request is either answered before it returns, when a remote
 * flag switches its ad off, or kept pending until a close message reaches the object named
 * QzoAds::kObjectName. Tests that need exact timing silence the plugin and send those messages by
 * hand. The remaining tests look at the calls recorded on the Java bridge: which race call a
 * screen causes, and which key and default each reader of a remote property hands over.
 */
#include "game/ads/QzoWrapper.h"

#include <functional>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/PlatformMessages.h"
#include "game/ads/RemotePropertyKeys.h"
#include "game/core/Configuration.h"
#include "game/services/GooglePlayServicesHandler.h"
#include "tests/game/ads/AdsFixture.h"

using namespace engine;

namespace {

class QzoWrapperTest : public adstest::AdsFixture {
 protected:
  // The wrapper reference is a member with an initializer, so it is bound before this body runs
  // although it is declared further down.
  QzoWrapperTest() { wrapper.Init(); }
  // Delivers a message under the plugin's object name, then runs a frame so that work put off to
  // the next frame is done before the caller's expectations.
  void Message(const char* method, const char* text = "") {
    PlatformMessages::Send(QzoAds::kObjectName, method, text);
    NextFrame();
  }
  QzoWrapper& wrapper = QzoWrapper::Instance();
};

// The count is read straight after the request with no frame in between, so a callback put off to
// a later frame fails here. The late message then has to find no callback left to run.
TEST_F(QzoWrapperTest, ASkippedAdHasCalledBackOnceBeforeTheRequestReturns) {
  struct Case {
    const char* gate;
    std::function<void(std::function<void()>)> request;
    const char* lateMessage;
  };
  // The rewarded case counts only an answer of false. A skipped video reported as earned would
  // leave the count at 0 and fail.
  const std::vector<Case> cases = {
      {"show_onloaded_ad", [&](auto cb) { wrapper.OnLoaded(cb); }, "onAdLoadClosedResult"},
      {"interstitial_enabled", [&](auto cb) { wrapper.OnLose(cb); }, "onAdLoseClosedResult"},
      {"interstitial_enabled", [&](auto cb) { wrapper.OnApplicationExit(cb); }, "onAdExitClosedResult"},
      {"reward_enabled", [&](auto cb) { wrapper.ShowRewardedAd("DoubleReward", [cb](bool r) { if (!r) cb(); }); },
       "onAdRewardedClosedResult"},
  };
  for (const auto& c : cases) {
    // The whole map is replaced, so each case sets just its own gate to false and nothing carries
    // over from the case before.
    flags.values = {{c.gate, false}};
    int calls = 0;
    c.request([&] { ++calls; });
    EXPECT_EQ(calls, 1) << c.gate;
    Message(c.lateMessage, "false");  // a close the plugin sends anyway
    EXPECT_EQ(calls, 1) << c.gate;
  }
}

TEST_F(QzoWrapperTest, AShownAdCallsBackWhenThePluginClosesIt) {
  struct Case {
    const char* what;
    std::function<void(std::function<void(bool)>)> request;
    bool rewarded;
  };
  // Only the video case passes the plugin's answer through. The other three wrap a callback
  // without an argument and supply true themselves, so for them the expected value merely says
  // that the callback ran.
  plugin().script().rewarded = false;
  const std::vector<Case> cases = {
      {"start-up", [&](auto cb) { wrapper.OnLoaded([cb] { cb(true); }); }, true},
      {"race end", [&](auto cb) { wrapper.OnLose([cb] { cb(true); }); }, true},
      {"exit", [&](auto cb) { wrapper.OnApplicationExit([cb] { cb(true); }); }, true},
      {"video not earned", [&](auto cb) { wrapper.ShowRewardedAd("revive", cb); }, false},
  };
  for (const auto& c : cases) {
    // Collecting the answers in a list lets one comparison catch a missing call, a second call and
    // a wrong value.
    std::vector<bool> got;
    c.request([&](bool v) { got.push_back(v); });
    // The request must return with the answer still open, because the ad counts as shown until the
    // plugin closes it.
    EXPECT_TRUE(got.empty()) << c.what;
    world().RunFrames(3);
    EXPECT_EQ(got, std::vector<bool>{c.rewarded}) << c.what;
  }
}

TEST_F(QzoWrapperTest, ANewRequestReplacesThePendingCallback) {
  // With the plugin silent, the messages below alone decide when an ad closes.
  plugin().script().answers = false;
  std::vector<std::string> calls;
  wrapper.ShowRewardedAd("ShowRewardedAd", [&](bool r) { calls.push_back(std::string("first ") + (r ? "yes" : "no")); });
  wrapper.ShowRewardedAd("ShowRewardedAd", [&](bool r) { calls.push_back(std::string("second ") + (r ? "yes" : "no")); });
  // The first message must reach the second request only, and the repeated one must find nothing
  // pending. The first request is dropped without being told.
  Message("onAdRewardedClosedResult", "true");
  Message("onAdRewardedClosedResult", "true");
  EXPECT_EQ(calls, (std::vector<std::string>{"second yes"}));
  // The race-won close never calls anything.
  int lose = 0;
  wrapper.OnLose([&] { ++lose; });
  Message("onAdWinClosedResult");
  EXPECT_EQ(lose, 0);
}

TEST_F(QzoWrapperTest, ACallbackThatFailsOrAsksAgainRunsOnce) {
  plugin().script().answers = false;
  int failing = 0;
  // The exception must not escape from message delivery. It ends up as an error in the log, and
  // the callback still counts as used, so the second close does not run it again.
  wrapper.OnLose([&] {
    ++failing;
    throw std::runtime_error("restart failed");
  });
  {
    LogCapture cap;
    Message("onAdLoseClosedResult");
    Message("onAdLoseClosedResult");
    EXPECT_EQ(failing, 1);
    EXPECT_TRUE(cap.contains(LogLevel::Error, "restart failed"));
  }
  // A callback that makes the next request of its kind keeps that request.
  int outer = 0, inner = 0;
  // This holds only if the wrapper empties its slot before it runs the callback. Emptying it
  // afterwards would wipe the request made inside, and inner would still be 0 after the second
  // close.
  wrapper.OnLose([&] {
    ++outer;
    wrapper.OnLose([&] { ++inner; });
  });
  Message("onAdLoseClosedResult");
  EXPECT_EQ(outer, 1);
  EXPECT_EQ(inner, 0);
  Message("onAdLoseClosedResult");
  EXPECT_EQ(outer, 1);
  EXPECT_EQ(inner, 1);
}

TEST_F(QzoWrapperTest, ScreensTellThePluginWhetherARaceIsUp) {
  struct Case {
    bool inRace;
    bool banner;
    const char* expectedCall;  // nullptr: none
  };
  const Case cases[] = {{true, true, "EnterInGame"}, {false, true, "ExitInGame"}, {true, false, nullptr},
                        {false, false, nullptr}};
  for (const auto& c : cases) {
    // The test function refers to this turn's case, so it is replaced on each turn and put back to
    // the default after the loop.
    QzoWrapper::SetRaceRunningTest([&c] { return c.inRace; });
    flags.values = {{"banner_enabled", c.banner}};
    // Recorded calls add up on the shared bridge, so they are cleared to let every case count from
    // zero.
    JavaBridge::Instance().ClearRecordedCalls();
    wrapper.onUiAdded("UiHudQuest");
    wrapper.onUiRemove("UiHudQuest");
    size_t enter = PluginCalls("EnterInGame"), exit = PluginCalls("ExitInGame");
    // The screen is both added and removed, yet the two calls together may produce one plugin call
    // at most. The sum also catches the opposite call being sent as well, and with the banner flag
    // off it must be 0.
    EXPECT_EQ(enter + exit, c.expectedCall ? 1u : 0u) << c.inRace << c.banner;
    if (c.expectedCall) {
      EXPECT_EQ(PluginCalls(c.expectedCall), 1u) << c.expectedCall;
    }
  }
  // By default a race is the race scene being loaded.
  QzoWrapper::SetRaceRunningTest({});
  flags.values.clear();
  wrapper.onUiAdded("UiPlay");
  EXPECT_FALSE(plugin().inGame());
}

TEST_F(QzoWrapperTest, PassThroughs) {
  wrapper.SetBannerPosition(1);
  wrapper.SetAdsEnabled(false);
  EXPECT_EQ(plugin().bannerPosition(), 1);
  EXPECT_FALSE(wrapper.IsAdsEnabled());
  wrapper.SetAdsEnabled(true);
  EXPECT_TRUE(wrapper.IsAdsEnabled());

  wrapper.GetCountry();
  // Takes the newest entry, so earlier requests for the country would not disturb the check.
  EXPECT_EQ(Calls("GetCountry").back().args, (JavaArgs{"default"}));

  wrapper.saveConsentAccepted(true);
  EXPECT_TRUE(wrapper.isConsentAccepted());

  LogCapture cap;
  wrapper.Rate("https://example.org/rate");
  EXPECT_TRUE(cap.contains("OpenURL: https://example.org/rate"));
  EXPECT_TRUE(wrapper.ShouldShowInterstitial());
  // The text is compared literally, so a change to the wrapper's log line has to be made here too.
  EXPECT_TRUE(cap.contains("shouldShowInterstitial() - Agregar llamado a qzoads !!!!!!!"));
}

// Each reader of a remote property passes its own default to the plugin,
// which answers it while the property is unset. Checked at the call the
// reader makes, so a reader passing a wrong default is caught.
TEST_F(QzoWrapperTest, ReadersPassTheirOwnDefaults) {
  using K = RemotePropertyKeys;
  Configuration& configuration = Configuration::Instance();
  // The configuration is a singleton that outlives a single test, so it is reset before its
  // readers are observed.
  configuration.ResetForTests();
  auto* games = GameObject::Create("GooglePlayServices")->AddComponent<GooglePlayServicesHandler>();
  struct Case {
    const char* reader;
    std::function<void()> read;
    const char* method;
    JavaArgs args;  // the key and the reader's default
  };
  const std::vector<Case> cases = {
      {"quickmatch opponents", [&] { configuration.GameMode().GetQuickmatchOpponentNumber(); }, "GetIntProperty",
       {K::kQuickmatchOpponents, 3}},
      {"demo race mode", [&] { configuration.GameMode().GetDemoGameMode(); }, "GetIntProperty", {K::kDemoRaceMode, 3}},
      {"first play mode", [&] { configuration.GameMode().GetFirstPlayMode(); }, "GetIntProperty",
       {K::kFirstPlayMode, 0}},
      {"mode selection screen", [&] { configuration.GetUiModeSelectionName(); }, "GetIntProperty",
       {K::kOldUiModeSelection, 0}},
      {"spender offer interval", [&] { configuration.Pushiap().GetShowPushIap(true); }, "GetIntProperty",
       {K::kSpenderPushIapSeconds, 90}},
      {"rewarded revive", [&] { configuration.Pushiap().GetShowRewardedRevives(); }, "GetIntProperty",
       {K::kReviveShowRewardedPlayedTimes, 1}},
      {"coin multiplier", [&] { configuration.Pushiap().GetShowMultiplicadorCoins(); }, "GetIntProperty",
       {K::kShowMultiplicadorCoins, 1}},
      {"rewarded double coins", [&] { configuration.Pushiap().GetShowRewardedCoinsX2(); }, "GetIntProperty",
       {K::kShowRewardedCoinsX2, 1}},
      {"privacy page", [&] { games->ShowPrivacyPolicy(); }, "GetStringProperty",
       {K::kUrlPrivacyPolicy, GooglePlayServicesHandler::kDefaultPrivacyPolicy}},
      {"shared store link", [&] { wrapper.Share("s", "m"); }, "GetStringProperty",
       {K::kMarketUrl, K::kSharedAppStorePage}},
  };
  for (const auto& c : cases) {
    JavaBridge::Instance().ClearRecordedCalls();
    c.read();
    auto calls = Calls(c.method);
    // Exactly one call is required, so a reader that asks twice or does not ask at all fails. The
    // assertion also ends the test before an empty list is indexed below.
    ASSERT_EQ(calls.size(), 1u) << c.reader;
    EXPECT_EQ(calls[0].args, c.args) << c.reader;
  }
  EXPECT_EQ(K::GameStorePage(), std::string(K::kStoreDetailsPage) + Application::identifier());
}

}  // namespace
