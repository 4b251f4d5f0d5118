/*
 * Tracks whether the held mesh is this object's own: mesh() copies a shared one once, and
 * setSharedMesh makes it shared again. Null never counts as owned.
 */
#include "engine/render/MeshFilter.h"

namespace engine {

void MeshFilter::setSharedMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  instanced_ = false;
}

Mesh* MeshFilter::mesh() {
  if (mesh_ && !instanced_) {
    auto copy = std::make_shared<Mesh>(*mesh_);
    copy->setName(mesh_->name() + " Instance");
    mesh_ = std::move(copy);
    instanced_ = true;
  }
  return mesh_.get();
}

void MeshFilter::setMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  instanced_ = mesh_ != nullptr;
}

}  // namespace engine
