/*
 * Stores the triangle arrays and describes them to the scene through geometry().
 */
#include "engine/physics/MeshCollider.h"

#include <utility>

namespace engine {

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> indices) {
  vertices_ = std::move(vertices);
  indices_ = std::move(indices);
  shapeChanged();
}

void MeshCollider::setConvex(bool convex) { setShapeField(convex_, convex); }

ColliderGeometry MeshCollider::geometry() const {
  ColliderGeometry g;
  g.kind = ColliderGeometry::Kind::Mesh;
  // Pointers to the members, not copies: they must not outlive this collider.
  g.vertices = &vertices_;
  g.indices = &indices_;
  g.convex = convex_;
  return g;
}

}  // namespace engine
