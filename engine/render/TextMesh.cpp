/*
 * Registers text with the RenderScene while enabled and gives each text mesh a font material of
 * its own, so tinting one leaves the others alone. Drawing happens elsewhere.
 */
#include "engine/render/TextMesh.h"

#include "engine/render/Material.h"
#include "engine/render/RenderScene.h"

namespace engine {

TextMesh::TextMesh() : fontMaterial_(Material::Create("GUI/Text Shader", "Font Material")) {}

// A copy gets its own font material, as a new text mesh does.
TextMesh::TextMesh(const TextMesh& other)
    : Component(other),
      text_(other.text_),
      color_(other.color_),
      characterSize_(other.characterSize_),
      fontMaterial_(other.fontMaterial_ ? std::make_shared<Material>(*other.fontMaterial_) : nullptr) {}

TextMesh::~TextMesh() {
  // Covers destruction while still listed; an unregistered text mesh skips the scene lookup.
  if (slot_.registered())
    if (RenderScene* scene = RenderScene::Find()) scene->remove(this);
}

void TextMesh::OnEnable() { RenderScene::Get().add(this); }

void TextMesh::OnDisable() {
  if (RenderScene* scene = RenderScene::Find()) scene->remove(this);
}

}  // namespace engine
