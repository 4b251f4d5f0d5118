/*
 * Keeps no state of its own: both calls go to the one array held by the render scene.
 */
#include "engine/render/LightmapSettings.h"

#include "engine/render/RenderScene.h"

namespace engine {

const std::vector<LightmapData>& LightmapSettings::lightmaps() { return RenderScene::Get().lightmaps(); }

void LightmapSettings::setLightmaps(std::vector<LightmapData> lightmaps) {
  RenderScene::Get().lightmaps() = std::move(lightmaps);
}

}  // namespace engine
