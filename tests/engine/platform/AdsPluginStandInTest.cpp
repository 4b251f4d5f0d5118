#include "engine/platform/AdsPluginStandIn.h"

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/PlatformMessages.h"
#include "tests/engine/platform/PlatformFixture.h"

using namespace engine;

namespace {

using Received = std::vector<std::pair<std::string, std::string>>;

// Every message name that the tests below expect is listed here and handed to the recorder. The
// names are compared exactly, including the mix of "on" and "On".
const std::vector<std::string> kMessages = {
    "onAdLoadClosedResult", "onAdWinClosedResult", "onAdLoseClosedResult",       "onAdExitClosedResult",
    "onAdRewardedClosedResult", "OnGetCoinsAdClosed", "onAdsServerRequestCompleted", "OnPromptResult"};

class AdsPluginStandInTest : public platformtest::PlatformFixture {
 protected:
  // The receiver's name must match the object name that the message box test passes to
  // ShowMsgWithCB, or that reply would not reach `rec`.
  AdsPluginStandInTest() : ads(AdsPluginStandIn::kClassName) { rec = Receiver("QzoAds", kMessages); }
  // The presenter is held statically and outlives a test, while the card test installs a lambda
  // that refers to its own locals. Clearing it here keeps a later test from calling into a
  // finished one.
  ~AdsPluginStandInTest() override { AdsPluginStandIn::SetCardPresenter({}); }

  AdsPluginStandIn& plugin() { return AdsPluginStandIn::Current(); }
  // Messages other than the one-off properties notice.
  Received Answers() const {
    Received out;
    // The notice is sent by itself and can fall among the frames a test runs. Dropping it lets
    // tests compare the whole list exactly, while order and duplicates among the other messages
    // still count.
    for (const auto& r : rec->received)
      if (r.first != "onAdsServerRequestCompleted") out.push_back(r);
    return out;
  }

