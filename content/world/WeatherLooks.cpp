/*
 * Builds one set of materials and small flat textures on first use and hands out the same set from
 * then on. SharedModuleMaterial picks from that set by part name and landscape, so module parts
 * share material objects with whoever else asks for them, and a change to one shows on every part
 * that uses it.
 */
#include "content/world/WeatherLooks.h"

#include <string>
#include <string_view>

namespace content {
namespace {

using engine::Color;

// The modules carry their colours in their vertices and no texture
// coordinates, so a texture tints a whole part by its corner texel: white
// leaves it as built, the snow texel pales it towards a cold white.
std::shared_ptr<engine::Texture2D> Texel(const std::string& name, const Color& c) {
  auto t = engine::Texture2D::Create(2, 2, name);
  t->Fill(c);
  t->Apply();
  return t;
}

std::shared_ptr<engine::Material> Shared(const std::string& name, const std::shared_ptr<engine::Texture2D>& normal,
                                         const char* shader = "Standard") {
  auto m = engine::Material::Create(shader, name);
  m->setMainTexture(normal);
  return m;
}

bool Urban(eRoadType landscape) {
  return landscape == eRoadType::ciudad || landscape == eRoadType::tokio;
}

}  // namespace

// The static is filled by the first call, and later calls return the same object. Callers get it
// as const, but the pointers inside still lead to materials that can be changed.
const WeatherLooks& SharedWeatherLooks() {
  static const WeatherLooks looks = [] {
    WeatherLooks l;
    const Color white = Color::white();
    const Color snow{0.93f, 0.96f, 1.0f, 1.0f};
    l.trsNormal = Texel("TrsNormal", white);
    l.trsSnow = Texel("TrsSnow", snow);
    l.woodsNormal = Texel("WoodsNormal", white);
    l.woodsSnow = Texel("WoodsSnow", {0.85f, 0.9f, 0.95f, 1.0f});
    l.cityNormal = Texel("CityNormal", white);
    l.citySnow = Texel("CitySnow", snow);
    l.roadNormal = Texel("RoadNormal", white);
    l.roadSnow = Texel("RoadSnow", {0.9f, 0.93f, 1.0f, 1.0f});
    l.roadUrbanNormal = Texel("RoadUrbanNormal", white);
    l.roadUrbanSnow = Texel("RoadUrbanSnow", {0.9f, 0.93f, 1.0f, 1.0f});
    l.transparencies = Shared("Transparencies", l.trsNormal, "Unlit/Color");
    l.woods = Shared("Woods", l.woodsNormal);
    l.city = Shared("City", l.cityNormal);
    l.road = Shared("Road", l.roadNormal);
    l.roadUrban = Shared("RoadUrban", l.roadUrbanNormal);
    l.road->SetColor("_ReflectColor", {0.5f, 0.5f, 0.5f, 1.0f});
    l.roadUrban->SetColor("_ReflectColor", {0.5f, 0.5f, 0.5f, 1.0f});
    l.cars = engine::Material::Create("Standard", "Cars");
    return l;
  }();
  return looks;
}

// Names match exactly, and part must not be null because a string_view is built from it. The
// landscape matters for two parts: "Scenery" in tokio gives the city material, elsewhere the woods
// one, and "Road" switches to roadUrban likewise.
std::shared_ptr<engine::Material> SharedModuleMaterial(const char* part, eRoadType landscape) {
  const WeatherLooks& l = SharedWeatherLooks();
  const std::string_view p = part;
  if (p == "Road") return Urban(landscape) ? l.roadUrban : l.road;
  if (p == "Ground") return l.woods;
  if (p == "Structure") return l.city;
  if (p == "Scenery") return Urban(landscape) ? l.city : l.woods;
  if (p == "Signs") return l.transparencies;
  return nullptr;
}

}  // namespace content
