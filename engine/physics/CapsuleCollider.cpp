#include "engine/physics/CapsuleCollider.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

void CapsuleCollider::setCenter(const Vector3& center) {
  center_ = center;
  shapeChanged();
}

void CapsuleCollider::setRadius(float radius) {
  radius_ = radius;
  shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
  height_ = height;
  shapeChanged();
}

void CapsuleCollider::setDirection(int axis) {
  if (axis < 0 || axis > 2) {
    Debug::LogError("CapsuleCollider: direction must be 0, 1 or 2, got " + std::to_string(axis));
    return;
  }
  direction_ = axis;
  shapeChanged();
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
