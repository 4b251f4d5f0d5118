/*
 * Drives the QzoAds bridge against a scripted Java plugin and checks that an ad request gets one
 * close notice. A request first meets its remote switch and a frequency roll. If either turns it
 * away, or the plugin cannot take the call, the notice comes inside the call; otherwise the
 * plugin's answer arrives as a platform message and is handled on a later frame. That is why many
 * tests look at the recorded events both before and after stepping a frame. The switch, plugin and
 * failure tests share one table of requests, and the others cover callbacks, listeners, banners,
 * properties, sharing and consent.
 */
#include "game/ads/QzoAds.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/PlatformMessages.h"
#include "game/ads/RemotePropertyKeys.h"
#include "tests/game/ads/AdsFixture.h"

using namespace engine;

namespace {

using Events = std::vector<std::string>;

class QzoAdsTest : public adstest::AdsFixture {
 protected:
  // The base fixture is built first, so the bridge already exists when the recorder is added.
  QzoAdsTest() { ads->AddListener(&listener); }
  adstest::RecordingListener listener;
};

// One ad request with everything the table-driven tests need to make it and recognise its outcome.
struct Request {
  const char* name;
  // Key of the remote switch that can turn the request off. Winning, losing and leaving share one.
  const char* gate;
  std::function<void(QzoAds&)> call;
  // Name of the Java method, which can differ from the bridge's own: OnLose calls OnDie.
  const char* pluginCall;
  const char* closed;      // the listener's record of the close notice
  const char* skippedLog;  // written when skipped with debugging on
};

// A rewarded ad that is not shown still gets an answer, "not rewarded", so code waiting for the
// result is not left hanging.
const std::vector<Request> kRequests = {
    {"OnLoaded", "show_onloaded_ad", [](QzoAds& a) { a.OnLoaded(); }, "OnLoaded", "load", "QzoAds.OnLoaded().AdSkipped"},
    {"OnWin", "interstitial_enabled", [](QzoAds& a) { a.OnWin(); }, "OnWin", "win", "QzoAds.OnWin().AdSkipped"},
    {"OnLose", "interstitial_enabled", [](QzoAds& a) { a.OnLose(); }, "OnDie", "lose", "QzoAds.OnLose().Skipped"},
    {"OnApplicationExit", "interstitial_enabled", [](QzoAds& a) { a.OnApplicationExit(); }, "OnApplicationExit",
     "exit", "QzoAds.OnApplicationExit().AdSkipped"},
    {"ShowRewardedAd", "reward_enabled", [](QzoAds& a) { a.ShowRewardedAd("revive"); }, "ShowRewardedAd",
     "not rewarded", "QzoAds.ShowRewardedAd()"},
};

TEST_F(QzoAdsTest, GateOffClosesInsideTheCallWithoutAPluginCall) {
  ads->setDebugging(true);
  for (const auto& r : kRequests) {
    // Replaces the whole set, so only the switch of this request is off.
    flags.values = {{r.gate, false}};
    listener.events.clear();
    LogCapture cap;
    r.call(*ads);
    // No frame has run yet, so the notice must have come from inside the call.
    EXPECT_EQ(listener.events, (Events{r.closed})) << r.name;
    EXPECT_EQ(PluginCalls(r.pluginCall), 0u) << r.name;
    EXPECT_TRUE(cap.contains(r.skippedLog)) << r.name;
    // Nothing else arrives later.
    world().RunFrames(3);
    EXPECT_EQ(listener.events, (Events{r.closed})) << r.name;
  }
}

TEST_F(QzoAdsTest, GateOnPassesThePluginCallAndClosesOnItsAnswer) {
  // With a reward scripted, the plugin's answer reads "rewarded" and cannot be confused with the
  // "not rewarded" of a skipped ad.
  plugin().script().rewarded = true;
  for (const auto& r : kRequests) {
    listener.events.clear();
    JavaBridge::Instance().ClearRecordedCalls();
    r.call(*ads);
    // The other notices read the same whether skipped or shown. An empty list here is what proves
    // that the bridge waits for the plugin.
    EXPECT_TRUE(listener.events.empty()) << r.name;
    EXPECT_EQ(PluginCalls(r.pluginCall), 1u) << r.name;
    NextFrame();
    std::string expected = std::string(r.name) == "ShowRewardedAd" ? "rewarded" : r.closed;
    EXPECT_EQ(listener.events, (Events{expected})) << r.name;
  }
  // The race-end and race-won ads pass two ints.
  for (const char* m : {"OnDie", "OnWin"}) {
    JavaBridge::Instance().ClearRecordedCalls();
    // Comparing with a std::string compares the text; two char pointers would compare addresses.
    m == std::string("OnDie") ? ads->OnLose() : ads->OnWin();
    ASSERT_EQ(Calls(m).size(), 1u);
    EXPECT_EQ(Calls(m)[0].args, (JavaArgs{1, 1})) << m;
  }
  LogCapture cap;
  ads->OnLose(true);
  // Passing true to OnLose adds a third argument, where the plain call sends just the two ints.
  EXPECT_EQ(Calls("OnDie").back().args, (JavaArgs{1, 1, true}));
  EXPECT_TRUE(cap.contains(LogLevel::Info, "QzoAds.OnLose()"));
}

// A call the plugin cannot take never brings its answer, so the bridge gives
// it at once: close notices, a refused yes/no, the caller's own defaults.
TEST_F(QzoAdsTest, ACallThePluginCannotTakeIsAnsweredInsideTheCall) {
  // Two ways for a call to fail: the Java class is not there at all, or it is there without any
  // methods.
  struct Failure {
    const char* name;
    std::function<void()> breakIt;
  };
  const Failure failures[] = {
      {"class missing", [] { JavaBridge::Instance().UnregisterClass(QzoAds::kJavaClass); }},
      {"methods missing", [] { JavaBridge::Instance().RegisterClass(JavaStandInClass(QzoAds::kJavaClass)); }},
  };
  for (const auto& f : failures) {
    // Undoes the previous breakage first, so each failure is tried alone.
    JavaBridge::Instance().Reset();
    f.breakIt();
    for (const auto& r : kRequests) {
      listener.events.clear();
      LogCapture cap;
      r.call(*ads);
      EXPECT_EQ(listener.events, (Events{r.closed})) << f.name << ": " << r.name;
      EXPECT_TRUE(cap.contains(LogLevel::Error, "the plugin did not take the call")) << f.name << ": " << r.name;
    }
    std::vector<bool> answers;
    ads->GetCoinsPressed([&](bool v) { answers.push_back(v); });
    ads->Prompt("t", "m", [&](bool v) { answers.push_back(v); });
    // Both callbacks have run by now without a frame, each with false.
    EXPECT_EQ(answers, (std::vector<bool>{false, false})) << f.name;
    EXPECT_EQ(ads->GetIntProperty("coins", 150), 150) << f.name;
    EXPECT_EQ(ads->GetStringProperty("url", "https://example.org"), "https://example.org") << f.name;
    EXPECT_EQ(ads->GetCountry("default"), "default") << f.name;
    world().RunFrames(3);
    // The list was cleared before the last request in the table, so its one entry is that
    // request's own notice.
    EXPECT_EQ(listener.events.size(), 1u) << f.name << ": nothing more arrives later";
  }
}

// The reward text is matched exactly, with no trimming and no folding of case. The yes/no answers
// tested further down are read more loosely, and there "True" counts as true.
TEST_F(QzoAdsTest, OnlyTheExactTextTrueRewards) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {{"true", "rewarded"}, {"True", "not rewarded"}, {"TRUE", "not rewarded"},
                        {" true", "not rewarded"}, {"false", "not rewarded"}, {"", "not rewarded"}};
  for (const auto& c : cases) {
    listener.events.clear();
    // Sent without asking for an ad first: the notice depends only on the message.
    PlatformMessages::Send(QzoAds::kObjectName, "onAdRewardedClosedResult", c.text);
    NextFrame();
    EXPECT_EQ(listener.events, (Events{c.expected})) << '"' << c.text << '"';
  }
}

