/*
 * Builds sprites from a texture and a pixel rectangle, and converts that rectangle to world units.
 */
#include "engine/render/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                       const Vector2& pivot, float pixelsPerUnit) {
  auto s = std::make_shared<Sprite>();
  // The name is read before the pointer is moved away on the next line.
  if (texture) s->setName(texture->name());
  s->setTexture(std::move(texture));
  s->setRect(rect);
  s->setPivot(pivot);
  s->setPixelsPerUnit(pixelsPerUnit);
  return s;
}

Vector2 Sprite::worldSize() const {
  // Guards the division. A 200x100 rectangle at 100 pixels per unit gives (2, 1).
  if (pixelsPerUnit_ <= 0.0f) return Vector2::zero();
  return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_};
}

}  // namespace engine
