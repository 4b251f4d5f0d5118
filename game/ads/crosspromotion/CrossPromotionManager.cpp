/*
 * Runs promoted ads from the picture download to the tap that opens a store page. Initialize fills
 * the ad list and a matching list of download records; a download that ends either schedules
 * another try or goes through DownloadNextAd, which answers the one parked GetNextAd request. On
 * the view side, InstantiateAd() picks a type from the quota and the ads that are ready, and
 * OnInterstitialClosed uses it again to open the following view. The shown flag on each ad, the
 * count of interstitials handed out and the current view reference tie the two sides together.
 */
#include "game/ads/crosspromotion/CrossPromotionManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/UrlOpener.h"
#include "game/ads/IAdsRemoteConfig.h"
#include "game/ads/RemotePropertyKeys.h"
#include "game/ads/crosspromotion/ACPView.h"
#include "game/ads/crosspromotion/CrossPromotionAnalytics.h"
#include "game/ads/crosspromotion/CrossPromotionTrace.h"
#include "game/ads/crosspromotion/ICrossPromotionProxy.h"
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
  // The fallback serves only when there is no component. A component's answer is returned as it
  // is, even when it is empty.
  if (FirebaseRemoteConfigManager* config = FirebaseRemoteConfigManager::Instance()) return config->GetValueString(key);
  return fallback;
}

}  // namespace


// ---- the ads ----------------------------------------------------------------

void CrossPromotionManager::Initialize(const std::vector<CrossPromotionAdPtr>& adsList, ICrossPromotionProxy* proxy) {
  m_Proxy = proxy;
  for (const CrossPromotionAdPtr& ad : adsList) {
    // Null entries are dropped here, which is why the loops over m_AdsList and m_Downloads can use
    // the ad pointers without a check.
    if (!ad) continue;
    m_AdsList.push_back(ad);
    m_Downloads.push_back({ad, 0, false});
  }
  TryDownloadAdNotAvailable();
  // Set after the downloads have started, so a caller that tests isInitialized() and then
  // downloadsPending() does not mistake "not begun" for "finished".
  m_IsInitialized = true;
  if (m_Proxy)
    m_NumberInterstitialToShow = m_Proxy->GetIntProperty(RemotePropertyKeys::kCrosspromotionNumberInsterstitialToShow,
                                                         m_NumberInterstitialToShow);
}

// The pointer leads into m_Downloads, so it must not be kept across an Initialize call, whose
// push_back can move the records.
CrossPromotionManager::Download* CrossPromotionManager::downloadOf(const CrossPromotionAd* ad) {
  for (Download& d : m_Downloads)
    if (d.ad.get() == ad) return &d;
  return nullptr;
}

// Only records with no attempt yet qualify, so an ad that has used up its retries is not started
// again from here.
void CrossPromotionManager::TryDownloadAdNotAvailable() {
  // Every picture not fetched yet and not on its way starts now, all at once.
  for (Download& d : m_Downloads)
    if (!d.running && d.attempts == 0 && !d.ad->isAvailable()) StartDownload(d);
}

void CrossPromotionManager::StartDownload(Download& d) {
  d.running = true;
  // Counted at the start of a try, not at its end. OnDownloadEnded relies on this when it compares
  // the count with kDownloadRetries.
  ++d.attempts;
  Ref<CrossPromotionManager> self(this);
  StartCoroutine(d.ad->DownloadImage([self](const CrossPromotionAdPtr& ad) {
    if (CrossPromotionManager* m = self.get()) m->OnDownloadEnded(ad);
  }));
}

void CrossPromotionManager::OnDownloadEnded(const CrossPromotionAdPtr& ad) {
  Download* d = downloadOf(ad.get());
  if (d) d->running = false;
  // The first try is not a retry, hence "<=": with kDownloadRetries = 3, failures at attempts 1, 2
  // and 3 each schedule another try, and the failure at attempt 4 falls through as final.
  if (d && !ad->isAvailable() && d->attempts <= kDownloadRetries) {
    // Tried again later; the ad counts as on its way until then.
    d->running = true;
    StartCoroutine(RetryLater(ad));
    return;
  }
  // Reached after a success and after the last failure alike, so the ad passed on may still have
  // no picture.
  DownloadNextAd(ad);
}

Routine CrossPromotionManager::RetryLater(CrossPromotionAdPtr ad) {
  // A fetch is work outside the frame loop: its pause runs on the wall clock.
  co_await WaitForWallSeconds(m_DownloadRetrySeconds);
  // The record is looked up again after the pause instead of being held across it, because the
  // vector may have grown meanwhile.
  if (Download* d = downloadOf(ad.get())) StartDownload(*d);
}

void CrossPromotionManager::DownloadNextAd(const CrossPromotionAdPtr& ad) {
  TryDownloadAdNotAvailable();
  // Any ended download of the awaited type answers the request, including one that failed for
  // good. The receiver must therefore check the picture, as InterstitialCPView::OnCreateAd does.
  if (m_OnGetNextAdCallback && m_AdTypeNextAd == ad->adType()) {
    // The callback is moved out and the member emptied before the call, so a callback that asks
    // for another ad can park a new request without it being wiped afterwards.
    OnGetNextAd parked = std::move(m_OnGetNextAdCallback);
    m_OnGetNextAdCallback = nullptr;
    parked(ad);
  }
  onGetNextAd.Invoke(ad);
}

