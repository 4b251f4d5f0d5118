/*
 * Keeps the fill fraction within range and sizes an image to its sprite.
 */
#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::setFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

void Image::SetNativeSize() {
  const SpritePtr& s = activeSprite();
  RectTransform* rt = rectTransform();
  if (!s || !rt) return;
  // The anchors must meet first, so that sizeDelta is the whole size and not an addition to the
  // anchored span.
  rt->setAnchorMax(rt->anchorMin());
  rt->setSizeDelta(s->rect().size());
}

}  // namespace engine
