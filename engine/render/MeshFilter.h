#pragma once
// Holds the mesh a MeshRenderer draws. sharedMesh() is the mesh as authored
// (possibly shared with other objects); mesh() gives this object its own copy
// on first access, so changes to it never reach other objects.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter : public Component {
 public:
  MeshFilter() = default;
  // The copy shares the original's mesh (even an instance) as its own shared
  // mesh and makes its own copy when it first asks for mesh().
  MeshFilter(const MeshFilter& other) : Component(other), mesh_(other.mesh_) {}

  Mesh* sharedMesh() const { return mesh_.get(); }
  const std::shared_ptr<Mesh>& sharedMeshPtr() const { return mesh_; }
  void setSharedMesh(std::shared_ptr<Mesh> mesh);
  // nullptr when there is no mesh.
  Mesh* mesh();
  // Sets the mesh as this object's own.
  void setMesh(std::shared_ptr<Mesh> mesh);

 private:
  std::shared_ptr<Mesh> mesh_;
  bool instanced_ = false;
};

}  // namespace engine
