#pragma once
// The game's named physics layers beyond the engine's built-in ones. The
// names are registered with the engine at start-up (content), so that
// LayerMask::NameToLayer("Road") answers the same number.
#include <cstdint>

struct GameLayers {
  // The road modules' surfaces and walls: what wheels and wheel models
  // stand on.
  static constexpr int kRoad = 8;
  static constexpr const char* kRoadName = "Road";
  static constexpr uint32_t RoadMask = 1u << kRoad;
};
