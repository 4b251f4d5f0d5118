/*
 * Computes the world-space circle afresh from the transform on each call, for the base class's
 * Box2D tests.
 */
#include "engine/physics2d/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

ColliderShape2D CircleCollider2D::worldShape() const {
  const Transform* t = transform();
  const Vector3 c = t->TransformPoint({offset().x, offset().y, 0.0f});
  const Vector3 s = t->lossyScale();
  ColliderShape2D shape;
  shape.kind = ColliderShape2D::Kind::Circle;
  shape.center = {c.x, c.y};
  // The absolute values keep mirrored scales from giving a negative radius: 0.5 at scale (-3, 2)
  // gives 1.5.
  shape.radius = std::fabs(radius_) * std::max(std::fabs(s.x), std::fabs(s.y));
  return shape;
}

}  // namespace engine
