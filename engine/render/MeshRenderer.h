#pragma once
// Draws the mesh of the object's MeshFilter with the renderer's materials
// (one draw of the whole mesh per material).
#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

class MeshRenderer : public Renderer {
 public:
  // The mesh of the MeshFilter beside it, or nullptr.
  Mesh* drawnMesh() const;

 protected:
  Bounds localBounds() const override;
};

}  // namespace engine
