#include "engine/physics/SphereCollider.h"

namespace engine {

void SphereCollider::setCenter(const Vector3& center) {
  center_ = center;
  shapeChanged();
}

void SphereCollider::setRadius(float radius) {
  radius_ = radius;
  shapeChanged();
}

ColliderGeometry SphereCollider::geometry() const {
  ColliderGeometry g;
  g.kind = ColliderGeometry::Kind::Sphere;
  g.center = center_;
  g.radius = radius_;
  return g;
}

}  // namespace engine
