/*
 * Finds the registry entry with this piece's id and copies its renderers' lightmap placement onto
 * the piece's own renderers. Start does this for pieces that are not marked as a base.
 */
#include "game/world/LightmapPrefab.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "game/world/LightmapReferences.h"

using namespace engine;

void LightmapPrefab::Start() {
  if (!isBase) UpdateLightmap();
}

void LightmapPrefab::UpdateLightmap() {
  LightmapReferences* registry = LightmapReferences::Instance();
  if (!registry) {
    // Pieces keep their own lighting; one line is enough for a whole race.
    static bool logged = false;
    if (!logged) Debug::LogWarning("LightmapPrefab: no lightmap registry in the scene; road pieces keep their own lighting");
    logged = true;
    return;
  }
  const LightmapPrefab* reference = nullptr;
  for (const Ref<LightmapPrefab>& entry : registry->LightmapPrefabs()) {
    const LightmapPrefab* candidate = entry.get();
    // With duplicate ids the first entry in the registry's list wins.
    if (candidate && candidate->lightmapID == lightmapID) {
      reference = candidate;
      break;
    }
  }
  if (!reference) return;
  const std::vector<Renderer*> from = reference->GetComponentsInChildren<Renderer>(true);
  const std::vector<Renderer*> to = GetComponentsInChildren<Renderer>(true);
  // Renderers are paired by index alone, so the piece and its reference must list their children
  // in the same order. With 5 and 3 renderers, the first 3 are written.
  const size_t n = std::min(from.size(), to.size());
  for (size_t i = 0; i < n; ++i) {
    to[i]->setRealtimeLightmapIndex(from[i]->realtimeLightmapIndex());
    to[i]->setLightmapIndex(from[i]->lightmapIndex());
    to[i]->setLightmapScaleOffset(from[i]->lightmapScaleOffset());
  }
}
