/*
 * Turns a pixel size into a canvas scale and has the canvas on the same object lay itself out
 * after each change. That layout calls back into ComputeScaleFactor, so a setter must store its
 * value before it refreshes.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"

namespace engine {

void CanvasScaler::setUiScaleMode(ScaleMode mode) {
  mode_ = mode;
  refreshCanvas();
}

void CanvasScaler::setScaleFactor(float s) {
  scaleFactor_ = std::max(s, 0.01f);
  refreshCanvas();
}

void CanvasScaler::setReferenceResolution(const Vector2& r) {
  reference_ = r;
  refreshCanvas();
}

void CanvasScaler::setScreenMatchMode(ScreenMatchMode m) {
  match_mode_ = m;
  refreshCanvas();
}

void CanvasScaler::setMatchWidthOrHeight(float m) {
  match_ = Mathf::Clamp01(m);
  refreshCanvas();
}

float CanvasScaler::ComputeScaleFactor(float w, float h) const {
  if (mode_ == ScaleMode::ConstantPixelSize) return scaleFactor_;
  // A degenerate reference would divide by zero; fall back to 1:1.
  if (!(reference_.x > 0.0f) || !(reference_.y > 0.0f) || !(w > 0.0f) || !(h > 0.0f)) return 1.0f;
  const float sx = w / reference_.x;
  const float sy = h / reference_.y;
  // For a 1920x1440 screen and a 1280x720 reference the ratios are 1.5 and 2. Expand takes 1.5, so
  // the whole reference fits; Shrink takes 2, so the reference covers the screen.
  switch (match_mode_) {
    case ScreenMatchMode::Expand:
      return std::min(sx, sy);
    case ScreenMatchMode::Shrink:
      return std::max(sx, sy);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  const float logW = std::log2(sx);
  const float logH = std::log2(sy);
  // Blending the logarithms gives a geometric mean: ratios 1.5 and 2 with match 0.5 yield about
  // 1.73, not 1.75.
  return std::exp2(logW + (logH - logW) * match_);
}

void CanvasScaler::OnEnable() { refreshCanvas(); }
void CanvasScaler::OnDisable() { refreshCanvas(); }

void CanvasScaler::refreshCanvas() {
  // Setters may run before the component is attached, when there is no canvas to look up.
  if (!gameObject()) return;
  if (Canvas* c = GetComponent<Canvas>()) c->UpdateLayout();
}

}  // namespace engine
