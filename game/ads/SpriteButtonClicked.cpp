/*
 * Runs a sprite button for a promoted app: InitializeButton fills in its data, GoToUrl handles the
 * tap, and Start works out the two colours. Start reads _PressEffect, so a later InitializeButton
 * doesn't change the colours.
 */
#include "game/ads/SpriteButtonClicked.h"

#include "engine/platform/UrlOpener.h"
#include "engine/render/Material.h"
#include "game/services/FirebaseManager.h"

using namespace engine;

void SpriteButtonClicked::InitializeButton(bool pressEffect, const std::string& url, const std::string& name,
                                           SpritePtr sprite) {
  _PressEffect = pressEffect;
  _url = url;
  _name = name;
  if (SpriteRenderer* renderer = _spriteBtn.get()) renderer->setSprite(std::move(sprite));
}

void SpriteButtonClicked::GoToUrl() {
  // Calling an empty std::function throws, so an unset delegate is skipped.
  if (OpenAd) OpenAd();
  UrlOpener::OpenURL(_url);
  if (FirebaseAnalyticsManager* analytics = FirebaseManager::AnalyticsOrNull())
    analytics->SendEvent("qzo_splash_clicked", "game_clicked", _name);
}

void SpriteButtonClicked::Start() {
  SpriteRenderer* renderer = _spriteBtn.get();
  const Material* material = renderer ? renderer->sharedMaterial() : nullptr;
  _colorReleased = material ? material->color() : Color::white();
  _colorPressed = _colorReleased;
  // Only the pressed colour loses opacity: an alpha of 1 becomes 0.5. Without the effect both
  // colours are equal.
  if (_PressEffect) _colorPressed.a -= 0.5f;
}
