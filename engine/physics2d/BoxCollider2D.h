#pragma once
// A box collider: `size` is the full local size along the object's x and y
// axes, centred on the offset point. In the world it is scaled by the
// object's absolute world x/y scale and turned with the object about z.
#include "engine/physics2d/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  Vector2 size() const { return size_; }
  void setSize(const Vector2& size) { size_ = size; }

  ColliderShape2D worldShape() const override;

 private:
  Vector2 size_ = Vector2::one();
};

}  // namespace engine
