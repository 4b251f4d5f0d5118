#pragma once
// The cross-promotion library's singleton component. It owns the list of
// promoted apps (from the proxy), downloads their pictures, hands each view
// the next ad of its kind, keeps the quota of interstitials, opens and
// closes the one cross-promotion view on screen (banner, bubbles or
// interstitial), opens the information panel and a tapped ad's store page,
// and announces the tap to the click report.
//
// For the start-up it chooses the splash mode from three remote-configuration
// switches and the ad-free state, and gives the start-up splash its order of
// promoted apps. The splash mode is chosen on the backend SDK's pool thread
// while the main thread may read the switch, so the instance and the switch
// are atomics. Everything else runs on the main thread.
//
// Pictures: every ad's picture is fetched once; a failing one is tried again
// at most kDownloadRetries times, m_DownloadRetrySeconds of wall time apart,
// and then stays unavailable.
#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"
#include "game/ads/crosspromotion/CrossPromotionAd.h"

class ACPView;
class ICrossPromotionProxy;

// Answers a request for an ad: the ad, or none.
using OnGetNextAd = std::function<void(const CrossPromotionAdPtr& ad)>;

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
  static constexpr int kDownloadRetries = 3;

  CrossPromotionManager() = default;
  // Copies the authored fields only.
  CrossPromotionManager(const CrossPromotionManager& other)
      : MonoBehaviour(other),
        m_DontDestroyOnLoad(other.m_DontDestroyOnLoad),
        m_aCPViews(other.m_aCPViews),
        m_InfoPanel(other.m_InfoPanel),
        m_AdTypeDefault(other.m_AdTypeDefault),
        m_DownloadRetrySeconds(other.m_DownloadRetrySeconds) {}

  // The one live manager, or none. Safe from any thread.
  static CrossPromotionManager* Instance() { return s_instance.load(); }

  void Awake() override;
  void OnDestroy() override;

  // ---- the ads ----
  // From the proxy: keeps the proxy, adds the ads, starts their pictures and
  // reads the interstitial quota.
  void Initialize(const std::vector<CrossPromotionAdPtr>& adsList, ICrossPromotionProxy* proxy);
  bool isInitialized() const { return m_IsInitialized; }
  ICrossPromotionProxy* proxy() const { return m_Proxy; }
  AdType adType() const { return m_AdTypeDefault; }

  // Gives the callback the next ad of the type: at once when one is ready,
  // else once a picture of that type has been fetched (one request waits at
  // a time; a newer one replaces it), else at once with none.
  void GetNextAd(AdType adType, OnGetNextAd onGetNextAd);
  // Makes every ad of the type unshown again.
  void RestartAdShowed(AdType adType);
  // A downloaded ad of the type not shown yet (the default type without one).
  bool HasAdAvailable() const { return HasAdAvailable(m_AdTypeDefault); }
  bool HasAdAvailable(AdType adType) const;
  bool HasAnyAdAvailable(AdType adType) const;
  bool HasAdNotDownloaded(AdType adType) const;
  std::vector<CrossPromotionAdPtr> GetAdsList(AdType adType) const;
  std::vector<CrossPromotionAdPtr> GetAdsListAvailable(AdType adType) const;
  int adsDownloaded() const;
  // With `random`, any downloaded ad of the type; else the first downloaded
  // one not shown yet; none when no ad qualifies.
  CrossPromotionAdPtr GetAdAvailableToShow(AdType adType, bool random);

  // ---- the view on screen ----
  // Interstitial while the quota allows, one is ready and the plugin's own
  // last interstitial was not shown; else the default type.
  AdType GetAdTypeToShow();
  // Opens the view of GetAdTypeToShow() unless one is open or the views are
  // switched off; answers it, or none.
  ACPView* InstantiateAd();
  // Opens a view of the type from its template; none without a template.
  ACPView* InstantiateAd(AdType adType);
  // Closes the open view, if any. An interstitial closed this way opens no
  // next view.
  void DestroyAd();
  // The open view, or none (a view that closed itself counts as none).
  ACPView* currentView() const;
  // For the back key: whether the open view shows something the back key
  // closes, and closing it.
  bool ExistAdsShown() const;
  void CloseAdShown();
  // Opens the information panel unless it is open.
  void ShowInfoPanel();
  engine::GameObject* infoPanel() const { return m_InfoPanelInstance.get(); }
  // A tapped ad: opens its store page (http and https only), then raises
  // onAdClicked. Answers whether the page was opened.
  bool AdOnClick(const CrossPromotionAdPtr& ad);

  // ---- start-up ----
  // Safe from the pool thread that delivers the remote configuration. With
  // "crosspromotion_spenders" and ads removed it clears deactivateBubbleCP.
  Modes CrossPromotionSplashMode(bool adsRemoved);
  // The remote order of promoted apps cut at every ';', empty pieces kept,
  // so the list has at least one entry.
  std::vector<std::string> GetStringList() const;
  // Ads were removed during play: the views stay closed exactly when
  // "crosspromotion_spenders" is on. Answers that value.
  bool OnAdsRemoved();

  // A tapped ad's store page was opened.
  engine::UiEvent<CrossPromotionAdPtr> onAdClicked;
  // A picture download ended (the bubble view's badge follows it).
  engine::UiEvent<CrossPromotionAdPtr> onGetNextAd;

  // Whether a picture is still on its way (or waiting to be tried again).
  bool downloadsPending() const;
  int interstitialShown() const { return m_interstitialShown; }
  int numberInterstitialToShow() const { return m_NumberInterstitialToShow; }

  // ---- authored ----
  bool m_DontDestroyOnLoad = true;
  // One view template per ad type; the first of the type is used.
  std::vector<engine::Ref<ACPView>> m_aCPViews;
  engine::Ref<engine::GameObject> m_InfoPanel;
  AdType m_AdTypeDefault = AdType::Bubble;
  float m_DownloadRetrySeconds = 2.0f;

  // While set, no cross-promotion view of any kind is created.
  std::atomic<bool> deactivateBubbleCP{false};

 private:
  struct Download {
    CrossPromotionAdPtr ad;
    int attempts = 0;
    bool running = false;
  };
  void TryDownloadAdNotAvailable();
  void StartDownload(Download& d);
  void OnDownloadEnded(const CrossPromotionAdPtr& ad);
  engine::Routine RetryLater(CrossPromotionAdPtr ad);
  Download* downloadOf(const CrossPromotionAd* ad);
  void DownloadNextAd(const CrossPromotionAdPtr& ad);
  void OnInterstitialClosed();

  static std::atomic<CrossPromotionManager*> s_instance;

  bool m_IsInitialized = false;
  OnGetNextAd m_OnGetNextAdCallback;
  AdType m_AdTypeNextAd = AdType::Banner;
  std::vector<CrossPromotionAdPtr> m_AdsList;
  ICrossPromotionProxy* m_Proxy = nullptr;
  engine::Ref<ACPView> m_CurrentAcpView;
  engine::Ref<engine::GameObject> m_InfoPanelInstance;
  int m_NumberInterstitialToShow = 1;
  int m_interstitialShown = 0;
  std::vector<Download> m_Downloads;
  int m_InterstitialCloseId = 0;
  bool m_DestroyingAd = false;
};

// "BothAds", "CrossPromotion", "Interstitial", "None"; "Unknown" outside 0..3.
const char* ModeName(CrossPromotionManager::Modes mode);