// A record waiting in RetryLater still has its running flag set, so the pause between two tries
// counts as pending.
bool CrossPromotionManager::downloadsPending() const {
  for (const Download& d : m_Downloads)
    if (d.running) return true;
  return false;
}

void CrossPromotionManager::GetNextAd(AdType adType, OnGetNextAd callback) {
  // Interstitials are drawn at random from the downloaded ones, shown or not; other types come in
  // list order and skip shown ads. The shown flag is not set here: the view does that once it uses
  // the ad.
  CrossPromotionAdPtr ad = GetAdAvailableToShow(adType, adType == AdType::Interstitial);
  if (ad) {
    // This count is what GetAdTypeToShow compares with the quota. With a quota of 1, the first
    // interstitial handed out here makes it 1, and 1 < 1 then selects the default type.
    if (ad->adType() == AdType::Interstitial) ++m_interstitialShown;
    if (callback) callback(ad);
  } else if (HasAdNotDownloaded(adType)) {
    m_OnGetNextAdCallback = std::move(callback);
    m_AdTypeNextAd = adType;
  } else if (callback) {
    callback(nullptr);
  }
}

void CrossPromotionManager::RestartAdShowed(AdType adType) {
  for (const CrossPromotionAdPtr& ad : m_AdsList)
    if (ad->adType() == adType) ad->setIsShowed(false);
}

std::vector<CrossPromotionAdPtr> CrossPromotionManager::GetAdsList(AdType adType) const {
  std::vector<CrossPromotionAdPtr> out;
  for (const CrossPromotionAdPtr& ad : m_AdsList)
    if (ad->adType() == adType) out.push_back(ad);
  return out;
}

std::vector<CrossPromotionAdPtr> CrossPromotionManager::GetAdsListAvailable(AdType adType) const {
  std::vector<CrossPromotionAdPtr> out;
  for (const CrossPromotionAdPtr& ad : m_AdsList)
    if (ad->adType() == adType && ad->isAvailable()) out.push_back(ad);
  return out;
}

bool CrossPromotionManager::HasAdAvailable(AdType adType) const {
  for (const CrossPromotionAdPtr& ad : m_AdsList)
    if (ad->adType() == adType && ad->isAvailable() && !ad->isShowed()) return true;
  return false;
}

// Unlike HasAdAvailable, this also counts ads that were already shown.
bool CrossPromotionManager::HasAnyAdAvailable(AdType adType) const { return !GetAdsListAvailable(adType).empty(); }

bool CrossPromotionManager::HasAdNotDownloaded(AdType adType) const {
  for (const CrossPromotionAdPtr& ad : m_AdsList)
    if (ad->adType() == adType && !ad->isAvailable()) return true;
  return false;
}

int CrossPromotionManager::adsDownloaded() const {
  int n = 0;
  for (const CrossPromotionAdPtr& ad : m_AdsList)
    if (ad->isAvailable()) ++n;
  return n;
}

CrossPromotionAdPtr CrossPromotionManager::GetAdAvailableToShow(AdType adType, bool random) {
  if (random) {
    std::vector<CrossPromotionAdPtr> ready = GetAdsListAvailable(adType);
    // The early return keeps the draw below from running on an empty range.
    if (ready.empty()) return nullptr;
    return ready[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(ready.size())))];
  }
  for (const CrossPromotionAdPtr& ad : m_AdsList)
    if (ad->adType() == adType && ad->isAvailable() && !ad->isShowed()) return ad;
  return nullptr;
}

// ---- the view on screen ------------------------------------------------------

AdType CrossPromotionManager::GetAdTypeToShow() {
  // Without a proxy the test fails and the default type is used, since the state of the plugin's
  // last interstitial cannot be asked.
  if (m_interstitialShown < m_NumberInterstitialToShow && HasAdAvailable(AdType::Interstitial) && m_Proxy &&
      !m_Proxy->IsShowAdsLastInterstitial())
    return AdType::Interstitial;
  return m_AdTypeDefault;
}

ACPView* CrossPromotionManager::currentView() const {
  ACPView* view = m_CurrentAcpView.get();
  return view && !view->closed() ? view : nullptr;
}

ACPView* CrossPromotionManager::InstantiateAd() {
  // The check for an open view and the switch is made only in this overload; the one that takes a
  // type opens its view regardless.
  if (currentView() || deactivateBubbleCP.load()) return nullptr;
  ACPView* view = InstantiateAd(GetAdTypeToShow());
  if (view && view->adType() == AdType::Interstitial) {
    if (m_Proxy) m_Proxy->HideBanner();
    Ref<CrossPromotionManager> self(this);
    // The id is kept so that OnInterstitialClosed can take this listener off again. Views of other
    // types get no such listener, so closing them neither restores the banner nor opens a next
    // view.
    m_InterstitialCloseId = view->adClosed.AddListener([self] {
      if (CrossPromotionManager* m = self.get()) m->OnInterstitialClosed();
    });
  }
  return view;
}

