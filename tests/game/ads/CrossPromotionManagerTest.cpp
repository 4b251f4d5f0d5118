// The manager's choice of ads, its parked request, the interstitial quota,
// opening and closing views, the back key, picture retries and the click
// report.
#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/config/Settings.h"
#include "engine/core/GameObject.h"
#include "engine/core/WorkerPool.h"
#include "game/ads/crosspromotion/BubbleCPView.h"
#include "game/ads/crosspromotion/CrossPromotionAnalytics.h"
#include "game/ads/crosspromotion/InterstitialCPView.h"
#include "tests/game/ads/CrossPromotionFixture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/PngImage.h"

using namespace engine;

namespace cptest {
namespace {

class CrossPromotionManagerTest : public CrossPromotionFixture {};

TEST_F(CrossPromotionManagerTest, FirstUnshownRandomInterstitialsParkingAndNone) {
  CrossPromotionManager* m = MakeManager();
  auto b1 = ReadyAd(AdType::Banner, "b1"), b2 = ReadyAd(AdType::Banner, "b2");
  auto i1 = ReadyAd(AdType::Interstitial, "i1"), i2 = ReadyAd(AdType::Interstitial, "i2");
  m->Initialize({b1, b2, i1, i2}, &proxy);
  b1->setIsShowed(true);
  i1->setIsShowed(true);

  CrossPromotionAdPtr got;
  // The picture is there already, so the answer comes inside the call and can be checked on the
  // next line. b1 is marked as shown, which makes b2 the first one left.
  m->GetNextAd(AdType::Banner, [&](const CrossPromotionAdPtr& ad) { got = ad; });
  EXPECT_EQ(got, b2);
  bool sawI1 = false, sawI2 = false;
  // If the draw is even, the chance that 40 draws miss one of the two is 2 * 0.5^40, about 2 in a
  // million million.
  for (int i = 0; i < 40; ++i)
    m->GetNextAd(AdType::Interstitial, [&](const CrossPromotionAdPtr& ad) { (ad == i1 ? sawI1 : sawI2) = true; });
  EXPECT_TRUE(sawI1 && sawI2) << "shown or not, either interstitial may come";

  b2->setIsShowed(true);
  bool answered = false;
  // Preset to an ad, so the null checked below must have come from the callback.
  got = b1;
  m->GetNextAd(AdType::Banner, [&](const CrossPromotionAdPtr& ad) {
    answered = true;
    got = ad;
  });
  EXPECT_TRUE(answered);
  EXPECT_EQ(got, nullptr) << "no banner left and none on its way";
}

TEST_F(CrossPromotionManagerTest, AParkedRequestIsAnsweredByADownloadOrReplaced) {
  testsupport::LoopbackServer server;
  const std::string png = testsupport::EncodePng(2, 2, std::vector<uint8_t>(16, 255));
  server.OnGet("/b.png", [png](const testsupport::LoopbackRequest&) { return testsupport::LoopbackReply{200, png, "image/png"}; });
  CrossPromotionManager* m = MakeManager();
  auto bubble = CrossPromotionAd::Make("https://s/?id=bu", server.url("/b.png"), AdType::Bubble);
  auto banner = CrossPromotionAd::Make("https://s/?id=ba", server.url("/b.png"), AdType::Banner);
  m->Initialize({bubble, banner}, &proxy);
  int bubbleAnswers = 0;
  CrossPromotionAdPtr bannerAnswer;
  m->GetNextAd(AdType::Bubble, [&](const CrossPromotionAdPtr&) { ++bubbleAnswers; });
  // There is room for one parked request: with neither picture loaded yet, this one takes the
  // place of the bubble's.
  m->GetNextAd(AdType::Banner, [&](const CrossPromotionAdPtr& ad) { bannerAnswer = ad; });
  ASSERT_TRUE(RunUntil([&] { return bannerAnswer != nullptr; }));
  EXPECT_EQ(bannerAnswer, banner);
  EXPECT_TRUE(banner->isAvailable());
  // Both pictures must be in before the bubble's 0 answers mean anything; the two ads share one
  // file name, hence two equal lines.
  ASSERT_TRUE(RunUntil([&] { return TraceCount("picture file=b.png ok=1") == 2; }));
  EXPECT_TRUE(bubble->isAvailable());
  EXPECT_EQ(bubbleAnswers, 0) << "the replaced request is never answered";
}

TEST_F(CrossPromotionManagerTest, AFailingPictureIsTriedFourTimesInAll) {
  testsupport::LoopbackServer server;
  server.OnGet("/broken.png", [](const testsupport::LoopbackRequest&) { return testsupport::LoopbackReply{404, ""}; });
  CrossPromotionManager* m = MakeManager();
  m->m_DownloadRetrySeconds = 0.05f;
  auto ad = CrossPromotionAd::Make("https://s/?id=x", server.url("/broken.png"), AdType::Bubble);
  CrossPromotionAdPtr answered;
  int events = 0;
  m->onGetNextAd.AddListener([&](const CrossPromotionAdPtr&) { ++events; });
  m->Initialize({ad}, &proxy);
  m->GetNextAd(AdType::Bubble, [&](const CrossPromotionAdPtr& a) { answered = a; });
  ASSERT_TRUE(RunUntil([&] { return answered != nullptr; }, 1200));
  // A request parked on a failing picture is answered with the ad itself, not with null, so
  // whoever asked has to check isAvailable.
  EXPECT_FALSE(answered->isAvailable());
  // At least 300 ms of real time and one second of game time pass here, several times the 0.05 s
  // between tries, so a further try would have reached the server by now.
  for (int i = 0; i < 60; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Frames(1);
  }
  EXPECT_EQ(server.requestCount(), 1u + CrossPromotionManager::kDownloadRetries);
  EXPECT_EQ(events, 1) << "the end of the download is announced once, after the last try";
}

TEST_F(CrossPromotionManagerTest, QuotaPluginInterstitialAndSwitchedOffViews) {
  CrossPromotionManager* m = MakeManager();
  m->Initialize({ReadyAd(AdType::Interstitial, "i1"), ReadyAd(AdType::Bubble, "bu")}, &proxy);
  EXPECT_EQ(m->numberInterstitialToShow(), 1);
  proxy.lastInterstitialShown = true;
  // An interstitial is at hand and the quota is still free, but one already shown by the plugin
  // rules it out and the default type comes back.
  EXPECT_EQ(m->GetAdTypeToShow(), AdType::Bubble);
  proxy.lastInterstitialShown = false;
  EXPECT_EQ(m->GetAdTypeToShow(), AdType::Interstitial);
  // Handing out the ad is what uses up the quota; no callback is needed for that.
  m->GetNextAd(AdType::Interstitial, nullptr);
  EXPECT_EQ(m->GetAdTypeToShow(), AdType::Bubble) << "quota 1 used up for the run";

  m->deactivateBubbleCP = true;
  // The type to show is Bubble by now, so switching bubbles off leaves nothing to open.
  EXPECT_EQ(m->InstantiateAd(), nullptr);
  m->deactivateBubbleCP = false;
  ACPView* view = m->InstantiateAd();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(m->InstantiateAd(), nullptr) << "one view at a time";
}

TEST_F(CrossPromotionManagerTest, ClosingTheInterstitialBringsTheBannerAndTheDefaultView) {
  CrossPromotionManager* m = MakeManager();
  m->Initialize({ReadyAd(AdType::Interstitial, "i1", 300, 600), ReadyAd(AdType::Bubble, "bu")}, &proxy);
  auto* first = dynamic_cast<InterstitialCPView*>(m->InstantiateAd());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(proxy.banner, std::vector<std::string>{"hide"});
  Frames(2);
  ASSERT_NE(first->closeButton(), nullptr);
  // Everything checked below happens inside this call, with no frame in between: the banner
  // returns, the interstitial closes and the bubble view opens.
  first->closeButton()->onClick.Invoke();
  EXPECT_EQ(proxy.banner, (std::vector<std::string>{"hide", "show"}));
  ASSERT_NE(m->currentView(), nullptr);
  EXPECT_EQ(m->currentView()->adType(), AdType::Bubble);
  EXPECT_EQ(TraceCount("view closed type=Interstitial"), 1);
}

TEST_F(CrossPromotionManagerTest, DestroyAdOfAnInterstitialOpensNoNextView) {
  CrossPromotionManager* m = MakeManager();
  m->Initialize({ReadyAd(AdType::Interstitial, "i1"), ReadyAd(AdType::Bubble, "bu")}, &proxy);
  ASSERT_NE(m->InstantiateAd(), nullptr);
  // The plugin's banner is hidden and shown just as with the close button, but the bubble waiting
  // in the list is not opened.
  m->DestroyAd();
  EXPECT_EQ(m->currentView(), nullptr);
  EXPECT_EQ(TraceCount("view open type=Bubble"), 0);
  EXPECT_EQ(proxy.banner, (std::vector<std::string>{"hide", "show"}));
}

TEST_F(CrossPromotionManagerTest, TheBackKeyTable) {
  CrossPromotionManager* m = MakeManager(AdType::Banner);
  m->Initialize({ReadyAd(AdType::Banner, "ba"), ReadyAd(AdType::Interstitial, "i1", 600, 300)}, &proxy);
  EXPECT_FALSE(m->ExistAdsShown()) << "no view";
  // This makes the first view the default banner; setting it back to false further down lets the
  // interstitial come.
  proxy.lastInterstitialShown = true;
  ASSERT_NE(m->InstantiateAd(), nullptr);
  m->ShowInfoPanel();
  EXPECT_FALSE(m->ExistAdsShown()) << "a banner, even with the info panel open";
  m->DestroyAd();
  Frames(1);
  proxy.lastInterstitialShown = false;
  ASSERT_NE(m->InstantiateAd(), nullptr);
  Frames(2);
  // The panel is the one opened over the banner: it stayed open through DestroyAd, so back has to
  // be pressed twice below.
  EXPECT_TRUE(m->ExistAdsShown()) << "an interstitial with the panel open";
  m->CloseAdShown();
  EXPECT_EQ(m->infoPanel(), nullptr);
  EXPECT_NE(m->currentView(), nullptr) << "the first back closes the panel only";
  EXPECT_TRUE(m->ExistAdsShown());
  m->CloseAdShown();
  ASSERT_NE(m->currentView(), nullptr);
  EXPECT_EQ(m->currentView()->adType(), AdType::Banner);
}

// ---- the click report ------------------------------------------------------------------------

class CrossPromotionReportTest : public CrossPromotionFixture {
 protected:
  // The reset comes before the override, which it would otherwise wipe, and the address is in
  // place before the component that reports to it exists.
  CrossPromotionReportTest() {
    engine::Settings::Instance().ResetForTests();
    server.OnGet("/WebCheckIcon/CrossPromoIconEvent.aspx",
                 [](const testsupport::LoopbackRequest&) { return testsupport::LoopbackReply{200, "ok"}; });
    engine::Settings::Instance().SetOverride(CrossPromotionAnalytics::kEventUrlSetting,
                                             server.url("/WebCheckIcon/CrossPromoIconEvent.aspx"));
    manager = MakeManager();
    report = manager->gameObject()->AddComponent<CrossPromotionAnalytics>();
    report->m_CrossPromotionManager = manager;
  }
  // Settings is one instance for the whole process; left alone, the override would point later
  // tests at a server that is gone.
  ~CrossPromotionReportTest() override { engine::Settings::Instance().ResetForTests(); }

