#pragma once
// A promoted-app button drawn as a sprite in the scene rather than on the
// canvas: a tap opens the app's store page and reports the tap.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

class GUI_SplashCrossPromotion;

class SpriteButtonClicked : public engine::MonoBehaviour {
 public:
  using OpenAdDelegate = std::function<void()>;

  // Stores the press effect, link and name and shows the sprite.
  void InitializeButton(bool pressEffect, const std::string& url, const std::string& name, engine::SpritePtr sprite);
  // Calls OpenAd if set, opens the link, then sends "qzo_splash_clicked".
  void GoToUrl();

  void Start() override;

  engine::Color colorPressed() const { return _colorPressed; }
  engine::Color colorReleased() const { return _colorReleased; }

  // ---- authored ----
  engine::Ref<engine::SpriteRenderer> _spriteBtn;
  engine::Ref<GUI_SplashCrossPromotion> _guiSplashCP;
  std::function<void()> _callback;
  bool _PressEffect = true;
  std::string _url;
  std::string _name;

  OpenAdDelegate OpenAd;

 private:
  bool _pressed = false;
  engine::Color _colorPressed;
  engine::Color _colorReleased;
};
