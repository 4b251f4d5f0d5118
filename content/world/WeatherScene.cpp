// The race's weather: the weather controller of the day and of the night
// scene, each with its five looks (sky, fog and road colours), the storm
// and snow particles that travel with the bike, the shared materials and the
// day or night look of the lit windows and signs; and the ride camera's own
// rain on the lens, thunder flashes, focus vignette and the giant of the
// Japanese city.
#include <memory>
#include <string>

#include "content/ui/SceneSteps.h"
#include "content/world/WeatherLooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture2D.h"
#include "game/world/CameraWeatherFX.h"
#include "game/world/WeatherController.h"

using namespace engine;

namespace content {
namespace {

struct Look {
  Color sky;
  Color fog;
  float fogValue;  // the linear fog's end distance
  Color road;      // reflection colour of the wet or dry road
};

struct Looks {
  Look cleared, sunset, fog, storm, snow;
  float windowGlow;  // the city's lit windows
  float signGlow;    // signs and lamp glass
};

const Looks kDay{
    {{0.55f, 0.72f, 0.92f, 1.0f}, {0.62f, 0.75f, 0.90f, 1.0f}, 420.0f, {0.35f, 0.38f, 0.42f, 1.0f}},
    {{0.95f, 0.58f, 0.36f, 1.0f}, {0.92f, 0.62f, 0.46f, 1.0f}, 360.0f, {0.60f, 0.42f, 0.30f, 1.0f}},
    {{0.72f, 0.74f, 0.76f, 1.0f}, {0.74f, 0.76f, 0.78f, 1.0f}, 90.0f, {0.45f, 0.46f, 0.48f, 1.0f}},
    {{0.22f, 0.24f, 0.30f, 1.0f}, {0.26f, 0.28f, 0.33f, 1.0f}, 170.0f, {0.55f, 0.58f, 0.65f, 1.0f}},
    {{0.86f, 0.89f, 0.94f, 1.0f}, {0.90f, 0.92f, 0.96f, 1.0f}, 130.0f, {0.80f, 0.84f, 0.90f, 1.0f}},
    0.0f,
    0.0f,
};
const Looks kNight{
    {{0.03f, 0.04f, 0.09f, 1.0f}, {0.04f, 0.05f, 0.10f, 1.0f}, 260.0f, {0.20f, 0.20f, 0.28f, 1.0f}},
    {{0.14f, 0.07f, 0.12f, 1.0f}, {0.12f, 0.07f, 0.11f, 1.0f}, 240.0f, {0.30f, 0.20f, 0.22f, 1.0f}},
    {{0.10f, 0.10f, 0.12f, 1.0f}, {0.11f, 0.11f, 0.13f, 1.0f}, 70.0f, {0.25f, 0.25f, 0.28f, 1.0f}},
    {{0.02f, 0.02f, 0.04f, 1.0f}, {0.03f, 0.03f, 0.05f, 1.0f}, 140.0f, {0.35f, 0.36f, 0.45f, 1.0f}},
    {{0.14f, 0.15f, 0.19f, 1.0f}, {0.16f, 0.17f, 0.21f, 1.0f}, 110.0f, {0.45f, 0.48f, 0.55f, 1.0f}},
    0.12f,
    0.7f,
};

std::shared_ptr<Material> Skybox(const std::string& name, const Color& tint) {
  auto m = Material::Create("Skybox/Cubemap", name);
  m->SetColor("_Tint", tint);
  // The cube the traffic cars reflect: the sky's colour.
  auto cube = Texture2D::Create(1, 1, name + "Cube");
  cube->Fill(tint);
  cube->Apply();
  m->SetTexture("_Tex", cube);
  return m;
}

// A particle system pointing down from above the road ahead of the bike.
ParticleSystem* Fall(const std::string& name, Transform* parent, const Vector3& at, float speed, float size,
                     const Color& colour, float rate, float lifetime, uint32_t seed) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->setLocalPosition(at);
  go->transform()->setLocalRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->setStartSpeed(speed);
  ps->setStartSize(size);
  ps->setStartColor(colour);
  ps->setEmissionRateOverTime(rate);
  ps->setStartLifetime(lifetime);
  ps->setMaxParticles(static_cast<int>(rate * lifetime) + 50);
  ps->setShapeAngle(70.0f);
  ps->setRandomSeed(seed);
  return ps;
}

GameObject* Quad(const std::string& name, Transform* parent, const Vector3& at, const Vector3& size,
                 const Color& colour, const char* shader = "Unlit/Transparent") {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->setLocalPosition(at);
  go->AddComponent<MeshFilter>()->setSharedMesh(Mesh::Box(size));
  auto material = Material::Create(shader, name);
  material->setColor(colour);
  if (colour.a < 1.0f) material->setRenderQueue(Material::kTransparentQueue);
  go->AddComponent<MeshRenderer>()->setSharedMaterial(material);
  return go;
}

void BuildWeather(const Looks& looks) {
  // The controller sets the ambient colour (white by day, grey at night);
  // this scales it so that sunlit paint does not wash out.
  RenderSettings::setAmbientIntensity(0.6f);
  GameObject* go = GameObject::Create("WeatherController");
  auto* w = go->AddComponent<WeatherController>();
  w->_ClearedSkybox = Skybox("ClearedSky", looks.cleared.sky);
  w->_SunsetSkybox = Skybox("SunsetSky", looks.sunset.sky);
  w->_FogSkybox = Skybox("FogSky", looks.fog.sky);
  w->_TStormSkybox = Skybox("StormSky", looks.storm.sky);
  w->_SnowSkybox = Skybox("SnowSky", looks.snow.sky);
  w->_ClearedFogColor = looks.cleared.fog;
  w->_SunsetFogColor = looks.sunset.fog;
  w->_FogFog = looks.fog.fog;
  w->_TStormFog = looks.storm.fog;
  w->_SnowFog = looks.snow.fog;
  w->_ClearedFogValue = looks.cleared.fogValue;
  w->_SunsetFogValue = looks.sunset.fogValue;
  w->_FogFogValue = looks.fog.fogValue;
  w->_TStormFogValue = looks.storm.fogValue;
  w->_SnowFogValue = looks.snow.fogValue;
  w->_ClearedRoadColor = looks.cleared.road;
  w->_SunsetRoadColor = looks.sunset.road;
  w->_FogRoadColor = looks.fog.road;
  w->_StormRoadColor = looks.storm.road;
  w->_SnowRoadColor = looks.snow.road;

  Transform* t = go->transform();
  GameObject* storm = GameObject::Create("Tstorm", t);
  Fall("Rain", storm->transform(), {0.0f, 14.0f, 22.0f}, 28.0f, 0.06f, {0.75f, 0.8f, 0.9f, 0.55f}, 900.0f, 0.6f, 11u);
  GameObject* snow = GameObject::Create("Snow", t);
  Fall("Flakes", snow->transform(), {0.0f, 12.0f, 20.0f}, 2.5f, 0.18f, {1.0f, 1.0f, 1.0f, 0.9f}, 260.0f, 5.0f, 12u);
  GameObject* fog = GameObject::Create("Fog", t);
  Fall("Mist", fog->transform(), {0.0f, 3.0f, 30.0f}, 0.5f, 6.0f, {0.8f, 0.8f, 0.82f, 0.15f}, 8.0f, 6.0f, 13u);
  GameObject* rain = GameObject::Create("Rain", t);
  Fall("Drizzle", rain->transform(), {0.0f, 14.0f, 22.0f}, 20.0f, 0.05f, {0.75f, 0.8f, 0.9f, 0.4f}, 300.0f, 0.8f, 14u);
  for (GameObject* root : {storm, snow, fog, rain}) root->SetActive(false);
  w->_Tstorm = storm;
  w->_Snow = snow;
  w->_Fog = fog;
  w->_Rain = rain;

  const WeatherLooks& shared = SharedWeatherLooks();
  w->_Transparencies = shared.transparencies;
  w->_Woods = shared.woods;
  w->_City = shared.city;
  w->_Road = shared.road;
  w->_RoadUrban = shared.roadUrban;
  w->_TrsNormal = shared.trsNormal;
  w->_TrsSnow = shared.trsSnow;
  w->_WoodsNormal = shared.woodsNormal;
  w->_WoodsSnow = shared.woodsSnow;
  w->_CityNormal = shared.cityNormal;
  w->_CitySnow = shared.citySnow;
  w->_RoadNormal = shared.roadNormal;
  w->_RoadSnow = shared.roadSnow;
  w->_RoadUrbanNormal = shared.roadUrbanNormal;
  w->_RoadUrbanSnow = shared.roadUrbanSnow;
  w->_Roads = {shared.road, shared.roadUrban};
  w->_CarsMeterial = shared.cars;
  // Lit windows and glowing signs at night, dark by day.
  w->_dayNightMaterials = {{shared.city, shared.cityNormal, true, looks.windowGlow},
                           {shared.transparencies, shared.trsNormal, true, looks.signGlow}};
}

// The ride camera's weather: drops on the lens, thunder flashes far ahead,
// a darker rim round the view and the giant that watches the Japanese city.
void BuildCameraWeather() {
  GameObject* camera = GameObject::Find("Main Camera");
  if (!camera) return;
  Transform* cam = camera->transform();
  auto* fx = camera->AddComponent<CameraWeatherFX>();

  GameObject* rain = GameObject::Create("WeatherRain", cam);
  ParticleSystem* drops = Fall("LensDrops", rain->transform(), {0.0f, 0.6f, 1.6f}, 1.5f, 0.025f,
                               {0.8f, 0.85f, 0.95f, 0.5f}, 60.0f, 0.4f, 21u);
  drops->setShapeAngle(80.0f);
  fx->_weatherRain = rain;

  GameObject* thunder = GameObject::Create("WeatherThunder", cam);
  GameObject* flash = GameObject::Create("Flash", thunder->transform());
  flash->transform()->setLocalPosition({0.0f, 20.0f, 120.0f});
  auto* bolt = flash->AddComponent<ParticleSystem>();
  bolt->setStartSpeed(0.0f);
  bolt->setStartSize(160.0f);
  bolt->setStartLifetime(0.12f);
  bolt->setStartColor({0.9f, 0.92f, 1.0f, 0.55f});
  bolt->setEmissionRateOverTime(0.35f);
  bolt->setMaxParticles(2);
  bolt->setRandomSeed(22u);
  fx->_weatherThunder = thunder;

  GameObject* focus = GameObject::Create("WeatherFocus", cam);
  const Color rim{0.05f, 0.05f, 0.07f, 0.35f};
  Quad("Top", focus->transform(), {0.0f, 0.42f, 0.6f}, {1.4f, 0.16f, 0.001f}, rim);
  Quad("Bottom", focus->transform(), {0.0f, -0.42f, 0.6f}, {1.4f, 0.16f, 0.001f}, rim);
  Quad("Left", focus->transform(), {-0.74f, 0.0f, 0.6f}, {0.2f, 1.0f, 0.001f}, rim);
  Quad("Right", focus->transform(), {0.74f, 0.0f, 0.6f}, {0.2f, 1.0f, 0.001f}, rim);
  fx->_weatherFocus = focus;
  for (GameObject* effect : {rain, thunder, focus}) effect->SetActive(false);

  // Far ahead and to the side, so it stands over the skyline.
  GameObject* monster = GameObject::Create("Monster", cam);
  monster->transform()->setLocalPosition({70.0f, 25.0f, 260.0f});
  const Color hide{0.12f, 0.13f, 0.12f, 1.0f};
  Quad("Body", monster->transform(), {0.0f, 0.0f, 0.0f}, {28.0f, 60.0f, 14.0f}, hide, "Standard");
  Quad("Head", monster->transform(), {0.0f, 38.0f, -2.0f}, {18.0f, 16.0f, 14.0f}, hide, "Standard");
  Quad("Eyes", monster->transform(), {0.0f, 40.0f, -9.2f}, {12.0f, 2.5f, 0.5f}, {1.0f, 0.25f, 0.1f, 1.0f},
       "Unlit/Color");
  monster->SetActive(false);
  fx->_monster = monster;
}

const bool registered = [] {
  AddSceneStep("SceneInGameDay", [] { BuildWeather(kDay); });
  AddSceneStep("SceneInGameNight", [] { BuildWeather(kNight); });
  AddSceneStep("SceneInGame", BuildCameraWeather, 10);
  return true;
}();

}  // namespace
}  // namespace content
