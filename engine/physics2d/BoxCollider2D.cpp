#include "engine/physics2d/BoxCollider2D.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

ColliderShape2D BoxCollider2D::worldShape() const {
  const Transform* t = transform();
  const Vector3 c = t->TransformPoint({offset().x, offset().y, 0.0f});
  const Vector3 s = t->lossyScale();
  // The turn about z is read from where the object's x axis points in the
  // x/y plane; a box is symmetric, so a mirrored axis gives the same shape.
  const Vector3 right = t->TransformDirection(Vector3::right());
  ColliderShape2D shape;
  shape.kind = ColliderShape2D::Kind::Box;
  shape.center = {c.x, c.y};
  shape.halfSize = {std::fabs(size_.x * s.x) * 0.5f, std::fabs(size_.y * s.y) * 0.5f};
  shape.angle = std::atan2(right.y, right.x);
  return shape;
}

}  // namespace engine