  AndroidJavaClass ads;
  platformtest::MessageRecorder* rec = nullptr;
};

TEST_F(AdsPluginStandInTest, EachInterstitialClosesOnTheNextFrame) {
  struct Case {
    std::function<void()> call;
    const char* message;
  };
  // OnDie appears twice because it is called both with two arguments and with an extra bool; both
  // forms must give the same message.
  std::vector<Case> cases = {
      {[&] { ads.CallStatic("OnLoaded"); }, "onAdLoadClosedResult"},
      {[&] { ads.CallStatic("OnWin", 1, 1); }, "onAdWinClosedResult"},
      {[&] { ads.CallStatic("OnDie", 1, 1); }, "onAdLoseClosedResult"},
      {[&] { ads.CallStatic("OnDie", 1, 1, true); }, "onAdLoseClosedResult"},
      {[&] { ads.CallStatic("OnApplicationExit"); }, "onAdExitClosedResult"},
  };
  for (const auto& c : cases) {
    rec->received.clear();
    c.call();
    // An answer delivered inside the call would fail here; it may only come with the frame that
    // follows.
    EXPECT_TRUE(Answers().empty()) << c.message;
    world().Frame(1.0f / 60);
    EXPECT_EQ(Answers(), (Received{{c.message, ""}})) << c.message;
    EXPECT_TRUE(ads.CallStatic<bool>("lastInterstitialWasShowedSuccesfully")) << c.message;
  }
  // The count runs on across the loop: five cases, one shown interstitial each.
  EXPECT_EQ(plugin().interstitialsShown(), 5);
}

// Each case runs framesBefore frames of 0.1 s that must stay silent, then one more frame that must
// bring exactly `answer`. `shown` is separate from the answer: a video that was shown but not
// rewarded and a video that was never available both answer "false".
TEST_F(AdsPluginStandInTest, ScriptedFillRewardsDelaysAndLostAnswers) {
  struct Case {
    const char* what;
    AdsPluginStandIn::Script script;
    bool video;
    int framesBefore;  // frames with no answer yet
    Received answer;   // after one more frame
    bool shown;
  };
  AdsPluginStandIn::Script base;
  // Copies the default script and changes one thing in the copy, so `base` stays untouched and a
  // case differs from it in one field only.
  auto with = [&](auto change) {
    AdsPluginStandIn::Script s = base;
    change(s);
    return s;
  };
  // With a delay of 0.5 s, five frames of 0.1 s pass without an answer and the sixth brings it.
  // The lost answer stays away for 30 frames and is still missing after the 31st.
  std::vector<Case> cases = {
      {"no fill still closes", with([](auto& s) { s.interstitialFill = false; }), false, 0,
       {{"onAdLoadClosedResult", ""}}, false},
      {"rewarded", base, true, 0, {{"onAdRewardedClosedResult", "true"}}, true},
      {"not rewarded", with([](auto& s) { s.rewarded = false; }), true, 0, {{"onAdRewardedClosedResult", "false"}},
       true},
      {"no video", with([](auto& s) { s.rewardedFill = false; }), true, 0, {{"onAdRewardedClosedResult", "false"}},
       false},
      {"delayed half a second", with([](auto& s) { s.closeDelaySeconds = 0.5f; }), false, 5,
       {{"onAdLoadClosedResult", ""}}, true},
      {"lost answer", with([](auto& s) { s.answers = false; }), false, 30, {}, true},
  };
  for (const auto& c : cases) {
    rec->received.clear();
    // Replaces the whole script, so nothing set by the previous case carries over.
    plugin().script() = c.script;
    // The counter is never reset between cases, so the check below uses the difference.
    int videosBefore = plugin().videosShown();
    if (c.video) {
      EXPECT_EQ(ads.CallStatic<bool>("IsRewardedAdAvailableToShow"), c.script.rewardedFill) << c.what;
      ads.CallStatic("ShowRewardedAd", "revive");
      EXPECT_EQ(plugin().videosShown() - videosBefore, c.shown ? 1 : 0) << c.what;
    } else {
      ads.CallStatic("OnLoaded");
      EXPECT_EQ(ads.CallStatic<bool>("lastInterstitialWasShowedSuccesfully"), c.shown) << c.what;
    }
    world().RunFrames(c.framesBefore, 0.1f);
    EXPECT_TRUE(Answers().empty()) << c.what;
    world().Frame(0.1f);
    EXPECT_EQ(Answers(), c.answer) << c.what;
  }
}

// With a presenter set, the card stays open until the front end calls the callback it was given,
// and calling that twice must not give two rewards.
TEST_F(AdsPluginStandInTest, APresentedCardClosesOnceWhenTheFrontEndSaysSo) {
  std::function<void()> close;
  AdsPluginStandIn::AdCard shown;
  // Keeps the card and its close callback in the test's locals, so the test can decide when the
  // card closes.
  AdsPluginStandIn::SetCardPresenter([&](const AdsPluginStandIn::AdCard& card, std::function<void()> c) {
    shown = card;
    close = std::move(c);
  });
  // Set before the ad is shown, because the card handed to the presenter already carries its
  // seconds.
  Settings::Instance().SetOverride(AdsPluginStandIn::kCardSecondsKey, 1.5);
  ads.CallStatic("ShowRewardedAd", "DoubleReward");
  EXPECT_EQ(shown.kind, "rewarded");
  EXPECT_EQ(shown.placement, "DoubleReward");
  EXPECT_FLOAT_EQ(shown.seconds, 1.5f);
  world().RunFrames(10);
  EXPECT_TRUE(Answers().empty());
  close();
  close();
  world().RunFrames(2);
  EXPECT_EQ(Answers(), (Received{{"onAdRewardedClosedResult", "true"}}));
}

TEST_F(AdsPluginStandInTest, PropertiesComeFromTheFileElseTheCallersDefault) {
  auto file = dataDir() / "props.json";
  {
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the plugin reads it.
    std::ofstream(file) << R"({"reward": 350, "market_url": "https://example.org/x", "as_text": "12",
                              "big": 99999999999, "flag": true})";
  }
  Settings::Instance().SetOverride(AdsPluginStandIn::kPropertiesFileKey, file.string());
  struct Case {
    const char* name;
    bool isInt;
    JavaValue fallback;
    JavaValue expected;
  };
  // Values convert to the type asked for: the text "12" reads as the int 12, the number 350 as the
  // text "350" and true as "true". The value 99999999999 is above 2147483647, the largest 32-bit
  // int, so the caller's 7 comes back.
  std::vector<Case> cases = {
      {"reward", true, 200, 350},
      {"as_text", true, 0, 12},
      {"missing", true, 4, 4},
      {"big", true, 7, 7},  // out of int range: the default
      {"market_url", false, "default", "https://example.org/x"},
      {"reward", false, "", "350"},
      {"flag", false, "", "true"},
      {"missing", false, "dflt", "dflt"},
  };
  for (const auto& c : cases) {
    JavaValue got = c.isInt ? JavaValue(ads.CallStatic<int>("GetIntProperty", c.name, c.fallback.AsInt()))
                            : JavaValue(ads.CallStatic<std::string>("GetStringProperty", c.name, c.fallback.AsString()));
    EXPECT_EQ(got, c.expected) << c.name;
  }
  // The plugin announces its properties once.
  world().RunFrames(3);
  // Compares the raw list, since Answers() would filter out the very message under test. It also
  // shows that reading properties sends no messages.
  EXPECT_EQ(rec->received, (Received{{"onAdsServerRequestCompleted", ""}}));
}

