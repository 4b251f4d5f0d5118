/*
 * Describes a sphere by local centre and radius; both setters go through the base's setShapeField
 * instead of assigning the fields themselves.
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

void SphereCollider::setCenter(const Vector3& center) { setShapeField(center_, center); }

void SphereCollider::setRadius(float radius) { setShapeField(radius_, radius); }

ColliderGeometry SphereCollider::geometry() const {
  ColliderGeometry g;
  g.kind = ColliderGeometry::Kind::Sphere;
  g.center = center_;
  g.radius = radius_;
  return g;
}

}  // namespace engine