TEST_F(QzoAdsTest, RewardedGateAlsoHidesAvailability) {
  flags.values = {{"reward_enabled", false}};
  EXPECT_FALSE(ads->IsRewardedAdAvailableToShow());
  EXPECT_FALSE(ads->IsRewardedAdAvailable());
  EXPECT_FALSE(ads->IsAdRewardAvailable());
  // With the switch off, the bridge answers by itself and none of the three questions reaches the
  // plugin.
  EXPECT_EQ(PluginCalls("IsRewardedAdAvailableToShow") + PluginCalls("IsRewardedAdAvailable") +
                PluginCalls("IsAdRewardAvailable"),
            0u);
  // A switch with no value counts as on, so the plugin is asked again.
  flags.values.clear();
  EXPECT_TRUE(ads->IsRewardedAdAvailableToShow());
  // The switch is on now, so this false comes from the plugin having no ad.
  plugin().script().rewardedFill = false;
  EXPECT_FALSE(ads->IsRewardedAdAvailable());
}

TEST_F(QzoAdsTest, BannerCallsOnlyWithTheBannerSwitch) {
  struct Case {
    const char* call;
    std::function<void()> run;
  };
  const std::vector<Case> cases = {{"EnterInGame", [&] { ads->EnterGame(); }},
                                   {"ExitInGame", [&] { ads->ExitGame(); }},
                                   {"SetBannerPosition", [&] { ads->SetBannerPosition(1); }}};
  // Off comes first, so the position set in the second pass is the one read after the loop.
  for (bool on : {false, true}) {
    flags.values = {{"banner_enabled", on}};
    for (const auto& c : cases) {
      JavaBridge::Instance().ClearRecordedCalls();
      c.run();
      EXPECT_EQ(PluginCalls(c.call), on ? 1u : 0u) << c.call << " banner " << on;
    }
  }
  EXPECT_EQ(plugin().bannerPosition(), 1);
}

