/*
 * Merges scaled copies of three unit shapes into one set of vertex arrays and turns the result
 * into a drawable object. Box, Cylinder and Blob work out a centre and a scale and leave the
 * copying to Append. Make copies the arrays into a new mesh, so a batch can still grow afterwards,
 * and MeshPart puts that mesh on a child object.
 */
#include "content/world/RoadGeometry.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace content::road {

// Holds its own copies, so the source mesh may go away. Append reads normals by vertex index, so
// there must be one for each vertex.
struct MeshBatch::Shape {
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<int> triangles;

  explicit Shape(const Mesh& mesh) : vertices(mesh.vertices()), normals(mesh.normals()), triangles(mesh.triangles()) {}
};

namespace {

// Unit shapes of the engine, copied once.
const MeshBatch::Shape& UnitBox();
const MeshBatch::Shape& UnitCylinder();
const MeshBatch::Shape& UnitSphere();

}  // namespace

// Each part of `scale` must be non-zero, because the normals are divided by it.
void MeshBatch::Append(const Shape& unit, const Vector3& centre, const Vector3& scale, const Color& colour) {
  // Taken before any vertex is added, to shift the shape's indices: with 24 vertices in the batch,
  // index 3 becomes 27.
  const int first = static_cast<int>(vertices_.size());
  for (size_t i = 0; i < unit.vertices.size(); ++i) {
    const Vector3& v = unit.vertices[i];
    vertices_.push_back({centre.x + v.x * scale.x, centre.y + v.y * scale.y, centre.z + v.z * scale.z});
    // Normals of a scaled shape scale by the inverse.
    const Vector3& n = unit.normals[i];
    // With scale (10, 1, 1), a normal of (0.71, 0.71, 0) becomes about (0.1, 0.995, 0), tipping
    // away from the stretched axis.
    Vector3 m{n.x / scale.x, n.y / scale.y, n.z / scale.z};
    const float length = std::sqrt(m.x * m.x + m.y * m.y + m.z * m.z);
    normals_.push_back(length > 0.0f ? m * (1.0f / length) : n);
    colours_.push_back(colour);
  }
  for (int t : unit.triangles) triangles_.push_back(first + t);
}

// Extents may come in either order, so mirrored boxes work: x from -5 to -7 gives size 2 and
// centre -6, without a negative scale.
void MeshBatch::Box(float x0, float x1, float y0, float y1, float z0, float z1, const Color& colour) {
  const Vector3 size{std::fabs(x1 - x0), std::fabs(y1 - y0), std::fabs(z1 - z0)};
  // A box with no thickness is dropped, which also keeps Append from dividing by zero.
  if (size.x <= 0.0f || size.y <= 0.0f || size.z <= 0.0f) return;
  Append(UnitBox(), {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f, (z0 + z1) * 0.5f}, size, colour);
}

void MeshBatch::Cylinder(float x, float y0, float z, float radius, float height, const Color& colour) {
  Append(UnitCylinder(), {x, y0 + height * 0.5f, z}, {radius, height, radius}, colour);
}

void MeshBatch::Blob(const Vector3& centre, const Vector3& radii, const Color& colour) {
  Append(UnitSphere(), centre, radii, colour);
}

std::shared_ptr<Mesh> MeshBatch::Make(std::string name) const {
  auto mesh = std::make_shared<Mesh>();
  mesh->setName(std::move(name));
  mesh->setVertices(vertices_);
  mesh->setNormals(normals_);
  mesh->setColors(colours_);
  mesh->setTriangles(triangles_);
  return mesh;
}

GameObject* MeshPart(const std::string& name, Transform* parent, const MeshBatch& batch, bool unlit) {
  GameObject* go = GameObject::Create(name, parent);
  // An empty batch still gives an object, without mesh or renderer, that can carry children and
  // components.
  if (batch.empty()) return go;
  go->AddComponent<MeshFilter>()->setSharedMesh(batch.Make(name));
  go->AddComponent<MeshRenderer>()->setSharedMaterial(Material::Create(unlit ? "Unlit/Color" : "Standard", name));
  return go;
}

Color Shade(const Color& colour, RandomGenerator& random, float amount) {
  // One factor for all three channels: an amount of 0.2 gives 0.8 to 1.2. Each call takes one
  // draw, so an added call shifts the generator's later results.
  const float k = 1.0f + random.Range(-amount, amount);
  return {colour.r * k, colour.g * k, colour.b * k, colour.a};
}

namespace {

// Built on first use and kept; the temporary mesh is gone once its arrays are copied.
const MeshBatch::Shape& UnitBox() {
  static const MeshBatch::Shape shape(*Mesh::Box({1.0f, 1.0f, 1.0f}));
  return shape;
}

const MeshBatch::Shape& UnitCylinder() {
  static const MeshBatch::Shape shape(*Mesh::Cylinder(1.0f, 1.0f, 8));
  return shape;
}

const MeshBatch::Shape& UnitSphere() {
  static const MeshBatch::Shape shape(*Mesh::Sphere(1.0f, 8));
  return shape;
}

}  // namespace
}  // namespace content::road
