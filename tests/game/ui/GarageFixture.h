#pragma once
// The menu scene's garage for the bike screen: the store with its catalogue,
// the asset registry with the bike templates, the UI sound player, the
// garage camera "Camera" (aspect 16:9 unless a test sets it), the texts in
// English and the screen manager; the bike screen opened from its real
// template.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/InputInjector.h"
#include "engine/render/Camera.h"
#include "game/core/Configuration.h"
#include "game/core/PrefabsList.h"
#include "game/ui/UISoundController.h"
#include "game/ui/UiMotoSelection.h"
#include "tests/game/store/OfferFixture.h"

namespace garagetest {

class GarageFixture : public storetest::OfferFixture {
 protected:
  GarageFixture() {
    GameObject* registry = engine::GameObject::Create("PrefabsList");
    registry->AddComponent<PrefabsList>();
    sounds = engine::GameObject::Create("UISoundController")->AddComponent<UISoundController>();
    auto* cameraObject = engine::GameObject::Create("Camera");
    camera = cameraObject->AddComponent<engine::Camera>();
    camera->setAspect(16.0f / 9.0f);
    Configuration::Instance().SetTutorialState(UiMotoSelection::kFinishedTutorial);
    Frames();
  }

  using GameObject = engine::GameObject;

  // The bike screen opened on `bike`, after its first frames (the list
  // centred, the refresh of the frame after the start).
  UiMotoSelection* Open(eBike bike = eBike::Vespa) {
    Configuration::Instance().Bike().setLastViewedBike(bike);
    GameObject* go = gui->ChangeGui("UiMotoSelection");
    screen = go ? go->GetComponent<UiMotoSelection>() : nullptr;
    Frames(3);
    return screen;
  }

  void SetCoins(double coins) { store->FindCurrency(eCurrency::coin1)->setStock(coins); }
  void Own(eBike bike) { store->GiveCar(bike); }
  static bool ShownOnScreen(const std::string& name) { return Shown("Canvas/UiMotoSelection/**/" + name); }
  void Press(const std::string& name) { ASSERT_TRUE(ui.Press("Canvas/UiMotoSelection/**/" + name)) << name; }
  // Answers the front popup (yes or no) by its buttons' operations.
  void Answer(bool yes) {
    UIGenericPopUp* popup = Popup();
    ASSERT_NE(popup, nullptr);
    if (yes) {
      popup->Accept();
    } else {
      popup->goBack();
    }
    Frames();
  }

  UISoundController* sounds = nullptr;
  engine::Camera* camera = nullptr;
  UiMotoSelection* screen = nullptr;
};

}  // namespace garagetest
