/*
 * Converts the stored points to local space by an optional scaling and a shift to the rect's
 * minimum corner.
 */
#include "engine/ui/UILineRenderer.h"

#include "engine/ui/RectTransform.h"

namespace engine {

std::vector<Vector2> UILineRenderer::LocalPoints() const {
  RectTransform* rt = rectTransform();
  const Rect r = rt ? rt->rect() : Rect{};
  std::vector<Vector2> out;
  out.reserve(points_.size());
  for (const Vector2& p : points_) {
    // In a 200 by 100 rect, (0.5, 0.5) scales to (100, 50).
    Vector2 q = relativeSize_ ? Vector2::Scale(p, r.size()) : p;
    out.push_back(q + r.min());
  }
  return out;
}

}  // namespace engine
