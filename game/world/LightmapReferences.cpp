#include "game/world/LightmapReferences.h"

#include "engine/core/GameObject.h"

LightmapReferences* LightmapReferences::Instance() {
  LightmapReferences* registry = s_instance.get();
  if (registry && !registry->destroyed()) return registry;
  // Before the first one is enabled, the first of the loaded scenes.
  registry = engine::FindObjectOfType<LightmapReferences>();
  s_instance = registry;
  return registry;
}

void LightmapReferences::Start() {
  if (Instance() && Instance() != this) {
    engine::Destroy(gameObject());
    return;
  }
  s_instance = this;
}
