#pragma once
// The 32 named layers and masks of them.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
 public:
  // -1 for an unknown name.
  static int NameToLayer(std::string_view name);
  static std::string LayerToName(int layer);
  static uint32_t GetMask(std::initializer_list<std::string_view> names);
  // Names a layer (0..31); the built-in ones are Default 0, TransparentFX 1,
  // Ignore Raycast 2, Water 4, UI 5.
  static void SetLayerName(int layer, std::string name);
  static constexpr uint32_t Everything = 0xFFFFFFFFu;
};

}  // namespace engine
