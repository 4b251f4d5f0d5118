#pragma once
// A road piece's baked-lighting placement: a piece spawned at run time
// copies the lightmap indices and offsets of its renderers from the
// registry's reference piece with the same id.
#include <cstdint>

#include "engine/core/Behaviour.h"

class LightmapPrefab : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  std::int32_t lightmapID = 0;
  bool isBase = false;  // a reference piece of the registry

  // Copies, renderer by renderer in hierarchy order, what the reference
  // piece's renderers carry; the renderers beyond the shorter list keep
  // their own. Without a registry or a matching reference nothing changes.
  void UpdateLightmap();

  void Start() override;
};
