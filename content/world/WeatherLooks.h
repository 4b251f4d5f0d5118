#pragma once
// The materials the road modules draw with and the weather dresses: they
// live for the whole run (the weather's changes to them outlive a race, and
// the controller puts clear weather back when it goes), each with its normal
// and snow texture. Module parts take them by what they are made of.
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "game/world/eRoadType.h"

namespace content {

struct WeatherLooks {
  std::shared_ptr<engine::Material> transparencies, woods, city, road, roadUrban, cars;
  std::shared_ptr<engine::Texture2D> trsNormal, trsSnow, woodsNormal, woodsSnow, cityNormal, citySnow, roadNormal,
      roadSnow, roadUrbanNormal, roadUrbanSnow;
};

const WeatherLooks& SharedWeatherLooks();

// The shared material of a module part: "Road", "Ground", "Structure",
// "Scenery" and "Signs"; nullptr for the parts that keep their own (lamps,
// what shines at night).
std::shared_ptr<engine::Material> SharedModuleMaterial(const char* part, eRoadType landscape);

}  // namespace content
