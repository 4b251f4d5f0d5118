/*
 * Keeps the MeshFilter it found and searches again only when that one is gone or destroyed; with
 * no mesh, the local bounds are default ones.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace engine {

Mesh* MeshRenderer::drawnMesh() const {
  const MeshFilter* filter = filter_.get();
  if (!filter || filter->destroyed()) {
    filter_ = GetComponent<MeshFilter>();
    filter = filter_.get();
  }
  return filter ? filter->sharedMesh() : nullptr;
}

Bounds MeshRenderer::localBounds() const {
  const Mesh* mesh = drawnMesh();
  return mesh ? mesh->bounds() : Bounds();
}

}  // namespace engine
