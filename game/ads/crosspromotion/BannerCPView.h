#pragma once
// The cross-promotion banner: one promoted app's picture on a button. It
// waits for a ready ad, shows it, and changes it after every tap and, with a
// refresh rate other than -1, every m_RefreshRate seconds of game time. A
// tap opens the store page one second later; taps within that second do
// nothing more. With auto reset off it closes itself once every ad of its
// kind was shown.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/crosspromotion/ACPView.h"
#include "game/ads/crosspromotion/CrossPromotionAd.h"

class BannerCPView : public ACPView {
 public:
  BannerCPView() = default;
  BannerCPView(const BannerCPView& other)
      : ACPView(other),
        m_Image(other.m_Image),
        m_button(other.m_button),
        m_RefreshRate(other.m_RefreshRate),
        m_AutoReset(other.m_AutoReset) {}

  int GetRefreshRate() const;
  bool GetAutoReset() const;
  void ReplaceAd();
  void OnAdClicked();
  void SetCustom(engine::Image* image, engine::Button* button);
  void DestroySelf() override;

  void Start() override;

  bool isActiveBanner() const { return m_IsActive; }
  const CrossPromotionAdPtr& ad() const { return m_CrossPromotionAd; }
  int refreshRate() const { return m_RefreshRate; }

  // ---- authored ----
  engine::Ref<engine::Image> m_Image;
  engine::Ref<engine::Button> m_button;
  int m_RefreshRate = -1;
  bool m_AutoReset = true;

 private:
  engine::Routine RefreshRate();
  engine::Routine FirstAds();
  void ShowAd(const CrossPromotionAdPtr& ad);
  void SetHandler(bool on);
  // No ad left: with auto reset every ad shows again; else the banner goes.
  // Answers whether the banner stays.
  bool OutOfAds();

  engine::RoutineHandle m_RefreshRoutine;
  bool m_IsActive = false;
  bool m_TapPending = false;
  int m_HandlerId = 0;
  CrossPromotionAdPtr m_CrossPromotionAd;
};
