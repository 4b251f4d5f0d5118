#pragma once
// A circle collider: `radius` in local units around the offset point. Its
// world radius takes the larger of the object's absolute world x and y
// scales, so a non-uniform scale gives a circle, never an ellipse.
#include "engine/physics2d/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  void setRadius(float radius) { radius_ = radius; }

  ColliderShape2D worldShape() const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