TEST_F(AdsPluginStandInTest, NoOrBadPropertyFileAnswersDefaults) {
  auto bad = dataDir() / "bad.json";
  { std::ofstream(bad) << "[1, 2"; }
  for (std::string path : {std::string(), (dataDir() / "absent.json").string(), bad.string()}) {
    Settings::Instance().SetOverride(AdsPluginStandIn::kPropertiesFileKey, path);
    // The same plugin serves all three rounds, so it is told to read again after each change of
    // path.
    plugin().ReloadProperties();
    EXPECT_EQ(ads.CallStatic<int>("GetIntProperty", "reward", 200), 200) << path;
    EXPECT_EQ(ads.CallStatic<std::string>("GetStringProperty", "experiment_id", "default"), "default") << path;
  }
}

TEST_F(AdsPluginStandInTest, CountryLanguageAndCrossPromotionLine) {
  const char* saved = std::getenv("LANG");
  // Copied into a string because the pointer from getenv may no longer be valid once setenv
  // changes the variable.
  std::string savedLang = saved ? saved : "";
  // LC_ALL and LC_MESSAGES take precedence over LANG in the POSIX locale rules, so they are
  // removed to let LANG alone decide.
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  setenv("LANG", "pt_BR.UTF-8", 1);
  EXPECT_EQ(ads.CallStatic<std::string>("GetCountry", "default"), "BR");
  EXPECT_EQ(ads.CallStatic<std::string>("Getapplicationlanguage"), "pt");
  // The "C" locale names no country, so the caller's default is returned.
  setenv("LANG", "C", 1);
  EXPECT_EQ(ads.CallStatic<std::string>("GetCountry", "default"), "default");
  // LANG is still "C" here, so "AR" can only come from the setting.
  Settings::Instance().SetOverride(AdsPluginStandIn::kCountryKey, "AR");
  EXPECT_EQ(ads.CallStatic<std::string>("GetCountry", "default"), "AR");
  if (saved) setenv("LANG", savedLang.c_str(), 1); else unsetenv("LANG");

  EXPECT_EQ(ads.CallStatic<std::string>("GetCrossPromotionAds"), "0#");
  Settings::Instance().SetOverride(AdsPluginStandIn::kCrossPromotionKey, "2#a#b");
  EXPECT_EQ(ads.CallStatic<std::string>("GetCrossPromotionAds"), "2#a#b");
}

TEST_F(AdsPluginStandInTest, SwitchesAreKeptInThePreferences) {
  // The starting values are checked first and then both are flipped. The second plugin's answers
  // therefore can't be its defaults.
  EXPECT_TRUE(ads.CallStatic<bool>("IsAdsEnabled"));
  EXPECT_FALSE(ads.CallStatic<bool>("isConsentAccepted"));
  ads.CallStatic("SetAdsEnabled", false);
  ads.CallStatic("saveConsentAccepted", true);
  // A fresh plugin (the next run) reads them back.
  JavaBridge::Instance().Reset();
  AndroidJavaClass again(AdsPluginStandIn::kClassName);
  EXPECT_FALSE(again.CallStatic<bool>("IsAdsEnabled"));
  EXPECT_TRUE(again.CallStatic<bool>("isConsentAccepted"));
  // With ads off an interstitial is not shown but still closes.
  again.CallStatic("OnApplicationExit");
  EXPECT_FALSE(again.CallStatic<bool>("lastInterstitialWasShowedSuccesfully"));
  world().Frame(1.0f / 60);
  // The recorder made in the constructor still receives messages after the bridge was reset.
  EXPECT_EQ(Answers(), (Received{{"onAdExitClosedResult", ""}}));
}

