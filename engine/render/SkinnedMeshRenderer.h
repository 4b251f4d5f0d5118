#pragma once
// A renderer that carries its own mesh (a character's body, a rider's
// arms), where a MeshRenderer draws the mesh of the MeshFilter beside it.
// Bones are not modelled: the mesh is drawn as it is, placed by the
// renderer's transform.
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
 public:
  Mesh* sharedMesh() const { return mesh_.get(); }
  void setSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
  const Mesh* meshToDraw() const override { return mesh_.get(); }

 protected:
  Bounds localBounds() const override { return mesh_ ? mesh_->bounds() : Bounds(); }

 private:
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
