// The game started for real with served promoted apps: the menu shows the
// cross-promotion interstitial, then the bubbles.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/config/Settings.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ads/crosspromotion/ACPView.h"
#include "game/ads/crosspromotion/CrossPromotionManager.h"
#include "game/ads/crosspromotion/CrossPromotionTrace.h"
#include "game/ads/crosspromotion/InterstitialCPView.h"
#include "tests/game/ads/MenuGameFixture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/PngImage.h"

using namespace engine;

namespace {

// The sink and the picture's route are set up in the constructor, before the test calls Boot, so
// nothing traced during start-up is missed.
class CrossPromotionMenuTest : public adstest::MenuGameFixture {
 protected:
  CrossPromotionMenuTest() {
    CrossPromotionTrace::SetSink([this](const std::string& line) { trace.push_back(line); });
    // 8 x 4 pixels of 4 bytes each, 128 bytes in all; the bubble's app and the interstitial share
    // this picture.
    const std::string png = testsupport::EncodePng(8, 4, std::vector<uint8_t>(8 * 4 * 4, 200));
    server.OnGet("/p.png", [png](const testsupport::LoopbackRequest&) {
      return testsupport::LoopbackReply{200, png, "image/png"};
    });
  }
  ~CrossPromotionMenuTest() override { CrossPromotionTrace::SetSink(nullptr); }

  // Compares whole lines, so a line that merely begins with the text does not count.
  bool Traced(const std::string& line) const {
    for (const auto& l : trace)
      if (l == line) return true;
    return false;
  }

  testsupport::LoopbackServer server;
  std::vector<std::string> trace;
};

TEST_F(CrossPromotionMenuTest, TheMenuShowsTheInterstitialThenTheBubbles) {
  // No start-up ad, so the plugin's last interstitial was not shown.
  RemoteConfig(R"({"splash_crosspromotion_enabled": false, "splash_enable_interstitial": false})");
  // The value is a count followed by a store address and a picture address for the app, with a #
  // after each field, the last one included.
  Settings::Instance().SetOverride(AdsPluginStandIn::kCrossPromotionKey,
                                   "1#https://store.example/details?id=com.example.one#" + server.url("/p.png") + "#");
  plugin().SetStringProperty("crosspromotion_insterstitial_list",
                             R"({"insterstitials":[{"url":"https://store.example/details?id=com.example.big",)"
                             R"("imageUrl":")" + server.url("/p.png") + R"("}]})");
  ASSERT_NE(Boot(), nullptr);
  ASSERT_TRUE(StepUntil([] { return GameObject::Find("UiPlay") != nullptr; }, 600));
  ASSERT_TRUE(StepUntil([&] { return Traced("crosspromo view open type=Interstitial"); }, 600));
  // One ad came from the line and one from the list, so both settings above were read.
  EXPECT_TRUE(Traced("crosspromo ads line=1 list=1"));
  CrossPromotionManager* manager = CrossPromotionManager::Instance();
  ASSERT_NE(manager, nullptr);
  auto* view = dynamic_cast<InterstitialCPView*>(manager->currentView());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->gameObject()->name(), "InterstitialCPView");
  // The view is current as soon as it is open, but its layout may take some frames more, so the
  // button is waited for.
  ASSERT_TRUE(StepUntil([&] { return view->installButton() != nullptr; }, 10));
  // One press traces the click, closes the interstitial and opens the bubble view, all before the
  // next frame. The ib stands for an interstitial with mode 2.
  view->installButton()->onClick.Invoke();
  EXPECT_TRUE(Traced("crosspromo click dest=com.example.big type=ib"));
  ASSERT_NE(manager->currentView(), nullptr);
  EXPECT_EQ(manager->currentView()->adType(), AdType::Bubble);
  EXPECT_EQ(plugin().inGame(), true) << "the plugin's banner is back once the interstitial closed";
}

}  // namespace