// A listener that fails is logged; the ones after it still get the notice.
TEST_F(QzoAdsTest, AFailingListenerDoesNotEndTheFanOut) {
  struct Failing : adstest::RecordingListener {
    void onAdLoseClosed() override { throw std::runtime_error("listener broke"); }
  } failing;
  adstest::RecordingListener after;
  // Takes the fixture's recorder off, leaving the failing listener first and the recorder after
  // it.
  ads->RemoveAllListener();
  ads->AddListener(&failing);
  ads->AddListener(&after);
  // With the switch off the notice is given inside OnLose, so no frame is needed.
  flags.values = {{"interstitial_enabled", false}};
  LogCapture cap;
  ads->OnLose();
  EXPECT_EQ(after.events, (Events{"lose"}));
  EXPECT_TRUE(cap.contains(LogLevel::Error, "listener broke"));
}

TEST_F(QzoAdsTest, ListenersAreKeptInOrderAndRemovedOneAtATime) {
  adstest::RecordingListener other;
  ads->RemoveAllListener();
  ads->AddListener(&listener);
  ads->AddListener(&other);
  // Duplicates are kept. The list is now listener, other, listener, and removing the first match
  // leaves other, listener. One "load" in each record shows that: removing both would leave the
  // first record empty, and removing none would give it two.
  ads->AddListener(&listener);
  ads->RemoveListener(&listener);  // the first occurrence only
  flags.values = {{"show_onloaded_ad", false}};
  ads->OnLoaded();
  EXPECT_EQ(listener.events, (Events{"load"}));
  EXPECT_EQ(other.events, (Events{"load"}));
  ads->RemoveAllListener();
  ads->OnLoaded();
  EXPECT_EQ(listener.events, (Events{"load"}));
}

// Answers are read without regard to case or surrounding spaces, so " FALSE " is a plain false.
// Text that is neither true nor false, the empty one included, is logged as an error and still
// answers false, so the asker is never left waiting.
TEST_F(QzoAdsTest, YesNoAnswersCallTheirCallbackOnce) {
  struct Case {
    const char* message;
    std::function<void(QzoAds::YesNoCallback)> ask;
  };
  const std::vector<Case> kinds = {
      {"OnGetCoinsAdClosed", [&](QzoAds::YesNoCallback cb) { ads->GetCoinsPressed(std::move(cb)); }},
      {"OnPromptResult", [&](QzoAds::YesNoCallback cb) { ads->Prompt("t", "m", std::move(cb)); }},
  };
  struct Answer {
    const char* text;
    bool expected;
    bool logsError;
  };
  const Answer answers[] = {{"true", true, false}, {" FALSE ", false, false}, {"True", true, false},
                            {"maybe", false, true}, {"", false, true}};
  plugin().script().answers = false;  // the test answers
  for (const auto& kind : kinds) {
    for (const auto& a : answers) {
      std::vector<bool> got;
      kind.ask([&](bool v) { got.push_back(v); });
      LogCapture cap;
      PlatformMessages::Send(QzoAds::kObjectName, kind.message, a.text);
      // It goes out before a frame runs, so both answers are pending together. If the first did
      // not use up the callback, got would hold two values.
      PlatformMessages::Send(QzoAds::kObjectName, kind.message, "true");  // a duplicate answer
      world().RunFrames(3);
      EXPECT_EQ(got, std::vector<bool>{a.expected}) << kind.message << " '" << a.text << "'";
      EXPECT_EQ(cap.contains(LogLevel::Error, "is not a boolean"), a.logsError) << kind.message << " '" << a.text << "'";
    }
  }
  // The prompt tells the plugin where its answer goes.
  EXPECT_EQ(Calls("ShowMsgWithCB").back().args, (JavaArgs{"t", "m", "QzoAds", "OnPromptResult"}));
}

