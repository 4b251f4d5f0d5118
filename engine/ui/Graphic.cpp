/*
 * Works out a graphic's drawn colour and tests screen points against its rect; with no object
 * attached, canvas and rectTransform answer null and Raycast answers false.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

Color Graphic::drawColor() const {
  // An alpha of 0.8 with tint alpha 0.5 and group alpha 0.5 ends as 0.2.
  Color c{color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
  c.a *= CanvasGroup::GroupAlpha(gameObject());
  return c;
}

Canvas* Graphic::canvas() const { return gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr; }

RectTransform* Graphic::rectTransform() const {
  return gameObject() ? dynamic_cast<RectTransform*>(transform()) : nullptr;
}

bool Graphic::Raycast(const Vector2& screenPoint, const Camera* eventCamera) const {
  RectTransform* rt = rectTransform();
  return rt && RectTransformUtility::RectangleContainsScreenPoint(rt, screenPoint, eventCamera);
}

}  // namespace engine
