#pragma once
// A triangle mesh collider from vertex and index arrays (three indices per
// triangle, local units). Without a body it is an exact static mesh; on a
// body, or when `convex` is set, the convex hull of its vertices is used
// instead (bodies cannot carry concave shapes). Triangles with an index out
// of range are dropped with an error line.
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider : public Collider {
 public:
  void SetMesh(std::vector<Vector3> vertices, std::vector<int> indices);
  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }
  bool convex() const { return convex_; }
  void setConvex(bool convex);

 protected:
  ColliderGeometry geometry() const override;

 private:
  std::vector<Vector3> vertices_;
  std::vector<int> indices_;
  bool convex_ = false;
};

}  // namespace engine
