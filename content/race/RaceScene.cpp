// The race scene "SceneInGame" and its lighting scenes "SceneInGameDay" and
// "SceneInGameNight" (one of them is added to the race, by the race's night
// flag). This file adds the race controller, the starting grid, the
// standings and the main camera; the road, traffic, scores and the rest add
// their own objects with their own scene steps.
#include "content/ui/SceneSteps.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "game/race/BikeRaceInfoController.h"
#include "game/race/BikeSpawner.h"
#include "game/race/Game.h"
#include "game/riding/CameraController.h"
#include "game/ui/GuiManager.h"
#include "game/world/LightmapReferences.h"
#include "game/world/WeatherController.h"

using namespace engine;

namespace content {
namespace {

// Seconds on the endless clock at the start and added at each checkpoint.
constexpr float kInitialTime = 40.0f;

void BuildRace() {
  GameObject* race = GameObject::Create("Game");
  auto* game = race->AddComponent<Game>();
  game->InitialTime = kInitialTime;
  game->_BikeSpawner = GameObject::Create("BikeSpawner")->AddComponent<BikeSpawner>();
  GameObject::Create("BikeRaceInfoController")->AddComponent<BikeRaceInfoController>();

  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->setTag("MainCamera");
  cameraObject->transform()->setPosition({0.0f, 2.5f, 44.0f});
  cameraObject->transform()->setRotation(Quaternion::Euler(8.0f, 0.0f, 0.0f));
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->setClearFlags(CameraClearFlags::Skybox);
  camera->setFarClipPlane(600.0f);
  cameraObject->AddComponent<CameraController>();
}

struct Lighting {
  Color sky;
  Color ambient;
  Color sun;
  float sunIntensity;
  float fogEnd;
};

constexpr Lighting kDay{{0.55f, 0.72f, 0.92f, 1.0f}, {0.9f, 0.9f, 0.92f, 1.0f}, {1.0f, 0.96f, 0.88f, 1.0f}, 1.0f, 400.0f};
constexpr Lighting kNight{{0.04f, 0.05f, 0.10f, 1.0f}, {0.5f, 0.5f, 0.5f, 1.0f}, {0.55f, 0.60f, 0.80f, 1.0f}, 0.25f, 220.0f};

// The light, ambient, fog and sky of one look, with the weather and the
// lighting registry the race waits for.
void BuildLighting(const Lighting& look) {
  RenderSettings::setSkyboxColor(look.sky);
  RenderSettings::setAmbientLight(look.ambient);
  RenderSettings::setFog(true);
  RenderSettings::setFogMode(FogMode::Linear);
  RenderSettings::setFogColor(look.sky);
  RenderSettings::setFogStartDistance(40.0f);
  RenderSettings::setFogEndDistance(look.fogEnd);

  GameObject* sun = GameObject::Create("Directional Light");
  sun->transform()->setRotation(Quaternion::Euler(45.0f, -35.0f, 0.0f));
  auto* light = sun->AddComponent<Light>();
  light->setType(LightType::Directional);
  light->setColor(look.sun);
  light->setIntensity(look.sunIntensity);

  GameObject::Create("WeatherController")->AddComponent<WeatherController>();
  GameObject::Create("LightmapReferences")->AddComponent<LightmapReferences>();
}

const bool registered = [] {
  AddSceneStep("SceneInGame", BuildRace);
  AddSceneStep("SceneInGameDay", [] { BuildLighting(kDay); });
  AddSceneStep("SceneInGameNight", [] { BuildLighting(kNight); });
  // The race load adds the night scene when the race set up runs at night.
  GuiManager::SetNightModeSource([] {
    Game* game = Game::Instance();
    return game && game->NightMode();
  });
  return true;
}();

}  // namespace
}  // namespace content
