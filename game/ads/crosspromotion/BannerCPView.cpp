/*
 * Shows one promoted ad at a time and swaps it on a timer and after taps. Start launches the timer
 * and the wait for a first ad; both lead to ReplaceAd, which asks the manager and hands the answer
 * to ShowAd. m_IsActive holds back replacements until the first ad is due, and DestroySelf clears
 * it again.
 */
#include "game/ads/crosspromotion/BannerCPView.h"

#include "game/ads/RemotePropertyKeys.h"
#include "game/ads/crosspromotion/CrossPromotionManager.h"
#include "game/ads/crosspromotion/ICrossPromotionProxy.h"
#include "game/ads/crosspromotion/RealSeconds.h"

using namespace engine;

namespace {

void SetShown(Component* c, bool shown) {
  if (c && c->gameObject()->activeSelf() != shown) c->gameObject()->SetActive(shown);
}

bool Shown(Component* c) { return c && c->gameObject()->activeSelf(); }

}  // namespace

int BannerCPView::GetRefreshRate() const {
  return RemoteInt(RemotePropertyKeys::kCrossPromotionRefreshRateBanner, m_RefreshRate);
}

bool BannerCPView::GetAutoReset() const { return ReadAutoReset(m_AutoReset); }

void BannerCPView::Start() {
  m_RefreshRate = GetRefreshRate();
  m_AutoReset = GetAutoReset();
  // The timer may start this early because RefreshRate idles until m_IsActive is set. A rate of -1
  // means no timer at all.
  if (m_RefreshRate != -1) m_RefreshRoutine = StartCoroutine(RefreshRate());
  SetShown(m_Image.get(), false);
  CrossPromotionManager* manager = CrossPromotionManager::Instance();
  if (!manager || !manager->HasAdAvailable())
    if (!OutOfAds()) return;
  StartCoroutine(FirstAds());
}

bool BannerCPView::OutOfAds() {
  if (m_AutoReset) {
    if (CrossPromotionManager* manager = CrossPromotionManager::Instance()) manager->RestartAdShowed(adType());
    return true;
  }
  DestroySelf();
  return false;
}

Routine BannerCPView::FirstAds() {
  for (;;) {
    CrossPromotionManager* manager = CrossPromotionManager::Instance();
    if (manager && manager->HasAdAvailable()) break;
    co_await WaitForSeconds(0.5f);
  }
  // Must come before ReplaceAd, which returns at once while the banner is inactive.
  m_IsActive = true;
  ReplaceAd();
}

Routine BannerCPView::RefreshRate() {
  while (!m_IsActive) co_await NextFrame();
  for (;;) {
    co_await WaitForSeconds(static_cast<float>(m_RefreshRate));
    ReplaceAd();
  }
}

void BannerCPView::ReplaceAd() {
  if (!m_IsActive || closed()) return;
  CrossPromotionManager* manager = CrossPromotionManager::Instance();
  if (!manager) return;
  if (!manager->HasAdAvailable())
    if (!OutOfAds()) return;
  Ref<BannerCPView> self(this);
  // The answer may find the banner destroyed or closing, so the callback holds a Ref and checks
  // both.
  manager->GetNextAd(adType(), [self](const CrossPromotionAdPtr& ad) {
    if (BannerCPView* banner = self.get(); banner && !banner->closed()) banner->ShowAd(ad);
  });
}

void BannerCPView::ShowAd(const CrossPromotionAdPtr& ad) {
  // An empty answer leaves the current picture in place.
  if (!ad) return;
  m_CrossPromotionAd = ad;
  SetShown(m_Image.get(), true);
  SetShown(m_button.get(), true);
  SetHandler(true);
  if (Image* image = m_Image.get()) image->setSprite(ad->image());
  ad->setIsShowed(true);
  m_IsActive = true;
}

// Id 0 stands for no listener. ShowAd calls this for each ad, and the id check keeps a single
// listener, so one tap is not handled twice.
void BannerCPView::SetHandler(bool on) {
  Button* button = m_button.get();
  if (!button) return;
  if (on && m_HandlerId == 0) {
    Ref<BannerCPView> self(this);
    m_HandlerId = button->onClick.AddListener([self] {
      if (BannerCPView* banner = self.get()) banner->OnAdClicked();
    });
  } else if (!on && m_HandlerId != 0) {
    button->onClick.RemoveListener(m_HandlerId);
    m_HandlerId = 0;
  }
}

void BannerCPView::OnAdClicked() {
  // One tap at a time: taps while the last one waits would open the page
  // and send the report again.
  if (m_TapPending || closed()) return;
  m_TapPending = true;
  Ref<BannerCPView> self(this);
  StartCoroutine(WaitRealSeconds(1.0f, [self] {
    BannerCPView* banner = self.get();
    if (!banner) return;
    banner->m_TapPending = false;
    if (CrossPromotionManager* manager = CrossPromotionManager::Instance())
      manager->AdOnClick(banner->m_CrossPromotionAd);
    // Restarting the timer gives the new ad a full period: at a rate of 30, a replacement at
    // second 21 is followed by the next at 51, not at 30.
    if (banner->m_RefreshRate != -1) {
      banner->StopCoroutine(banner->m_RefreshRoutine);
      banner->m_RefreshRoutine = banner->StartCoroutine(banner->RefreshRate());
    }
    if (banner->m_IsActive) banner->ReplaceAd();
  }));
}

// Swaps in another image and button while keeping what was visible. The old button must lose its
// listener before m_button changes, because SetHandler works on the current button only.
void BannerCPView::SetCustom(Image* image, Button* button) {
  const bool imageShown = Shown(m_Image.get());
  SetShown(m_Image.get(), false);
  m_Image = image;
  if (image) {
    if (imageShown && m_CrossPromotionAd) image->setSprite(m_CrossPromotionAd->image());
    SetShown(image, imageShown);
  }
  const bool buttonShown = Shown(m_button.get());
  if (buttonShown) {
    SetShown(m_button.get(), false);
    SetHandler(false);
  }
  m_button = button;
  if (button) {
    if (buttonShown) SetHandler(true);
    SetShown(button, buttonShown);
  }
}

// The banner's own parts are undone before the base call, which raises adClosed, so listeners
// already find it hidden and inactive.
void BannerCPView::DestroySelf() {
  if (closed()) return;
  SetShown(m_Image.get(), false);
  SetShown(m_button.get(), false);
  SetHandler(false);
  m_IsActive = false;
  ACPView::DestroySelf();
}