// The bridge has to let go of the first callback before running it. If it cleared its slot
// afterwards, the request made inside the callback would be lost and second would stay at 0.
TEST_F(QzoAdsTest, ACallbackThatAsksAgainKeepsItsNewRequest) {
  int first = 0, second = 0;
  plugin().script().answers = false;
  ads->GetCoinsPressed([&](bool) {
    ++first;
    ads->GetCoinsPressed([&](bool) { ++second; });
  });
  PlatformMessages::Send(QzoAds::kObjectName, "OnGetCoinsAdClosed", "true");
  NextFrame();
  PlatformMessages::Send(QzoAds::kObjectName, "OnGetCoinsAdClosed", "true");
  NextFrame();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

// The roll must draw from a generator of its own. A draw from the shared one would change the
// sequence that follows from a given seed.
TEST_F(QzoAdsTest, TheFrequencyRollLeavesTheSeededTrafficGeneratorAlone) {
  Random::InitState(1234);
  auto before = Random::shared().state();
  ads->setDebugging(true);
  LogCapture cap;
  for (int i = 0; i < 5; ++i) ads->OnLoaded();
  auto after = Random::shared().state();
  // Compares all four state words, so even a single draw between the two copies would show.
  EXPECT_EQ(std::tie(before.s0, before.s1, before.s2, before.s3), std::tie(after.s0, after.s1, after.s2, after.s3));
  EXPECT_EQ(cap.count("QzoAds.ShouldAdBeShownByFrecuency("), 5);
  // At the built-in frequency every request passes; at 0 only a draw of exactly 0 would.
  EXPECT_EQ(PluginCalls("OnLoaded"), 5u);
  // No draw is as low as -1, so the next request is turned away. The plugin count stays at 5 and
  // the notice comes inside the call.
  ads->SetAdFrecuency(-1.0f);
  EXPECT_TRUE(cap.contains("QzoAds.SetAdFrecuency(-1)"));
  listener.events.clear();
  ads->OnLoaded();
  EXPECT_EQ(PluginCalls("OnLoaded"), 5u);
  EXPECT_EQ(listener.events, (Events{"load"}));
}

// Platform messages are addressed by object name, and both objects carry the same one. The first
// bridge has to stay the instance both straight after the second is added and once the frame has
// ended.
TEST_F(QzoAdsTest, ASecondBridgeDestroysItself) {
  auto* second = GameObject::Create(QzoAds::kObjectName);
  second->AddComponent<QzoAds>();
  EXPECT_EQ(QzoAds::GetInstance(), ads);
  NextFrame();
  EXPECT_EQ(QzoAds::GetInstance(), ads);
  // Answers still reach the first bridge, once.
  PlatformMessages::Send(QzoAds::kObjectName, "onAdExitClosedResult", "");
  NextFrame();
  // One entry: the second object did not pass the message on as well.
  EXPECT_EQ(listener.events, (Events{"exit"}));
}

TEST_F(QzoAdsTest, FetchCompletedReachesItsHandlers) {
  {
    LogCapture cap;
    PlatformMessages::Send(QzoAds::kObjectName, "onAdsServerRequestCompleted", "");
    NextFrame();  // no handler: nothing happens
    EXPECT_TRUE(cap.lines().empty());
  }
  int calls = 0;
  // Add returns the id that Remove needs later to take this handler off.
  int id = ads->onFetchCompleted.Add([&] { ++calls; });
  // The plugin announces its properties after its first call.
  ads->GetIntProperty("reward", 200);
  world().RunFrames(2);
  EXPECT_EQ(calls, 1);
  ads->onFetchCompleted.Remove(id);
  PlatformMessages::Send(QzoAds::kObjectName, "onAdsServerRequestCompleted", "");
  NextFrame();
  EXPECT_EQ(calls, 1);
}

TEST_F(QzoAdsTest, ShareSendsTheStoreLinkAndFreshHandlesAskConsent) {
  ads->Share("", "Get a bike and ride");
  ASSERT_EQ(Calls("Share").size(), 1u);
  const JavaArgs args = Calls("Share")[0].args;
  ASSERT_EQ(args.size(), 3u);
  // With no market_url property set, the link falls back to the built-in store page.
  EXPECT_EQ(args[2].AsString(), RemotePropertyKeys::kSharedAppStorePage);
  plugin().SetStringProperty("market_url", "https://example.org/app");
  ads->Share("s", "m");
  EXPECT_EQ(Calls("Share").back().args, (JavaArgs{"s", "m", "https://example.org/app"}));

  EXPECT_FALSE(ads->isConsentAccepted());
  ads->saveConsentAccepted(true);
  EXPECT_TRUE(ads->isConsentAccepted());
  // Compares with the plugin's own value, whichever it is, so this only checks that the answer is
  // passed through unchanged.
  EXPECT_TRUE(ads->LastInterstitialWasShowedSuccesfully() == plugin().lastInterstitialShown());
}

}  // namespace
