// The reference pieces of the lightmap registry: for each road module, a
// hidden piece with the module's id and one renderer per renderer of the
// module, in hierarchy order, each placed in its own tile of the look's
// lightmap (day 0, night 1). Spawned modules copy that placement.
#include <string>
#include <vector>

#include "content/world/RoadModules.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector4.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "game/world/LightmapPrefab.h"
#include "game/world/LightmapReferences.h"

using namespace engine;

namespace content {

namespace {

constexpr int kTiles = 8;  // tiles per side of a lightmap

Vector4 Tile(int index) {
  const float size = 1.0f / kTiles;
  return {size, size, static_cast<float>(index % kTiles) * size, static_cast<float>(index / kTiles % kTiles) * size};
}

}  // namespace

void BuildLightmapRegistry(bool night) {
  GameObject* registryObject = GameObject::Create("LightmapReferences");
  auto* registry = registryObject->AddComponent<LightmapReferences>();
  for (const Ref<GameObject>& module : RoadModuleTemplates()) {
    const GameObject* templ = module.get();
    const LightmapPrefab* own = templ ? templ->GetComponent<LightmapPrefab>() : nullptr;
    if (!own) continue;
    GameObject* piece = GameObject::Create("Reference " + templ->name(), registryObject->transform());
    piece->SetActive(false);
    auto* reference = piece->AddComponent<LightmapPrefab>();
    reference->lightmapID = own->lightmapID;
    reference->isBase = true;
    const size_t renderers = templ->GetComponentsInChildren<Renderer>(true).size();
    for (size_t i = 0; i < renderers; ++i) {
      auto* r = GameObject::Create("Part" + std::to_string(i), piece->transform())->AddComponent<MeshRenderer>();
      r->setLightmapIndex(night ? 1 : 0);
      r->setRealtimeLightmapIndex(-1);
      r->setLightmapScaleOffset(Tile(static_cast<int>(i)));
    }
    registry->lightmapPrefabs.emplace_back(reference);
  }
}

}  // namespace content
