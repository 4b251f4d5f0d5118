#pragma once
// The cross-promotion interstitial: one promoted app across the screen, in
// the layout authored for its size (Small, Medium, Big, from the remote
// property "cross_promo_interstial_mode") and the screen's orientation, with
// the picture's own orientation choosing the "Vertical" or "Horizontal"
// part. Install opens the store page and closes; close closes; info opens
// the information panel.
//
// It asks for an interstitial ad when it starts (an interstitial is what it
// shows); lacking one, or lacking the picture or a layout, it closes itself
// with one log line.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/crosspromotion/ACPView.h"
#include "game/ads/crosspromotion/CrossPromotionAd.h"

enum class InterstitialMode : int { Small = 0, Medium = 1, Big = 2 };

class InterstitialCPView : public ACPView {
 public:
  enum class Orientation : int { Vertical = 0, Horizontal = 1 };

  // One authored layout.
  struct ModeSetting {
    Orientation orientation = Orientation::Horizontal;
    engine::Ref<engine::GameObject> uiGo;
    InterstitialMode sizeType = InterstitialMode::Small;
  };

  InterstitialCPView() = default;
  InterstitialCPView(const InterstitialCPView& other)
      : ACPView(other),
        m_AutoReset(other.m_AutoReset),
        m_SizeTypeDefault(other.m_SizeTypeDefault),
        m_InterstitialSetting(other.m_InterstitialSetting) {}

  bool GetAutoReset() const;
  InterstitialMode GetSizeType() const;
  static Orientation GetScreenOrientation();
  static Orientation GetImageOrientation(const engine::SpritePtr& sprite);
  static const char* OrientationName(Orientation o) { return o == Orientation::Vertical ? "Vertical" : "Horizontal"; }

  void OnCreateAd(const CrossPromotionAdPtr& ad);
  // Answers false (the view cannot show the ad) when the layout lacks a part.
  bool Setting(const CrossPromotionAdPtr& ad, engine::GameObject* uiGo);
  void OnAdClicked();
  void OnCloseClicked();
  void OnInfoClicked();

  void Start() override;

  const CrossPromotionAdPtr& ad() const { return m_CrossPromotionAd; }
  engine::Image* icon() const { return m_Icon.get(); }
  engine::Button* installButton() const { return m_InstallButton.get(); }
  engine::Button* closeButton() const { return m_CloseButton.get(); }
  engine::Button* infoButton() const { return m_InfoButton.get(); }

  // ---- authored ----
  bool m_AutoReset = true;
  InterstitialMode m_SizeTypeDefault = InterstitialMode::Big;
  std::vector<ModeSetting> m_InterstitialSetting;

 private:
  void CloseFor(const std::string& reason);

  CrossPromotionAdPtr m_CrossPromotionAd;
  engine::Ref<engine::Image> m_Icon;
  engine::Ref<engine::Button> m_InstallButton, m_CloseButton, m_InfoButton;
};
