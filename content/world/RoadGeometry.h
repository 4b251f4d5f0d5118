#pragma once
// Generated geometry of the road modules: shapes are merged, each with its
// own vertex colour, into one mesh per part of a module, so that a module
// stays a few dozen objects however much scenery it carries.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Mesh;
class RandomGenerator;
class Transform;
}  // namespace engine

namespace content::road {

// Shapes in module space, boxes given by their extents along each axis.
class MeshBatch {
 public:
  void Box(float x0, float x1, float y0, float y1, float z0, float z1, const engine::Color& colour);
  // Upright along y from y0 to y0 + height, eight-sided.
  void Cylinder(float x, float y0, float z, float radius, float height, const engine::Color& colour);
  // An ellipsoid with the given half-sizes.
  void Blob(const engine::Vector3& centre, const engine::Vector3& radii, const engine::Color& colour);

  bool empty() const { return triangles_.empty(); }
  std::shared_ptr<engine::Mesh> Make(std::string name) const;

  // A unit shape of the engine's, copied once.
  struct Shape;

 private:
  void Append(const Shape& unit, const engine::Vector3& centre, const engine::Vector3& scale,
              const engine::Color& colour);

  std::vector<engine::Vector3> vertices_;
  std::vector<engine::Vector3> normals_;
  std::vector<engine::Color> colours_;
  std::vector<int> triangles_;
};

// A child of `parent` that draws the batch (lit, or unlit for what shines of
// itself: lamps, signs, water glints).
engine::GameObject* MeshPart(const std::string& name, engine::Transform* parent, const MeshBatch& batch,
                             bool unlit = false);

// `colour` lighter or darker by up to `amount`.
engine::Color Shade(const engine::Color& colour, engine::RandomGenerator& random, float amount);

}  // namespace content::road
