#pragma once
// The race scene's registry of reference road pieces that carry the baked
// lighting: road pieces spawned at run time copy their lightmap placement
// from the reference with their id. The race and the road wait for it
// before they start. One per scene: a second one destroys its own object.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class LightmapPrefab;

class LightmapReferences : public engine::MonoBehaviour {
 public:
  // The registry of the loaded scenes (the first one, found on first use),
  // or none.
  static LightmapReferences* Instance();
  static void setInstance(LightmapReferences* registry) { s_instance = registry; }

  // ---- authored ----
  std::vector<engine::Ref<LightmapPrefab>> lightmapPrefabs;

  const std::vector<engine::Ref<LightmapPrefab>>& LightmapPrefabs() const { return lightmapPrefabs; }

  void Start() override;

 private:
  static inline engine::Ref<LightmapReferences> s_instance;
};
