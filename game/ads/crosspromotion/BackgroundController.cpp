/*
 * Fades a background image and switches its touch blocking along with it. FadeIn and FadeOut both
 * stop the running coroutine first, since two fades would write the same alpha in turn.
 */
#include "game/ads/crosspromotion/BackgroundController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

using namespace engine;

void BackgroundController::Start() { SetMaskActive(false); }

void BackgroundController::SetMaskActive(bool active) {
  if (Image* image = m_Image.get()) image->setRaycastTarget(active);
  if (Collider* c = m_collider.get()) c->setEnabled(active);
  if (Collider2D* c = m_collider2D.get()) c->setEnabled(active);
}

void BackgroundController::FadeIn(float fadeTime, float alpha) {
  StopAllCoroutines();
  StartCoroutine(Fade(fadeTime, alpha, true));
  isActive = true;
  SetMaskActive(true);
}

void BackgroundController::FadeOut(float fadeTime) {
  StopAllCoroutines();
  StartCoroutine(Fade(fadeTime, 0.0f, false));
  isActive = false;
  SetMaskActive(false);
}

// Moves the alpha in a straight line: from 0 to 0.6, half the time gives 0.3. The target itself is
// written on a last pass, so rounding leaves no remainder. A fadeTime of zero or less skips the
// division and reaches the target one frame later.
Routine BackgroundController::Fade(float fadeTime, float target, bool switchOn) {
  Image* own = GetComponent<Image>();
  if (!own) co_return;
  Ref<Image> image(own);
  if (switchOn) own->setEnabled(true);
  const float start = own->color().a;
  float elapsed = 0.0f;
  float p = 0.0f;
  auto setAlpha = [&image](float a) {
    if (Image* i = image.get()) {
      Color c = i->color();
      c.a = a;
      i->setColor(c);
    }
  };
  for (;;) {
    if (p >= 1.0f) {
      setAlpha(target);
      co_return;
    }
    setAlpha(start + (target - start) * p);
    elapsed += Time::unscaledDeltaTime();
    p = fadeTime > 0.0f ? Mathf::Clamp01(elapsed / fadeTime) : 1.0f;
    co_await NextFrame();
  }
}
