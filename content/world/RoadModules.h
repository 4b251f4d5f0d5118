#pragma once
// The road-module templates, registered under "Roads/" (one or more per kind
// of road, two per base landscape), and the "Road" layer their driving
// surfaces lie on.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace content {

// The layer of the driving surfaces, named "Road"; bikes' wheels look for it.
inline constexpr int kRoadLayer = 8;

// Every road-module template, in registration order, for the asset
// registry's list of road modules.
std::vector<engine::Ref<engine::GameObject>> RoadModuleTemplates();

// The lighting scene's lightmap registry with one hidden reference piece
// per road module, carrying the baked placement of the day or night look.
void BuildLightmapRegistry(bool night);

}  // namespace content
