#pragma once
// Draws a sprite as a quad in the object's x-y plane, sized by the sprite's
// pixelsPerUnit and placed by its pivot, tinted by `color`.
#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  const SpriteRenderer* spriteToDraw() const override { return this; }
  Sprite* sprite() const { return sprite_.get(); }
  const std::shared_ptr<Sprite>& spritePtr() const { return sprite_; }
  void setSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  Color color() const { return color_; }
  void setColor(const Color& c) { color_ = c; }
  bool flipX() const { return flipX_; }
  void setFlipX(bool f) { flipX_ = f; }
  bool flipY() const { return flipY_; }
  void setFlipY(bool f) { flipY_ = f; }

 protected:
  Bounds localBounds() const override;

 private:
  std::shared_ptr<Sprite> sprite_;
  Color color_ = Color::white();
  bool flipX_ = false;
  bool flipY_ = false;
};

}  // namespace engine
