#include "game/world/IACarColor.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"

using namespace engine;

namespace {

// Paints the meshes with a colour drawn from `colours` (one draw); an empty
// list draws nothing and paints nothing.
void Paint(const std::vector<Ref<MeshRenderer>>& meshes, const std::vector<Color>& colours) {
  if (colours.empty()) return;
  const Color colour = colours[static_cast<size_t>(Random::Range(0, static_cast<int>(colours.size())))];
  for (const Ref<MeshRenderer>& ref : meshes)
    if (MeshRenderer* mesh = ref.get())
      for (Material* material : mesh->materials()) material->setColor(colour);
}

}  // namespace

void IACarColor::Start() {
  if (_mainPaintsColors.empty()) Debug::LogWarning("IACarColor: " + gameObject()->name() + " has no body colours");
  Paint(_mainColorMeshes, _mainPaintsColors);
  if (!_secondaryColorMeshes.empty()) Paint(_secondaryColorMeshes, _secondaryPaintsColors);
}
