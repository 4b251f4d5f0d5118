#pragma once
// The cross-promotion proxy over the ads plugin bridge QzoAds. When it
// starts it waits for the bridge, then builds its list of ads from two
// sources once the plugin's remote properties are ready, and hands the list
// to the cross-promotion manager:
//   - the plugin's line ("GetCrossPromotionAds"): "N#url#image#url#image#...",
//     used unless the manager's default type is Interstitial; its ads are of
//     that default type;
//   - the remote property "crosspromotion_insterstitial_list", JSON
//     {"insterstitials":[{"url":...,"imageUrl":...}, ...]}: interstitial ads.
// Both are outside input: each source gives at most kMaxAdsPerSource ads,
// the list text at most kMaxListBytes, and an ad whose addresses are not
// http(s) addresses of at most 2 KB is left out.
//
// The list is built once. When the plugin announced its properties before
// the proxy subscribed, the proxy builds it at once on subscribing, so a
// late proxy still initialises the manager.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/ads/crosspromotion/ICrossPromotionProxy.h"

class CrossPromotionManager;

class QzoAdsCrossPromotionProxy : public engine::MonoBehaviour, public ICrossPromotionProxy {
 public:
  static constexpr size_t kMaxAdsPerSource = 20;
  static constexpr size_t kMaxListBytes = 64 * 1024;
  static constexpr const char* kAdsLineCall = "GetCrossPromotionAds";

  QzoAdsCrossPromotionProxy() = default;
  QzoAdsCrossPromotionProxy(const QzoAdsCrossPromotionProxy& other)
      : MonoBehaviour(other), m_Debug(other.m_Debug), m_CrossPromotionManager(other.m_CrossPromotionManager) {}

  std::vector<CrossPromotionAdPtr> GetCrossPromotionAds() override { return m_AdsList; }
  int GetIntProperty(const std::string& property, int valueDefault) override;
  std::string GetStringProperty(const std::string& property, const std::string& valueDefault) override;
  std::string GetApplicationLanguage() override;
  std::string GetCountry() override;
  bool IsShowAdsLastInterstitial() override;
  void ShowBanner() override;
  void HideBanner() override;

  void Start() override;
  void OnDestroy() override;

  // The bridge's fetch-completed handler: builds the list (once).
  void OnRemoteConfigFetchCompleted();
  void InitCrossPromotion();
  bool isInitialized() const { return m_IsInitialized; }

  // The two parsers, on their own: ads in source order, or none (and the
  // reason in `error`) when the text is malformed.
  static std::vector<CrossPromotionAdPtr> ParseAdsLine(const std::string& line, AdType adType, std::string& error);
  static std::vector<CrossPromotionAdPtr> ParseInterstitialList(const std::string& json, std::string& error);

  // ---- authored ----
  bool m_Debug = false;
  engine::Ref<CrossPromotionManager> m_CrossPromotionManager;

 private:
  engine::Routine WaitForBridge();
  void DebugLog(const std::string& line) const;

  bool m_IsInitialized = false;
  std::vector<CrossPromotionAdPtr> m_AdsList;
  int m_Subscription = 0;
};