TEST_F(AdsPluginStandInTest, BannerAndMessageBox) {
  ads.CallStatic("SetBannerPosition", 1);
  ads.CallStatic("EnterInGame");
  EXPECT_EQ(plugin().bannerPosition(), 1);
  EXPECT_TRUE(plugin().inGame());
  // The banner's visibility follows the game state: hidden between EnterInGame and ExitInGame,
  // showing again afterwards.
  EXPECT_FALSE(ads.CallStatic<bool>("IsBannerShowing"));
  ads.CallStatic("ExitInGame");
  EXPECT_TRUE(ads.CallStatic<bool>("IsBannerShowing"));

  plugin().script().promptAnswer = false;
  // The last two arguments name the object and the method that receive the reply, here the
  // fixture's own receiver.
  ads.CallStatic("ShowMsgWithCB", "title", "message", "QzoAds", "OnPromptResult");
  world().Frame(1.0f / 60);
  EXPECT_EQ(Answers(), (Received{{"OnPromptResult", "false"}}));
}

TEST_F(AdsPluginStandInTest, EveryCallTheGameMakesHasAStandIn) {
  // Must exist before the first call, so that log lines from all the calls below are captured.
  LogCapture cap;
  ads.CallStatic("ShowNativeAd");
  ads.CallStatic("OnCustomEvent");
  ads.CallStatic("OnMoreGames");
  ads.CallStatic("SaveScreen", "s");
  // The explicit std::int64_t passes a 64-bit value, where a plain 5 would go as an int.
  // SubmitScore below does the same.
  ads.CallStatic("SaveEvent", "c", "a", "l", std::int64_t{5});
  ads.CallStatic("SaveCustomDimension", 1, "v");
  ads.CallStatic("SaveCustomDimension", "s", 1, "v");
  ads.CallStatic("HasRated");
  ads.CallStatic("SendFeedback");
  ads.CallStatic("ShowGooglePlusOne");
  ads.CallStatic("HideGooglePlusOne");
  ads.CallStatic("DailyRewardInit", true);
  ads.CallStatic("ShowLeaderboard", "id");
  ads.CallStatic("ShowLeaderboards");
  ads.CallStatic("SubmitScore", "id", std::int64_t{10});
  ads.CallStatic("ShowAchievements");
  ads.CallStatic("UnlockAchievement", "id");
  ads.CallStatic("UnlockIncrementalAchievement", "id", 2);
  ads.CallStatic("Setapplicationlanguage", "it");
  ads.CallStatic("SetAdReward", 30);
  EXPECT_EQ(ads.CallStatic<int>("GetAdReward"), 30);
  EXPECT_EQ(ads.CallStatic<std::string>("Getapplicationlanguage"), "it");
  EXPECT_EQ(ads.CallStatic<std::string>("getQZOvalues", "p", "-"), "-");
  EXPECT_EQ(ads.CallStatic<int>("IsRateAvailable"), 0);
  EXPECT_FALSE(ads.CallStatic<bool>("IsDailyRewardAvailable"));
  EXPECT_EQ(ads.CallStatic<int>("GetDailyRewardValue"), 0);
  EXPECT_TRUE(ads.CallStatic<bool>("IsGetCoinsAvailable"));
  EXPECT_TRUE(ads.CallStatic<bool>("IsAdRewardAvailable"));
  EXPECT_TRUE(ads.CallStatic<bool>("IsRewardedAdAvailable"));
  ads.CallStatic("ShowGetCoinsAd");
  ads.CallStatic("Share", "subject", "message", "https://example.org/app");
  EXPECT_FALSE(cap.contains(LogLevel::Error, ""));
  EXPECT_TRUE(cap.contains("Share: subject | message https://example.org/app"));
  world().Frame(1.0f / 60);
  // Of all the calls above, only ShowGetCoinsAd answers with a message; an extra one from any
  // other call would fail this.
  EXPECT_EQ(Answers(), (Received{{"OnGetCoinsAdClosed", "true"}}));
}

}  // namespace
