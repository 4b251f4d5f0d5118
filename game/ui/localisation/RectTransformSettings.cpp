/*
 * Copies a rectangle's layout into plain fields, writes it back and compares two such copies. A
 * field added to the class has to be handled in Setting, SetObject and Equals alike.
 */
#include "game/ui/localisation/RectTransformSettings.h"

#include <cmath>

namespace {

// fmod keeps the sign of its input, so -450 gives -90 and then 270.
float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0.0f) d += 360.0f;
  // A tiny negative angle such as -1e-9 rounds to exactly 360 when 360 is added; this turns it
  // into 0 and keeps the result below 360.
  return d >= 360.0f ? 0.0f : d;
}

bool Near(const engine::Vector2& a, const engine::Vector2& b) {
  // Comparing squares avoids a root: 1e-10 stands for a distance of 0.00001.
  float dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy < 1e-10f;
}

bool Near(const engine::Vector3& a, const engine::Vector3& b) {
  float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return dx * dx + dy * dy + dz * dz < 1e-10f;
}

}  // namespace

void RectTransformSettings::Setting(const engine::RectTransform& rect) {
  anchorMin = rect.anchorMin();
  anchorMax = rect.anchorMax();
  anchoredPosition = rect.anchoredPosition();
  sizeDelta = rect.sizeDelta();
  pivot = rect.pivot();
  engine::Vector3 euler = rect.localEulerAngles();
  localRotation = engine::Vector3{Wrap360(euler.x), Wrap360(euler.y), Wrap360(euler.z)};
  localScale = rect.localScale();
}

void RectTransformSettings::SetObject(engine::RectTransform& rect) const {
  rect.setAnchorMin(anchorMin);
  rect.setAnchorMax(anchorMax);
  rect.setAnchoredPosition(anchoredPosition);
  rect.setSizeDelta(sizeDelta);
  rect.setPivot(pivot);
  rect.setLocalEulerAngles(localRotation);
  rect.setLocalScale(localScale);
}

bool RectTransformSettings::Equals(const AComponentLanguageSetting<engine::RectTransform>& other) const {
  // static_cast does not test the object's real type, so this check has to come first.
  if (!SameKind(other)) return false;
  const auto& o = static_cast<const RectTransformSettings&>(other);
  return Near(anchorMin, o.anchorMin) && Near(anchorMax, o.anchorMax) && Near(anchoredPosition, o.anchoredPosition) &&
         Near(sizeDelta, o.sizeDelta) && Near(pivot, o.pivot) && Near(localRotation, o.localRotation) &&
         Near(localScale, o.localScale);
}
