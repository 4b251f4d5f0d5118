// The race scene "SceneInGame" and its lighting scenes "SceneInGameDay" and
// "SceneInGameNight" (one of them is added to the race, by the race's night
// flag). This file adds the race controller, the starting grid, the
// standings and the main camera; the road, traffic, scores and the rest add
// their own objects with their own scene steps.
#include <memory>
#include <string>

#include "content/core/SceneShapes.h"
#include "content/ui/SceneSteps.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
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

std::shared_ptr<Material> Unlit(const std::string& name, const Color& color) {
  return ColourMaterial("Unlit", name, color);
}

// The ride camera's views (framed for 1280x720), its first-person curves,
// the nitro's speed lines, the speed effect, the anti-flare box and the
// mirror camera that draws into the mirrors' texture.
void BuildRideCamera(GameObject& cameraObject) {
  Transform* cam = cameraObject.transform();
  auto* rider = cameraObject.AddComponent<CameraController>();
  rider->Camaras = {
      {eCamara::CamaraNear, 2.1f, 9.0f, 5.2f, true, 55.0f},
      {eCamara::CamaraFar, 3.4f, 12.0f, 9.0f, true, 55.0f},
      {eCamara::CamaraFirstPerson, 0.0f, -6.0f, 0.0f, true, 65.0f},
  };
  // Swing grows with the steering held; the dip is deepest as braking starts.
  rider->_curvaMovimientoLateral = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  rider->_curvaCabeceo = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  cameraObject.AddComponent<CameraFx>();

  const auto streak = Unlit("SpeedLine", {1.0f, 1.0f, 1.0f, 0.6f});
  GameObject* lines = GameObject::Create("VelocidadNitro", cam);
  for (int i = 0; i < 6; ++i) {
    const float side = i % 2 == 0 ? -1.0f : 1.0f;
    BoxShape("Line" + std::to_string(i), lines->transform(), {0.02f, 0.02f, 3.0f},
          {side * (0.9f + 0.25f * static_cast<float>(i / 2)), -0.4f + 0.35f * static_cast<float>(i / 2), 6.0f}, streak);
  }
  rider->VelocidadNitro = lines;

  GameObject* speed = GameObject::Create("VelocityEffect");
  auto* effect = speed->AddComponent<VelocityEffect>();
  GameObject* dust = GameObject::Create("SpeedDust", speed->transform());
  for (int i = 0; i < 8; ++i)
    BoxShape("Mote" + std::to_string(i), dust->transform(), {0.15f, 0.15f, 2.5f},
          {-12.0f + 3.4f * static_cast<float>(i), -17.0f + static_cast<float>(i % 3), -20.0f + 2.0f * static_cast<float>(i)},
          streak);
  effect->_VelocityEffect = dust;

  GameObject* flare = GameObject::Create("Antiflare", cam);
  flare->transform()->setLocalPosition({0.0f, 0.0f, 1.0f});
  flare->AddComponent<BoxCollider>()->setSize({0.5f, 0.3f, 0.1f});
  flare->AddComponent<Antiflare>();

  GameObject* mirror = GameObject::Create("MirrorCamera", cam);
  mirror->transform()->setLocalPosition({0.0f, 0.2f, 0.0f});
  mirror->transform()->setLocalRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));
  auto* mirrorCamera = mirror->AddComponent<Camera>();
  mirrorCamera->setFieldOfView(40.0f);
  mirrorCamera->setFarClipPlane(200.0f);
  mirrorCamera->setTargetTexture(RenderTexture::Create(128, 64));
  rider->_mirrorCamera = mirror;
}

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
  BuildRideCamera(*cameraObject);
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