  void Tap(const CrossPromotionAdPtr& ad) {
    // Goes straight to the manager, so a report can be tested with no view open.
    manager->AdOnClick(ad);
    Frames(1);
  }

  testsupport::LoopbackServer server;
  CrossPromotionManager* manager = nullptr;
  CrossPromotionAnalytics* report = nullptr;
};

TEST_F(CrossPromotionReportTest, NoExperimentNoReport) {
  manager->Initialize({}, &proxy);
  Frames(2);
  Tap(ReadyAd(AdType::Banner, "b"));
  Frames(20);
  EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(CrossPromotionReportTest, TheReportsParametersAndTypeCodes) {
  proxy.ints["cross_promo_exp"] = 7;
  manager->Initialize({}, &proxy);
  Frames(2);
  auto big = CrossPromotionAd::Make("https://store.example/details?id=com.example.game",
                                    "https://img.example/img/game-l.png", AdType::Interstitial, 2);
  Tap(big);
  ASSERT_TRUE(RunUntil([&] { return server.requestCount() == 1; }));
  // destpkg is what follows id= in the store address, icon the last part of the picture's path and
  // crossmode the ad's own mode, while lang, exp and country come from the proxy.
  EXPECT_EQ(server.requests()[0].target,
            "/WebCheckIcon/CrossPromoIconEvent.aspx?originpkg=" + engine::Application::identifier() +
                "&destpkg=com.example.game&icon=game-l.png&crossmode=2&lang=en&exp=7&country=ES&type=ib");
  ASSERT_TRUE(RunUntil([&] { return TraceCount("report sent") == 1; }));

  // The code is the type's letters plus one for the size, and that last letter depends on the
  // type: mode 2 gives ib for an interstitial but bue for a bubble. A banner is ba without a size
  // letter, and a mode with no size, such as 5, adds nothing and leaves i.
  struct Case {
    AdType type;
    int mode;
    std::string code;
  } cases[] = {{AdType::Banner, 0, "ba"}, {AdType::Bubble, 2, "bue"}, {AdType::Interstitial, 5, "i"},
               {AdType::Bubble, 0, "bus"}, {AdType::Interstitial, 0, "is"}};
  for (const auto& c : cases) EXPECT_EQ(CrossPromotionAnalytics::GetType(c.type, c.mode), c.code);

  // A package with its own query stays one value.
  Tap(CrossPromotionAd::Make("https://s/details?id=com.x&hl=en", "https://i/x.png", AdType::Banner));
  ASSERT_TRUE(RunUntil([&] { return server.requestCount() == 2; }));
  const auto second = server.requests()[1];
  // The & and = inside the package must travel escaped; sent as they are, the server would read
  // com.x and a separate hl.
  EXPECT_EQ(second.param("destpkg").value_or(""), "com.x&hl=en");
  EXPECT_FALSE(second.param("hl").has_value());
}

}  // namespace
}  // namespace cptest
