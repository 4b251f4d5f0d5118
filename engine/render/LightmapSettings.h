#pragma once
// The baked lightmaps of the loaded scenes; renderers point into this array
// with their lightmapIndex. Belongs to the running world.
#include <memory>
#include <vector>

#include "engine/render/Texture2D.h"

namespace engine {

struct LightmapData {
  std::shared_ptr<Texture2D> lightmapColor;
  std::shared_ptr<Texture2D> lightmapDir;
};

class LightmapSettings {
 public:
  static const std::vector<LightmapData>& lightmaps();
  static void setLightmaps(std::vector<LightmapData> lightmaps);
};

}  // namespace engine
