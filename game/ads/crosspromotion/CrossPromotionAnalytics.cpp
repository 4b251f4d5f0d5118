/*
 * Reports ad taps by sending a GET request whose query describes the ad and the player's setup.
 * Start keeps the endpoint from the settings as a fallback, then a routine waits for the manager's
 * proxy, lets a remote property replace the endpoint and subscribes to clicks. Each click then
 * passes the checks in AdOnClicked before a request goes out.
 */
#include "game/ads/crosspromotion/CrossPromotionAnalytics.h"

#include "engine/app/Application.h"
#include "engine/config/Settings.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "game/ads/RemotePropertyKeys.h"
#include "game/ads/crosspromotion/CrossPromotionManager.h"
#include "game/ads/crosspromotion/CrossPromotionTrace.h"
#include "game/ads/crosspromotion/ICrossPromotionProxy.h"

using namespace engine;

// A mode from 0 to 2 picks a specific code and any other the general one: a bubble with mode 1
// gives "bub", with mode 7 "bu".
std::string CrossPromotionAnalytics::GetType(AdType adType, int mode) {
  switch (adType) {
    case AdType::Interstitial: {
      static const char* const kCodes[] = {"is", "im", "ib"};
      return mode >= 0 && mode <= 2 ? kCodes[mode] : "i";
    }
    case AdType::Bubble: {
      static const char* const kCodes[] = {"bus", "bub", "bue"};
      return mode >= 0 && mode <= 2 ? kCodes[mode] : "bu";
    }
    case AdType::Banner: return "ba";
  }
  return "";
}

void CrossPromotionAnalytics::Start() {
  m_CrossPromotionIconEventURL = Settings::Instance().GetString(kEventUrlSetting, "");
  StartCoroutine(OpeningRoutine());
}

Routine CrossPromotionAnalytics::OpeningRoutine() {
  if (!m_CrossPromotionManager) {
    Debug::LogWarning("-- CrossPromotion -- Analytics - crossPromotionManager not set");
    co_return;
  }
  while (m_CrossPromotionManager && !m_CrossPromotionManager->proxy()) co_await NextFrame();
  // The manager may have gone during the wait, which also ends the loop, so it is fetched and
  // tested again.
  CrossPromotionManager* manager = m_CrossPromotionManager.get();
  if (!manager) co_return;
  // Must follow the wait: without a proxy GetEventUrl can only return the fallback.
  m_CrossPromotionIconEventURL = GetEventUrl();
  Ref<CrossPromotionAnalytics> self(this);
  m_ClickHandler = manager->onAdClicked.AddListener([self](const CrossPromotionAdPtr& ad) {
    if (CrossPromotionAnalytics* a = self.get()) a->AdOnClicked(ad);
  });
  m_ListenerAdded = true;
}

void CrossPromotionAnalytics::OnDestroy() {
  // The flag matters when this object is destroyed before the proxy appeared: no listener was
  // added then, and m_ClickHandler holds no valid handle.
  if (CrossPromotionManager* manager = m_CrossPromotionManager.get(); manager && m_ListenerAdded)
    manager->onAdClicked.RemoveListener(m_ClickHandler);
  m_ListenerAdded = false;
}

int CrossPromotionAnalytics::GetCrossPromotionExp() const {
  CrossPromotionManager* manager = m_CrossPromotionManager.get();
  ICrossPromotionProxy* proxy = manager ? manager->proxy() : nullptr;
  return proxy ? proxy->GetIntProperty(RemotePropertyKeys::kCrossPromoExp, 0) : 0;
}

std::string CrossPromotionAnalytics::GetEventUrl() const {
  CrossPromotionManager* manager = m_CrossPromotionManager.get();
  ICrossPromotionProxy* proxy = manager ? manager->proxy() : nullptr;
  return proxy ? proxy->GetStringProperty(RemotePropertyKeys::kCrossPromoEventUrl, m_CrossPromotionIconEventURL)
               : m_CrossPromotionIconEventURL;
}

HttpFields CrossPromotionAnalytics::ReportFields(const CrossPromotionAd& ad, int exp) const {
  CrossPromotionManager* manager = m_CrossPromotionManager.get();
  ICrossPromotionProxy* proxy = manager ? manager->proxy() : nullptr;
  // Without a proxy the language and country are sent as empty strings, so the set of keys stays
  // the same.
  return {
      {"originpkg", Application::identifier()},
      {"destpkg", ad.destinationPackage()},
      {"icon", ad.imageFileName()},
      {"crossmode", std::to_string(ad.crossPromotionMode())},
      {"lang", proxy ? proxy->GetApplicationLanguage() : std::string()},
      {"exp", std::to_string(exp)},
      {"country", proxy ? proxy->GetCountry() : std::string()},
      {"type", GetType(ad.adType(), ad.crossPromotionMode())},
  };
}

void CrossPromotionAnalytics::AdOnClicked(const CrossPromotionAdPtr& ad) {
  if (!ad) return;
  // Read at each click, so a changed property counts from the next tap, whereas the endpoint is
  // read once at opening. Zero, the default, or less turns reporting off.
  const int exp = GetCrossPromotionExp();
  if (exp <= 0) return;
  if (m_CrossPromotionIconEventURL.empty() || !CrossPromotionAd::IsWebAddress(m_CrossPromotionIconEventURL)) {
    // Warns at the first unreported tap only; later ones are dropped silently.
    if (!m_ToldNoEndpoint)
      Debug::LogWarning(std::string("-- CrossPromotion -- Analytics - no http(s) click-report endpoint (setting \"") +
                        kEventUrlSetting + "\" or remote property \"cross_promo_event_url\"); taps are not reported");
    m_ToldNoEndpoint = true;
    return;
  }
  StartCoroutine(SendBubbleClickedRoutine(AppendQuery(m_CrossPromotionIconEventURL, ReportFields(*ad, exp))));
}

// The request is taken by value because the routine outlives the call that started it.
Routine CrossPromotionAnalytics::SendBubbleClickedRoutine(std::string request) {
  auto op = WebRequest::Get(std::move(request)).setTimeout(30).Send();
  co_await WaitFor(op);
  // The reply is not read; only a delivered report is traced as sent.
  if (op->response().ok()) CrossPromotionTrace::Line("report sent");
}
