#pragma once
// The cross-promotion library's singleton component. For the start-up it
// chooses the splash mode from three remote-configuration switches and the
// ad-free state, and gives the start-up splash its order of promoted apps.
// It also holds the switch that keeps every cross-promotion view closed.
//
// The splash mode is chosen on the backend SDK's pool thread while the main
// thread may read the switch, so the instance and the switch are atomics.
// Everything else runs on the main thread.
#include <atomic>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

class CrossPromotionManager : public engine::MonoBehaviour {
 public:
  // The start-up splash mode.
  enum class Modes : int {
    BothAds = 0,         // splash, then the start-up interstitial
    CrossPromotion = 1,  // splash with its continue button, then the menu
    Interstitial = 2,    // the start-up interstitial, then the menu
    None = 3,            // the menu at once
  };

  // Remote-configuration keys read here.
  static constexpr const char* kSplashEnabledKey = "splash_crosspromotion_enabled";
  static constexpr const char* kSplashInterstitialKey = "splash_enable_interstitial";
  static constexpr const char* kSpendersKey = "crosspromotion_spenders";
  static constexpr const char* kAdOrderKey = "splash_crosspromotion_ad_order";
  static constexpr const char* kDefaultAdOrder = "APPA;APPB";

  CrossPromotionManager() = default;
  // Copies the authored fields only.
  CrossPromotionManager(const CrossPromotionManager& other)
      : MonoBehaviour(other), m_DontDestroyOnLoad(other.m_DontDestroyOnLoad) {}

  // The one live manager, or none. Safe from any thread.
  static CrossPromotionManager* Instance() { return s_instance.load(); }

  void Awake() override;
  void OnDestroy() override;

  // Safe from the pool thread that delivers the remote configuration. With
  // "crosspromotion_spenders" and ads removed it clears deactivateBubbleCP.
  Modes CrossPromotionSplashMode(bool adsRemoved);
  // The remote order of promoted apps cut at every ';', empty pieces kept,
  // so the list has at least one entry.
  std::vector<std::string> GetStringList() const;
  // Ads were removed during play: the views stay closed exactly when
  // "crosspromotion_spenders" is on. Answers that value.
  bool OnAdsRemoved();

  // ---- authored ----
  bool m_DontDestroyOnLoad = true;

  // While set, no cross-promotion view of any kind is created.
  std::atomic<bool> deactivateBubbleCP{false};

 private:
  static std::atomic<CrossPromotionManager*> s_instance;
};

// "BothAds", "CrossPromotion", "Interstitial", "None"; "Unknown" outside 0..3.
const char* ModeName(CrossPromotionManager::Modes mode);
