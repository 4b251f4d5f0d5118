/*
 * Lets a test feed the cross-promotion code with values it chooses and read the outcome back from
 * plain containers. A test fills the proxy's maps, hands ads and the proxy to Initialize on the
 * manager it got from MakeManager, and then moves game time on with Frames. Banner calls collect
 * in the proxy and trace lines in the fixture, both in the order they came. The trace sink is
 * shared by the whole process, so it belongs to one fixture at a time.
 */
#pragma once
// A running world with a cross-promotion manager (the game's view
// templates), a scripted proxy, and the library's trace lines collected.
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "game/ads/crosspromotion/ACPView.h"
#include "game/ads/crosspromotion/CrossPromotionManager.h"
#include "game/ads/crosspromotion/CrossPromotionTrace.h"
#include "game/ads/crosspromotion/ICrossPromotionProxy.h"
#include "tests/support/WorldFixture.h"

namespace cptest {

class FakeProxy : public ICrossPromotionProxy {
 public:
  std::vector<CrossPromotionAdPtr> GetCrossPromotionAds() override { return {}; }
  int GetIntProperty(const std::string& name, int fallback) override {
    auto it = ints.find(name);
    // A name that was not set gives the caller's own default, so a 0 put in the map is not the
    // same as no entry.
    return it != ints.end() ? it->second : fallback;
  }
  std::string GetStringProperty(const std::string& name, const std::string& fallback) override {
    auto it = texts.find(name);
    return it != texts.end() ? it->second : fallback;
  }
  std::string GetApplicationLanguage() override { return "en"; }
  std::string GetCountry() override { return "ES"; }
  bool IsShowAdsLastInterstitial() override { return lastInterstitialShown; }
  void ShowBanner() override { banner.push_back("show"); }
  void HideBanner() override { banner.push_back("hide"); }

  std::map<std::string, int> ints;
  std::map<std::string, std::string> texts;
  bool lastInterstitialShown = false;
  std::vector<std::string> banner;
};

class CrossPromotionFixture : public testsupport::WorldFixture {
 protected:
  CrossPromotionFixture() {
    CrossPromotionTrace::SetSink([this](const std::string& line) { trace.push_back(line); });
  }
  // The sink holds this. The body runs before trace is destroyed and before the base class takes
  // the world down, so lines written during that teardown no longer reach the vector.
  ~CrossPromotionFixture() override { CrossPromotionTrace::SetSink(nullptr); }

  // A manager with the game's templates, not yet initialised.
  CrossPromotionManager* MakeManager(AdType defaultType = AdType::Bubble) {
    auto* m = engine::GameObject::Create("CrossPromotionManager")->AddComponent<CrossPromotionManager>();
    m->m_AdTypeDefault = defaultType;
    m->m_DontDestroyOnLoad = false;
    for (const char* path :
         {"CrossPromotion/BannerCPView", "CrossPromotion/BubbleCPView", "CrossPromotion/InterstitialCPView"})
      m->m_aCPViews.emplace_back(engine::Resources::Load(path)->GetComponent<ACPView>());
    m->m_InfoPanel = engine::Resources::Load("CrossPromotion/InfoPanel");
    return m;
  }

  // An ad whose picture is there already (w x h pixels).
  static CrossPromotionAdPtr ReadyAd(AdType type, const std::string& package, int w = 4, int h = 4) {
    auto ad = CrossPromotionAd::Make("https://store.example/details?id=" + package,
                                     "https://img.example/" + package + ".png", type);
    auto texture = engine::Texture2D::Create(w, h);
    // The sprite covers the whole texture, so w and h also fix the shape by which an interstitial
    // picks its part.
    ad->SetImage(engine::Sprite::Create(texture, engine::Rect(0, 0, float(w), float(h))));
    return ad;
  }
  // An ad whose picture address leads nowhere: it stays not downloaded.
  static CrossPromotionAdPtr PendingAd(AdType type, const std::string& package) {
    return CrossPromotionAd::Make("https://store.example/details?id=" + package, "https://127.0.0.1:9/none.png", type);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world().Frame(1.0f / 60.0f);
  }
  int TraceCount(const std::string& prefix) const {
    int n = 0;
    // Searching backwards from position 0 can match at the start of the line alone, so "click
    // dest=" counts clicks for whatever destination.
    for (const auto& line : trace)
      if (line.rfind("crosspromo " + prefix, 0) == 0) ++n;
    return n;
  }

  FakeProxy proxy;
  std::vector<std::string> trace;
};

}  // namespace cptest
