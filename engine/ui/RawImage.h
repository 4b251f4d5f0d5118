#pragma once
// A texture drawn in a rect, showing the part uvRect picks (0..1 across the
// texture, from its lower-left corner).
#include <memory>

#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
 public:
  RawImage() = default;
  RawImage(const RawImage&) = default;

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void setTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
  Rect uvRect() const { return uvRect_; }
  void setUvRect(const Rect& r) { uvRect_ = r; }

 private:
  std::shared_ptr<Texture> texture_;
  Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
