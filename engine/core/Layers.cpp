/*
 * Keeps 32 layer names in one static array and turns names into indices and bit masks by linear
 * search.
 */
#include "engine/core/Layers.h"

#include <array>

namespace engine {
namespace {
std::array<std::string, 32>& names() {
  static std::array<std::string, 32> n = [] {
    std::array<std::string, 32> a;
    a[0] = "Default";
    a[1] = "TransparentFX";
    a[2] = "Ignore Raycast";
    a[4] = "Water";
    a[5] = "UI";
    return a;
  }();
  return n;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed slots hold empty strings, so without this check an empty name would at first match
  // slot 3.
  if (name.empty()) return -1;
  auto& n = names();
  for (int i = 0; i < 32; ++i)
    if (n[static_cast<size_t>(i)] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer > 31) return {};
  return names()[static_cast<size_t>(layer)];
}

// Unknown names add no bit: "Default" and "UI" give 1 | 32 = 33.
uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> list) {
  uint32_t mask = 0;
  for (auto name : list) {
    int l = NameToLayer(name);
    if (l >= 0) mask |= 1u << l;
  }
  return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer > 31) return;
  names()[static_cast<size_t>(layer)] = std::move(name);
}

}  // namespace engine
