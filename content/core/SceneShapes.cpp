/*
 * Builds coloured scenery boxes: the size goes into the mesh, not the transform's scale, so
 * children placed under a box are not stretched, and the material is set as shared, so recolouring
 * it changes every box that was given it.
 */
#include "content/core/SceneShapes.h"

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace content {

std::shared_ptr<Material> ColourMaterial(const std::string& shader, const std::string& name, const Color& color) {
  auto m = Material::Create(shader, name);
  m->setColor(color);
  return m;
}

GameObject* BoxShape(const std::string& name, Transform* parent, const Vector3& size, const Vector3& at,
                     const std::shared_ptr<Material>& material) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->setLocalPosition(at);
  go->AddComponent<MeshFilter>()->setSharedMesh(Mesh::Box(size));
  go->AddComponent<MeshRenderer>()->setSharedMaterial(material);
  return go;
}

}  // namespace content
