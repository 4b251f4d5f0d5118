#pragma once
// A rectangle of a texture drawn as a picture: by sprite renderers in the
// world and by UI images. The pivot is normalised within the rectangle
// ((0.5, 0.5) is the centre); pixelsPerUnit converts pixels to world units.
#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Sprite {
 public:
  Sprite() = default;

  // rect is in texture pixels from the lower-left corner.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                        const Vector2& pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100.0f);

  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  void setTexture(std::shared_ptr<Texture2D> texture) { texture_ = std::move(texture); }
  const Rect& rect() const { return rect_; }
  void setRect(const Rect& rect) { rect_ = rect; }
  const Vector2& pivot() const { return pivot_; }
  void setPivot(const Vector2& pivot) { pivot_ = pivot; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  void setPixelsPerUnit(float ppu) { pixelsPerUnit_ = ppu; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // Size in world units (rect size / pixelsPerUnit).
  Vector2 worldSize() const;

 private:
  std::shared_ptr<Texture2D> texture_;
  Rect rect_;
  Vector2 pivot_{0.5f, 0.5f};
  float pixelsPerUnit_ = 100.0f;
  std::string name_;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
