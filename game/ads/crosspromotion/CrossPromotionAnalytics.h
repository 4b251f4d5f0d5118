#pragma once
// Reports every tap on a promoted app with one HTTP GET to the click-event
// endpoint, while the remote property "cross_promo_exp" holds a positive
// experiment number. The endpoint is the setting "crosspromotion.event_url"
// (none built in), which the remote property "cross_promo_event_url"
// overrides; with neither nothing is sent and one line says so.
//
// The report's values are escaped, so a package that carries its own query
// ("...&hl=en") stays one value.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/net/UrlEncoding.h"
#include "game/ads/crosspromotion/CrossPromotionAd.h"

class CrossPromotionManager;

class CrossPromotionAnalytics : public engine::MonoBehaviour {
 public:
  static constexpr const char* kEventUrlSetting = "crosspromotion.event_url";

  CrossPromotionAnalytics() = default;
  CrossPromotionAnalytics(const CrossPromotionAnalytics& other)
      : MonoBehaviour(other), m_CrossPromotionManager(other.m_CrossPromotionManager) {}

  CrossPromotionManager* crossPromotionManager() const { return m_CrossPromotionManager.get(); }

  void Start() override;
  void OnDestroy() override;

  // The handler of the manager's onAdClicked.
  void AdOnClicked(const CrossPromotionAdPtr& ad);
  int GetCrossPromotionExp() const;
  std::string GetEventUrl() const;
  const std::string& eventUrl() const { return m_CrossPromotionIconEventURL; }
  // The report's type code of an ad kind and its presentation mode.
  static std::string GetType(AdType adType, int mode);
  // The report's query parameters for a tap, in order.
  engine::HttpFields ReportFields(const CrossPromotionAd& ad, int exp) const;

  // ---- authored ----
  engine::Ref<CrossPromotionManager> m_CrossPromotionManager;

 private:
  engine::Routine OpeningRoutine();
  engine::Routine SendBubbleClickedRoutine(std::string request);

  std::string m_CrossPromotionIconEventURL;
  int m_ClickHandler = 0;
  bool m_ListenerAdded = false;
  bool m_ToldNoEndpoint = false;
};
