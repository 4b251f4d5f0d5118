// The proxy over the ads bridge: when it builds the list, from what, and
// that it builds it once.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/config/Settings.h"
#include "engine/platform/AdsPluginStandIn.h"
#include "game/ads/crosspromotion/CrossPromotionManager.h"
#include "game/ads/crosspromotion/CrossPromotionTrace.h"
#include "game/ads/crosspromotion/QzoAdsCrossPromotionProxy.h"
#include "tests/game/ads/AdsFixture.h"

using namespace engine;

namespace {

class CrossPromotionProxyTest : public adstest::AdsFixture {
 protected:
  CrossPromotionProxyTest() {
    CrossPromotionTrace::SetSink([this](const std::string& line) { trace.push_back(line); });
    // Two apps in the line and one in the list. The tests count entries, which are there whether
    // or not a picture ever loads.
    Settings::Instance().SetOverride(AdsPluginStandIn::kCrossPromotionKey,
                                     "2#https://s/?id=one#http://127.0.0.1:9/one.png#https://s/?id=two#"
                                     "http://127.0.0.1:9/two.png#");
    plugin().SetStringProperty("crosspromotion_insterstitial_list",
                               R"({"insterstitials":[{"url":"https://s/?id=big","imageUrl":"http://127.0.0.1:9/b.png"}]})");
  }
  ~CrossPromotionProxyTest() override { CrossPromotionTrace::SetSink(nullptr); }

  // Both components are wired before a frame runs, so the proxy has its manager, and the manager
  // its default type, from the start. No view templates are given, as these tests look at the
  // lists alone.
  CrossPromotionManager* AddManagerAndProxy(AdType defaultType) {
    GameObject* go = GameObject::Create("CrossPromotionManager");
    auto* manager = go->AddComponent<CrossPromotionManager>();
    manager->m_AdTypeDefault = defaultType;
    manager->m_DontDestroyOnLoad = false;
    go->AddComponent<QzoAdsCrossPromotionProxy>()->m_CrossPromotionManager = manager;
    return manager;
  }

  std::vector<std::string> trace;
};

TEST_F(CrossPromotionProxyTest, ALateProxyStillBuildsItsListAndOnlyOnce) {
  ads->onAdsServerRequestCompleted("");  // the plugin was ready before the proxy came
  CrossPromotionManager* manager = AddManagerAndProxy(AdType::Bubble);
  // The notice has already gone by, so the proxy must find out by itself that the plugin is ready.
  ASSERT_TRUE(RunUntil([&] { return manager->isInitialized(); }, 10));
  EXPECT_EQ(manager->GetAdsList(AdType::Bubble).size(), 2u);
  EXPECT_EQ(manager->GetAdsList(AdType::Interstitial).size(), 1u);
  ads->onAdsServerRequestCompleted("");
  NextFrame();
  // Whole lines are compared, so a second build with the same counts would raise this to 2.
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "crosspromo ads line=2 list=1"), 1);
  EXPECT_EQ(manager->GetAdsList(AdType::Bubble).size(), 2u) << "a second notice changes nothing";
}

TEST_F(CrossPromotionProxyTest, WithInterstitialsAsTheDefaultOnlyTheListCounts) {
  CrossPromotionManager* manager = AddManagerAndProxy(AdType::Interstitial);
  // Here the proxy is running before the notice, the reverse of the test above, and the list is
  // built inside the notice's call without a further frame.
  NextFrame();
  ads->onAdsServerRequestCompleted("");
  ASSERT_TRUE(manager->isInitialized());
  // With this default the two apps of the line are left out, hence line=0.
  EXPECT_EQ(trace.front(), "crosspromo ads line=0 list=1");
  EXPECT_EQ(manager->GetAdsList(AdType::Interstitial).size(), 1u);
}

}  // namespace
