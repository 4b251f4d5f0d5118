#pragma once
// Draws the mesh of the object's MeshFilter with the renderer's materials
// (one draw of the whole mesh per material).
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace engine {

class Mesh;
class MeshFilter;

class MeshRenderer : public Renderer {
 public:
  MeshRenderer() = default;
  // The copy finds its own object's MeshFilter.
  MeshRenderer(const MeshRenderer& other) : Renderer(other) {}

  // The mesh of the MeshFilter beside it, or nullptr.
  Mesh* drawnMesh() const;
  const Mesh* meshToDraw() const override { return drawnMesh(); }

 protected:
  Bounds localBounds() const override;

 private:
  // The MeshFilter found last, kept while it lives (the draw lists ask for
  // the mesh of every renderer each frame).
  mutable Ref<MeshFilter> filter_;
};

}  // namespace engine
