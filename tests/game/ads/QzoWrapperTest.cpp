#include "game/ads/QzoWrapper.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/PlatformMessages.h"
#include "game/ads/RemotePropertyKeys.h"
#include "tests/game/ads/AdsFixture.h"

using namespace engine;

namespace {

class QzoWrapperTest : public adstest::AdsFixture {
 protected:
  QzoWrapperTest() { wrapper.Init(); }
  void Message(const char* method, const char* text = "") {
    PlatformMessages::Send(QzoAds::kObjectName, method, text);
    NextFrame();
  }
  QzoWrapper& wrapper = QzoWrapper::Instance();
};

TEST_F(QzoWrapperTest, ASkippedAdHasCalledBackOnceBeforeTheRequestReturns) {
  struct Case {
    const char* gate;
    std::function<void(std::function<void()>)> request;
    const char* lateMessage;
  };
  const std::vector<Case> cases = {
      {"show_onloaded_ad", [&](auto cb) { wrapper.OnLoaded(cb); }, "onAdLoadClosedResult"},
      {"interstitial_enabled", [&](auto cb) { wrapper.OnLose(cb); }, "onAdLoseClosedResult"},
      {"interstitial_enabled", [&](auto cb) { wrapper.OnApplicationExit(cb); }, "onAdExitClosedResult"},
      {"reward_enabled", [&](auto cb) { wrapper.ShowRewardedAd("DoubleReward", [cb](bool r) { if (!r) cb(); }); },
       "onAdRewardedClosedResult"},
  };
  for (const auto& c : cases) {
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
  plugin().script().rewarded = false;
  const std::vector<Case> cases = {
      {"start-up", [&](auto cb) { wrapper.OnLoaded([cb] { cb(true); }); }, true},
      {"race end", [&](auto cb) { wrapper.OnLose([cb] { cb(true); }); }, true},
      {"exit", [&](auto cb) { wrapper.OnApplicationExit([cb] { cb(true); }); }, true},
      {"video not earned", [&](auto cb) { wrapper.ShowRewardedAd("revive", cb); }, false},
  };
  for (const auto& c : cases) {
    std::vector<bool> got;
    c.request([&](bool v) { got.push_back(v); });
    EXPECT_TRUE(got.empty()) << c.what;
    world().RunFrames(3);
    EXPECT_EQ(got, std::vector<bool>{c.rewarded}) << c.what;
  }
}

TEST_F(QzoWrapperTest, ANewRequestReplacesThePendingCallback) {
  plugin().script().answers = false;
  std::vector<std::string> calls;
  wrapper.ShowRewardedAd("ShowRewardedAd", [&](bool r) { calls.push_back(std::string("first ") + (r ? "yes" : "no")); });
  wrapper.ShowRewardedAd("ShowRewardedAd", [&](bool r) { calls.push_back(std::string("second ") + (r ? "yes" : "no")); });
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
    QzoWrapper::SetRaceRunningTest([&c] { return c.inRace; });
    flags.values = {{"banner_enabled", c.banner}};
    JavaBridge::Instance().ClearRecordedCalls();
    wrapper.onUiAdded("UiHudQuest");
    wrapper.onUiRemove("UiHudQuest");
    size_t enter = PluginCalls("EnterInGame"), exit = PluginCalls("ExitInGame");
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
  EXPECT_EQ(Calls("GetCountry").back().args, (JavaArgs{"default"}));

  wrapper.saveConsentAccepted(true);
  EXPECT_TRUE(wrapper.isConsentAccepted());

  LogCapture cap;
  wrapper.Rate("https://example.org/rate");
  EXPECT_TRUE(cap.contains("OpenURL: https://example.org/rate"));
  EXPECT_TRUE(wrapper.ShouldShowInterstitial());
  EXPECT_TRUE(cap.contains("shouldShowInterstitial() - Agregar llamado a qzoads !!!!!!!"));
}

// With no property file every reader gets exactly its own default.
TEST_F(QzoWrapperTest, PropertyDefaultsWithNoPropertyFile) {
  using K = RemotePropertyKeys;
  struct IntCase {
    const char* key;
    int fallback;
  };
  const IntCase ints[] = {
      {K::kChallengeRandomPlayersCount, 4}, {K::kQuickmatchOpponents, 3}, {K::kDemoRaceMode, 3},
      {K::kFirstPlayMode, 0}, {K::kOldUiModeSelection, 0}, {K::kSpenderPushIapSeconds, 90},
      {K::kReviveShowRewardedPlayedTimes, 1}, {K::kShowMultiplicadorCoins, 1}, {K::kShowRewardedCoinsX2, 1},
      {K::kPercentScoreCoinsOneWay, 2}, {K::kPercentScoreCoinsTwoWay, 2}, {K::kPercentScoreCoinsRace, 2},
      {K::kCoinsWinBronze, 800}, {K::kCoinsWinSilver, 2000}, {K::kCoinsWinGold, 4000},
      {K::kRewardPercent, 1000}, {K::kRewardPercent, 200}, {K::kReward, 200}, {K::kPackRewardedCoins, 150},
      {K::kButtonRewardMenu, 0}, {K::kPackOneCoins, 15000}, {K::kPackTwoCoins, 66000},
      {K::kPackThreeCoins, 138000}, {K::kPackFourCoins, 360000}, {K::kStarterPack1Coins, 25000},
      {K::kStarterPack2Coins, 60000}, {K::kRevivesLivesPack, 150}, {K::kCustomPackPushSession, 5},
      {K::kRewardedIndexCH, 5}, {K::kRewardedIndexNS, 5}, {K::kRewardedIndexLS, 11}, {K::kRewardedIndexHS, 11},
      {K::kReviveUiTime, 5}, {K::kAccelerometerCurveIndex, 4}, {K::kAccelerometerFactor, 7},
      {K::kEnableRate, 0}, {K::kCrossPromotionRefreshRateBanner, -1}, {K::kCrossPromotionAutoReset, 1},
      {K::kCrossPromoMode, 2}, {K::kCrossPromoInterstialMode, 1}, {K::kPolicyPositionInBubble, 0},
      {K::kCrossPromoExp, 0}, {K::kCrosspromotionNumberInsterstitialToShow, 1},
  };
  for (const auto& c : ints) EXPECT_EQ(wrapper.GetIntProperty(c.key, c.fallback), c.fallback) << c.key;

  struct TextCase {
    const char* key;
    std::string fallback;
  };
  const TextCase texts[] = {
      {K::kMarketUrl, K::GameStorePage()},
      {K::kMarketUrl, K::kSharedAppStorePage},
      {K::kUrlPrivacyPolicy, "https://example.org/privacy"},
      {K::kDynamicLink, "https://example.org/moto?id="},
      {K::kExperimentId, "default"},
      {K::kCrossPromoEventUrl, "https://example.org/WebCheckIcon/CrossPromoIconEvent.aspx"},
      {K::kCrosspromotionInsterstitialList, ""},
  };
  for (const auto& c : texts) EXPECT_EQ(wrapper.GetStringProperty(c.key, c.fallback), c.fallback) << c.key;
  EXPECT_EQ(K::GameStorePage(), std::string(K::kStoreDetailsPage) + Application::identifier());
}

}  // namespace
