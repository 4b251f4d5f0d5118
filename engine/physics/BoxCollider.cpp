/*
 * Stores a box's local centre and size, routes changes through setShapeField, and reports both
 * unscaled as a ColliderGeometry.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::setCenter(const Vector3& center) { setShapeField(center_, center); }

void BoxCollider::setSize(const Vector3& size) { setShapeField(size_, size); }

ColliderGeometry BoxCollider::geometry() const {
  ColliderGeometry g;
  g.kind = ColliderGeometry::Kind::Box;
  g.center = center_;
  g.size = size_;
  return g;
}

}  // namespace engine
