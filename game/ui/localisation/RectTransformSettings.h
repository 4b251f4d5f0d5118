#pragma once
// The layout of a UI rectangle for one language: anchors, anchored
// position, size delta, pivot, rotation (Euler degrees, each in 0..360) and
// scale.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/localisation/AComponentLanguageSetting.h"

class RectTransformSettings : public AComponentLanguageSetting<engine::RectTransform> {
 public:
  engine::Vector2 anchorMin;
  engine::Vector2 anchorMax;
  engine::Vector2 anchoredPosition;
  engine::Vector2 sizeDelta;
  engine::Vector2 pivot;
  engine::Vector3 localRotation;
  engine::Vector3 localScale;

  void Setting(const engine::RectTransform& rect) override;
  void SetObject(engine::RectTransform& rect) const override;
  // Each value equal when the squared distance is below 1e-10.
  bool Equals(const AComponentLanguageSetting<engine::RectTransform>& other) const override;
};
