#pragma once
// A menu scene for the offers and the store's screens: the store with its
// catalogue, the ads facade over the ads plugin's stand-in (videos, remote
// properties), both analytics channels, the games service's spender
// category, the texts in English and the overlay canvas with its screen
// manager, on a fixed calendar clock.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/AdsPluginStandIn.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "game/services/GooglePlayServicesHandler.h"
#include "game/services/GooglePlayServicesPlayerStats.h"
#include "game/ui/GuiManager.h"
#include "game/ui/UIGenericPopUp.h"
#include "game/ui/localisation/LanguageSettings.h"
#include "tests/game/store/StoreFixture.h"
#include "tests/game/ui/UiFixture.h"

namespace storetest {

class OfferFixture : public StoreFixture {
 protected:
  OfferFixture() {
    engine::Resources::SetAssetsDirectory(std::string(REDLINE_SOURCE_DIR) + "/assets");
    LanguageSettings::ResetForTests();
    LanguageSettings::InitLanguage();
    auto* canvasObject = engine::GameObject::Create("Canvas");
    canvasObject->AddComponent<engine::RectTransform>();
    canvasObject->AddComponent<engine::Canvas>();
    gui = engine::GameObject::Create("GuiManager")->AddComponent<GuiManager>();
    QzoWrapper::Instance().Init();
    AddAnalytics();
    store = MakeStore();
    auto* games = engine::GameObject::Create("GooglePlayServices");
    games->AddComponent<GooglePlayServicesHandler>()->PlayerStats = stats =
        games->AddComponent<GooglePlayServicesPlayerStats>();
  }
  ~OfferFixture() override {
    LanguageSettings::ResetForTests();
    engine::Resources::ResetForTests();
  }

  // The category the games service has answered with.
  void SetCategory(ePlayerStatType type) { stats->setPlayerStatType(type); }
  static engine::AdsPluginStandIn& plugin() { return engine::AdsPluginStandIn::Current(); }
  static void SetRemote(const std::string& name, int value) { plugin().SetIntProperty(name, value); }

  double Coins() const { return store->FindCurrency(eCurrency::coin1)->stock(); }
  bool Owned(eStoreId pack) const { return store->FindProduct(pack)->IsBought(); }
  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) world().Frame(1.0f / 60.0f);
  }

  // The open generic popup of that name nearest the front, or none.
  static UIGenericPopUp* Popup(const char* name = "UiGenericPopUp") {
    UIGenericPopUp* front = nullptr;
    for (UIGenericPopUp* popup : engine::FindObjectsOfType<UIGenericPopUp>())
      if (popup->gameObject()->name() == name && (!front || Z(popup) < Z(front))) front = popup;
    return front;
  }
  static std::string PopupText(const char* name = "UiGenericPopUp") {
    UIGenericPopUp* popup = Popup(name);
    return popup ? popup->title->text() + " / " + popup->description->text() : "(none)";
  }
  // The names of the open screens, front first.
  static std::vector<std::string> Screens() {
    std::vector<engine::GameObject*> open = engine::GameObject::FindGameObjectsWithTag("Gui");
    std::stable_sort(open.begin(), open.end(), [](auto* a, auto* b) { return Z(a) < Z(b); });
    std::vector<std::string> names;
    for (engine::GameObject* go : open) names.push_back(go->name());
    return names;
  }

  static float Z(const engine::Component* c) { return Z(c->gameObject()); }
  static float Z(const engine::GameObject* go) { return go->transform()->position().z; }

  static std::string Text(const std::string& path) {
    engine::GameObject* go = engine::UiTestDriver::Find(path);
    engine::Text* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "(none)";
  }
  static bool Shown(const std::string& path) { return engine::UiTestDriver::Find(path) != nullptr; }

  uitest::ScopedEnv lcAll_{"LC_ALL", "en_GB.UTF-8"};
  GuiManager* gui = nullptr;
  MyStore* store = nullptr;
  GooglePlayServicesPlayerStats* stats = nullptr;
  engine::UiTestDriver ui{world()};
};

}  // namespace storetest
