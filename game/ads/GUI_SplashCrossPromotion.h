#pragma once
// The cross-promotion splash of the first scene: up to two buttons for the
// maker's other apps, in the order remote configuration gives, an info panel
// that explains the promotion, and (driven by the start-up controller) a
// continue button. When the splash starts it fills its two slots from the
// authored apps in the remote order; an order of one id (or an empty one)
// hides the ad panel instead of showing a half-filled splash.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

// One promoted app the splash can show (authored).
struct crossPromotionAdsButton {
  std::string _id;  // matched against the remote order, exactly
  engine::SpritePtr _spriteImage;
  engine::SpritePtr _spriteButton;
  std::string _url;     // the app's store page
  std::string _nameAd;  // the app's name for analytics
};

// One on-screen ad slot (authored; filled when the splash starts).
struct SpriteObjects {
  engine::Ref<engine::Image> _adImage;
  engine::Ref<engine::Button> _buttonClick;
  std::string _urlString;
  std::string _name;
};

class GUI_SplashCrossPromotion : public engine::MonoBehaviour {
 public:
  static constexpr int kSlots = 2;

  // Sends "qzo_splash_shown", keeps `callback` (called after the player
  // opened a promoted app) and marks the splash initialised.
  void Initialize(std::function<void()> callback);
  void ShowInfoPanel();
  void CloseInfoPanel();
  // Opens the slot's store page, sends "qzo_splash_clicked" with its name,
  // then calls the kept callback. An index without a slot does nothing.
  void GoToUrl(int Index);

  bool Initialized() const { return _initialized; }
  void setInitialized(bool initialized) { _initialized = initialized; }
  engine::GameObject* panelInfo() const { return _panelInfo.get(); }
  const std::vector<std::string>& AdsOrder() const { return _AdsOrder; }

  void Start() override;

  // ---- authored ----
  std::vector<crossPromotionAdsButton> _adsInfo;
  std::vector<SpriteObjects> _adsButton;
  engine::Ref<engine::GameObject> _panelCrossPromotion;
  engine::Ref<engine::GameObject> _panelInfo;

 private:
  void FillSlots();

  bool _initialized = false;
  std::function<void()> _callback;
  std::vector<std::string> _AdsOrder;
};
