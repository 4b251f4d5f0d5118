#include "engine/render/SpriteRenderer.h"

namespace engine {

Bounds SpriteRenderer::localBounds() const {
  if (!sprite_) return Bounds();
  const Vector2 size = sprite_->worldSize();
  const Vector2 pivot = sprite_->pivot();
  // The pivot sits at the object's origin; flipping mirrors about it.
  Vector3 centre{(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0.0f};
  if (flipX_) centre.x = -centre.x;
  if (flipY_) centre.y = -centre.y;
  return Bounds(centre, Vector3{size.x, size.y, 0.0f});
}

}  // namespace engine
