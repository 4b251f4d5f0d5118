// Names the game's physics layers for the engine.
#include "engine/core/Layers.h"
#include "game/core/GameLayers.h"

namespace {

const bool registered = [] {
  engine::LayerMask::SetLayerName(GameLayers::kRoad, GameLayers::kRoadName);
  return true;
}();

}  // namespace
