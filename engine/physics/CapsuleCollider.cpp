/*
 * Stores a capsule's local measurements, routes changes through setShapeField, and reports them
 * unscaled and unclamped as a ColliderGeometry.
 */
#include "engine/physics/CapsuleCollider.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

void CapsuleCollider::setCenter(const Vector3& center) { setShapeField(center_, center); }

void CapsuleCollider::setRadius(float radius) { setShapeField(radius_, radius); }

void CapsuleCollider::setHeight(float height) { setShapeField(height_, height); }

void CapsuleCollider::setDirection(int axis) {
  // The value selects a local axis, x, y or z; a refused one leaves the previous direction in
  // force.
  if (axis < 0 || axis > 2) {
    Debug::LogError("CapsuleCollider: direction must be 0, 1 or 2, got " + std::to_string(axis));
    return;
  }
  setShapeField(direction_, axis);
}

ColliderGeometry CapsuleCollider::geometry() const {
  ColliderGeometry g;
  g.kind = ColliderGeometry::Kind::Capsule;
  g.center = center_;
  g.radius = radius_;
  g.height = height_;
  g.direction = direction_;
  return g;
}

}  // namespace engine
