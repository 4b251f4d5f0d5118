#pragma once
// The race scene's registry of reference road pieces that carry the baked
// lighting; the race and the road wait for it before they start.
//
// STAND-IN until the lighting fixes are made: it only exists.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/CachedLookup.h"

class LightmapReferences : public engine::MonoBehaviour {
 public:
  // The registry of the loaded scenes, or none.
  static LightmapReferences* Instance() { return FindCached<LightmapReferences>(s_instance); }

 private:
  static inline engine::Ref<engine::Component> s_instance;
};
