// The garage of the menu scene "SceneMenu": the camera "Camera" that orbits
// the bike on show, a light, the floor and walls, the backdrop's strips
// that glide between four stations as the menus change, a tilt layer on the
// back wall, the UI sound player, and the frame counter's corner text.
#include <memory>
#include <string>

#include "content/core/SceneShapes.h"
#include "content/ui/SceneSteps.h"
#include "content/ui/UiBuild.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "game/ui/DragMouseOrbit.h"
#include "game/ui/FPS.h"
#include "game/ui/GarageBackground.h"
#include "game/ui/ParallaxBackground.h"
#include "game/ui/UISoundController.h"

using namespace engine;

namespace content {
namespace {

// Station i stands kStationStep further left: each move slides the strips
// one step across the back wall.
constexpr float kStationStep = -6.0f;
constexpr float kBackWallZ = 6.0f;

const Color kFloor{0.16f, 0.17f, 0.19f, 1.0f};
const Color kWall{0.23f, 0.24f, 0.27f, 1.0f};
const Color kStripeA{0.93f, 0.42f, 0.08f, 1.0f};
const Color kStripeB{0.85f, 0.20f, 0.12f, 1.0f};
const Color kPoster{0.12f, 0.13f, 0.16f, 1.0f};

std::shared_ptr<Material> Lit(const std::string& name, const Color& color) {
  return ColourMaterial("Standard", name, color);
}

void BuildCamera() {
  GameObject* go = GameObject::Create("Camera");
  go->setTag("MainCamera");
  auto* camera = go->AddComponent<Camera>();
  camera->setClearFlags(CameraClearFlags::SolidColor);
  camera->setBackgroundColor({0.05f, 0.05f, 0.07f, 1.0f});
  camera->setFieldOfView(50.0f);
  camera->setFarClipPlane(100.0f);
  // The bike screen sets the target to the bike on show.
  auto* orbit = go->AddComponent<DragMouseOrbit>();
  orbit->target = GameObject::Create("CameraTarget")->transform();
}

void BuildRoom() {
  RenderSettings::setAmbientLight({0.55f, 0.55f, 0.6f, 1.0f});
  RenderSettings::setFog(false);
  GameObject* light = GameObject::Create("Directional Light");
  light->transform()->setRotation(Quaternion::Euler(50.0f, -30.0f, 0.0f));
  auto* sun = light->AddComponent<Light>();
  sun->setType(LightType::Directional);
  sun->setIntensity(1.1f);

  GameObject* room = GameObject::Create("Garage");
  Transform* r = room->transform();
  BoxShape("Floor", r, {40.0f, 0.1f, 30.0f}, {0.0f, -0.05f, 0.0f}, Lit("GarageFloor", kFloor));
  const auto wall = Lit("GarageWall", kWall);
  BoxShape("BackWall", r, {40.0f, 8.0f, 0.2f}, {0.0f, 4.0f, kBackWallZ + 0.3f}, wall);
  BoxShape("LeftWall", r, {0.2f, 8.0f, 30.0f}, {-12.0f, 4.0f, 0.0f}, wall);
  BoxShape("RightWall", r, {0.2f, 8.0f, 30.0f}, {12.0f, 4.0f, 0.0f}, wall);
}

// The strips across the back wall and the four stations they glide to.
void BuildBackdrop() {
  GameObject* go = GameObject::Create("GarageBackground");
  auto* backdrop = go->AddComponent<GarageBackground>();
  GameObject* strips = GameObject::Create("_franjas");
  const auto a = Lit("StripeA", kStripeA);
  const auto b = Lit("StripeB", kStripeB);
  for (int i = 0; i < 14; ++i)
    BoxShape("Stripe" + std::to_string(i), strips->transform(), {1.2f, 6.0f, 0.05f},
        {-6.0f + 3.0f * static_cast<float>(i), 3.0f, 0.0f}, i % 2 == 0 ? a : b)
        ->transform()
        ->setLocalRotation(Quaternion::Euler(0.0f, 0.0f, 25.0f));
  backdrop->_franjas = strips;
  for (int i = 0; i < GarageBackground::kStations; ++i) {
    GameObject* station = GameObject::Create("Station" + std::to_string(i), go->transform());
    station->transform()->setPosition({kStationStep * static_cast<float>(i), 0.0f, kBackWallZ});
    backdrop->_positions[static_cast<size_t>(i)] = station;
  }
  strips->transform()->setPosition({0.0f, 0.0f, kBackWallZ});
}

// A dark panel before the strips that shifts with the phone's tilt; it
// stands at z 0, where the layer glides.
void BuildParallax() {
  GameObject* layer = GameObject::Create("ParallaxBackground");
  layer->transform()->setPosition({0.0f, 0.0f, 0.0f});
  BoxShape("Panel", layer->transform(), {3.0f, 0.6f, 0.05f}, {0.0f, 3.6f, 4.0f}, Lit("Poster", kPoster));
  layer->AddComponent<ParallaxBackground>()->_deltaGrade = 0.5f;
}

void BuildSounds() {
  GameObject* go = GameObject::Create("UISoundController");
  go->AddComponent<AudioSource>();
  auto* sounds = go->AddComponent<UISoundController>();
  sounds->_buttonSound = AudioClip::Load("Sounds/UiButton");
  sounds->_scrollSound = AudioClip::Load("Sounds/UiScroll");
  sounds->_buySound = AudioClip::Load("Sounds/UiBuy");
  sounds->_upgradeSound = AudioClip::Load("Sounds/UiUpgrade");
}

// The frame counter's count in the lower-left corner, over the screens.
void BuildFrameCounterText() {
  FPS* counter = FPS::Instance();
  Transform* canvas = SceneCanvas();
  if (!counter || !canvas) return;
  GameObject* corner = ui::Child("FPSText", canvas, {0.0f, 0.0f}, {0.0f, 0.0f}, {40.0f, 14.0f}, {80.0f, 24.0f});
  engine::Text* text = ui::AddLabel(*corner, 16, TextAnchor::MiddleLeft, {1.0f, 1.0f, 1.0f, 0.5f});
  counter->text = text;
}

const bool registered = [] {
  // The camera comes first, so that it is the scene's first camera.
  AddSceneStep("SceneMenu", BuildCamera, kCanvasOrder - 1);
  AddSceneStep("SceneMenu", BuildRoom);
  AddSceneStep("SceneMenu", BuildBackdrop);
  AddSceneStep("SceneMenu", BuildParallax);
  AddSceneStep("SceneMenu", BuildSounds);
  AddSceneStep("SceneMenu", BuildFrameCounterText, 100);
  return true;
}();

}  // namespace
}  // namespace content
