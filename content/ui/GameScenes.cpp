// The menu and race scenes, and the scene shown while assets are released
// between them. Each is built from the steps added to it (SceneSteps.h);
// this file adds the overlay canvas "Canvas" that every screen is placed
// under, the menu's first-screen loader and the race start's fade.
#include "content/ui/SceneSteps.h"
#include "content/ui/UiBuild.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "game/ui/GuiManager.h"
#include "game/ui/MainMenuLoader.h"
#include "game/ui/UiFadeout.h"
#include "game/ui/localisation/InitializeLanguage.h"

using namespace engine;

namespace content {

namespace {

Ref<Transform>& BuiltCanvas() {
  static Ref<Transform> canvas;
  return canvas;
}

void BuildCanvas() {
  BuiltCanvas() = ui::OverlayCanvas("Canvas");
}

// Text lookup must be ready before the first screen asks for a text; the
// first scene sets it up too (a second one does no harm), so the menu and the
// race also work when loaded on their own.
void BuildLanguage() { GameObject::Create("InitializeLanguage")->AddComponent<InitializeLanguage>(); }

// The screen manager normally sits under the persistent root; a scene loaded
// without it gets one, which then persists in its place.
void BuildScreenManager() {
  if (!GuiManager::Instance()) GameObject::Create("GuiManager")->AddComponent<GuiManager>();
}

void BuildMenu() { GameObject::Create("MainMenuLoader")->AddComponent<MainMenuLoader>(); }

// The cover over the race's first frames, faded out by UiFadeout::Init once
// the race HUD is open. It never catches touches, even when clear.
void BuildRaceFade() {
  Transform* canvas = BuiltCanvas().get();
  if (!canvas) return;
  GameObject* go = ui::FillChild("UiFadeout", canvas);
  auto* image = ui::AddImage(*go, ui::colors::kCover, false);
  auto* fade = go->AddComponent<UiFadeout>();
  fade->_background = image;
}

void RegisterScene(const char* name) {
  std::string scene(name);
  SceneManager::RegisterScene(scene, [scene] { BuildSceneSteps(scene); });
}

const bool registered = [] {
  RegisterScene("SceneUnloadAssets");
  RegisterScene("SceneMenu");
  RegisterScene("SceneInGame");
  RegisterScene("SceneInGameDay");
  RegisterScene("SceneInGameNight");

  for (const char* scene : {"SceneMenu", "SceneInGame"}) {
    AddSceneStep(scene, BuildCanvas, kCanvasOrder);
    AddSceneStep(scene, BuildScreenManager, kCanvasOrder);
    AddSceneStep(scene, BuildLanguage, kCanvasOrder);
  }
  AddSceneStep("SceneMenu", BuildMenu);
  AddSceneStep("SceneInGame", BuildRaceFade);
  return true;
}();

}  // namespace

Transform* SceneCanvas() { return BuiltCanvas().get(); }

}  // namespace content
