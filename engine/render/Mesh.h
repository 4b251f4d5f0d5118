#pragma once
// Triangle geometry: per-vertex positions, normals, texture coordinates and
// colours, and a list of triangles as vertex indices (three per triangle,
// clockwise seen from the front in the left-handed world). Meshes are shared
// through shared_ptr; MeshFilter::mesh() gives an object its own copy.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Mesh : public Object {
 public:
  Mesh() = default;
  Mesh(const Mesh& other);

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  const std::vector<Vector3>& vertices() const { return vertices_; }
  // Recalculates the bounds.
  void setVertices(std::vector<Vector3> vertices);
  const std::vector<Vector3>& normals() const { return normals_; }
  void setNormals(std::vector<Vector3> normals);
  const std::vector<Vector2>& uv() const { return uv_; }
  void setUv(std::vector<Vector2> uv);
  const std::vector<Color>& colors() const { return colors_; }
  void setColors(std::vector<Color> colors);
  const std::vector<int>& triangles() const { return triangles_; }
  // Ignored (with an error logged) when the count is not a multiple of 3 or
  // an index is outside the vertices, so a backend never reads past them.
  void setTriangles(std::vector<int> triangles);

  int vertexCount() const { return static_cast<int>(vertices_.size()); }
  // Local-space box around the vertices.
  const Bounds& bounds() const { return bounds_; }
  void setBounds(const Bounds& b) { bounds_ = b; }
  void RecalculateBounds();
  // Smooth normals: each vertex gets the normalised sum of the normals of
  // the triangles that use it.
  void RecalculateNormals();
  void Clear();

  // Grows with every change, so a backend knows when to upload again.
  uint64_t version() const { return version_; }

  // Simple shapes centred on the origin, with normals and uv.
  static std::shared_ptr<Mesh> Box(const Vector3& size);
  // Upright along y, with caps.
  static std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments = 16);
  // Flat in x-z, facing up.
  static std::shared_ptr<Mesh> Plane(float width, float depth);
  // A flat ribbon in x-z facing up, from z 0 to z = length, cut into
  // `segments` quads along z (road pieces, skid marks).
  static std::shared_ptr<Mesh> Strip(float width, float length, int segments = 1);
  static std::shared_ptr<Mesh> Sphere(float radius, int segments = 16);

 private:
  std::string name_;
  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Vector2> uv_;
  std::vector<Color> colors_;
  std::vector<int> triangles_;
  Bounds bounds_;
  uint64_t version_ = 0;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
