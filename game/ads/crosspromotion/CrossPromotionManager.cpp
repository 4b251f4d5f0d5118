#include "game/ads/crosspromotion/CrossPromotionManager.h"

#include "engine/core/GameObject.h"
#include "game/ads/IAdsRemoteConfig.h"
#include "game/services/FirebaseRemoteConfigManager.h"

using namespace engine;

std::atomic<CrossPromotionManager*> CrossPromotionManager::s_instance{nullptr};

namespace {

// The backend's remote configuration; its built-in table when the scene has
// no remote-configuration component.
bool RemoteBool(const char* key) {
  if (FirebaseRemoteConfigManager* config = FirebaseRemoteConfigManager::Instance()) return config->GetValueBool(key);
  return IAdsRemoteConfig::Defaults().GetValueBool(key);
}

std::string RemoteString(const char* key, const char* fallback) {
  if (FirebaseRemoteConfigManager* config = FirebaseRemoteConfigManager::Instance()) return config->GetValueString(key);
  return fallback;
}

}  // namespace

const char* ModeName(CrossPromotionManager::Modes mode) {
  switch (mode) {
    case CrossPromotionManager::Modes::BothAds: return "BothAds";
    case CrossPromotionManager::Modes::CrossPromotion: return "CrossPromotion";
    case CrossPromotionManager::Modes::Interstitial: return "Interstitial";
    case CrossPromotionManager::Modes::None: return "None";
  }
  return "Unknown";
}

void CrossPromotionManager::Awake() {
  CrossPromotionManager* expected = nullptr;
  if (!s_instance.compare_exchange_strong(expected, this) && expected != this) {
    Destroy(gameObject());
    return;
  }
  if (m_DontDestroyOnLoad) DontDestroyOnLoad(gameObject());
}

void CrossPromotionManager::OnDestroy() {
  CrossPromotionManager* self = this;
  s_instance.compare_exchange_strong(self, nullptr);
}

CrossPromotionManager::Modes CrossPromotionManager::CrossPromotionSplashMode(bool adsRemoved) {
  const bool enabled = RemoteBool(kSplashEnabledKey);
  const bool interstitial = RemoteBool(kSplashInterstitialKey);
  const bool spenders = RemoteBool(kSpendersKey);
  if (adsRemoved) {
    // Players who paid to remove ads may still see the promotion of the
    // maker's other apps when the remote switch says so.
    if (!spenders) return Modes::None;
    deactivateBubbleCP = false;
    return enabled ? Modes::CrossPromotion : Modes::None;
  }
  if (enabled && interstitial) return Modes::BothAds;
  if (enabled) return Modes::CrossPromotion;
  if (interstitial) return Modes::Interstitial;
  return Modes::None;
}

std::vector<std::string> CrossPromotionManager::GetStringList() const {
  const std::string order = RemoteString(kAdOrderKey, kDefaultAdOrder);
  std::vector<std::string> ids;
  size_t from = 0;
  for (;;) {
    size_t at = order.find(';', from);
    ids.push_back(order.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) return ids;
    from = at + 1;
  }
}

bool CrossPromotionManager::OnAdsRemoved() {
  const bool spenders = RemoteBool(kSpendersKey);
  deactivateBubbleCP = spenders;
  return spenders;
}
