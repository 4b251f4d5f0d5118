#pragma once
// An older marker of the reference road pieces; it does nothing.
#include <cstdint>

#include "engine/core/Behaviour.h"

class LightmapBase_old : public engine::MonoBehaviour {
 public:
  std::int32_t lightmapId = 0;
};
