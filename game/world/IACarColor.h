#pragma once
// Gives a traffic car a body colour drawn from its lists when it is first
// enabled: one colour for every material of the main meshes, another for
// the secondary meshes. An empty list leaves those meshes as authored.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/MeshRenderer.h"

class IACarColor : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  std::vector<engine::Ref<engine::MeshRenderer>> _mainColorMeshes;
  std::vector<engine::Ref<engine::MeshRenderer>> _secondaryColorMeshes;
  std::vector<engine::Color> _mainPaintsColors;
  std::vector<engine::Color> _secondaryPaintsColors;

  void Start() override;
};