void CrossPromotionManager::OnInterstitialClosed() {
  if (ACPView* view = m_CurrentAcpView.get()) view->adClosed.RemoveListener(m_InterstitialCloseId);
  // The id and the view reference are cleared before InstantiateAd below: it refuses to open while
  // a current view is set, and it may store a new id if the next view is an interstitial too.
  m_InterstitialCloseId = 0;
  m_CurrentAcpView = nullptr;
  if (m_Proxy) m_Proxy->ShowBanner();
  // Closed by the menu (DestroyAd): the menu is leaving, so no next view.
  if (!m_DestroyingAd) InstantiateAd();
}

ACPView* CrossPromotionManager::InstantiateAd(AdType adType) {
  for (const Ref<ACPView>& ref : m_aCPViews) {
    ACPView* model = ref.get();
    // Empty references in the authored list are skipped, and the first template of the type ends
    // the search even if its copy cannot be made.
    if (!model || model->adType() != adType) continue;
    ACPView* view = Instantiate(model);
    if (!view) return nullptr;
    // Named as its template, so scripts and tests find "BubbleCPView" and so on.
    view->gameObject()->setName(model->gameObject()->name());
    m_CurrentAcpView = view;
    CrossPromotionTrace::Line(std::string("view open type=") + AdTypeName(adType));
    view->adClosed.AddListener([adType] {
      CrossPromotionTrace::Line(std::string("view closed type=") + AdTypeName(adType));
    });
    return view;
  }
  return nullptr;
}

void CrossPromotionManager::DestroyAd() {
  ACPView* view = currentView();
  if (!view) return;
  // The flag spans DestroySelf so that OnInterstitialClosed, when raised from inside it, restores
  // the banner but opens nothing new.
  m_DestroyingAd = true;
  view->DestroySelf();
  m_DestroyingAd = false;
  m_CurrentAcpView = nullptr;
}

bool CrossPromotionManager::ExistAdsShown() const {
  ACPView* view = currentView();
  if (!view || view->adType() == AdType::Banner) return false;
  if (m_InfoPanelInstance) return true;
  // An open bubble view with no content yet does not count, so the back key stays free for the
  // menu.
  if (view->adType() == AdType::Bubble) return view->HasShownContent();
  return true;
}

void CrossPromotionManager::CloseAdShown() {
  ACPView* view = currentView();
  if (!view || view->adType() == AdType::Banner) return;
  // The panel goes before the view: one back key closes the panel, and the next one reaches the
  // view itself.
  if (GameObject* panel = m_InfoPanelInstance.get()) {
    Destroy(panel);
    // Cleared at once, so ExistAdsShown stops counting the panel and ShowInfoPanel can open a new
    // one.
    m_InfoPanelInstance = nullptr;
    return;
  }
  view->OnBackKey();
}

void CrossPromotionManager::ShowInfoPanel() {
  if (m_InfoPanelInstance) return;
  if (GameObject* model = m_InfoPanel.get()) {
    GameObject* panel = Instantiate(model);
    if (panel) panel->setName(model->name());
    m_InfoPanelInstance = panel;
  }
}

bool CrossPromotionManager::AdOnClick(const CrossPromotionAdPtr& ad) {
  if (!ad) return false;
  if (!CrossPromotionAd::IsWebAddress(ad->url())) {
    Debug::LogError("-- CrossPromotion -- a store page that is not an http(s) address was not opened");
    return false;
  }
  // The trace line and onAdClicked come only after the page has opened, so a refused address or a
  // failed opening is not reported as a tap.
  if (!UrlOpener::OpenURL(ad->url())) return false;
  CrossPromotionTrace::Line("click dest=" + ad->destinationPackage() + " type=" +
                            CrossPromotionAnalytics::GetType(ad->adType(), ad->crossPromotionMode()));
  onAdClicked.Invoke(ad);
  return true;
}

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
  // The first manager to wake takes the slot. On failure the exchange writes the current holder
  // into expected, so a second manager sees another pointer there and destroys its own object,
  // while a repeated call on the holder passes.
  if (!s_instance.compare_exchange_strong(expected, this) && expected != this) {
    Destroy(gameObject());
    return;
  }
  if (m_DontDestroyOnLoad) DontDestroyOnLoad(gameObject());
}

void CrossPromotionManager::OnDestroy() {
  CrossPromotionManager* self = this;
  // Clears the slot only if it still holds this object, so a duplicate destroyed by Awake does not
  // unregister the live manager.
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
    // The interstitial switch is ignored for these players: with all three switches on they get
    // CrossPromotion, where others get BothAds.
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
    // For "APPA;APPB" the first pass finds ';' at 4, stores "APPA" and moves on to 5; the second
    // finds none, stores "APPB" and returns.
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
