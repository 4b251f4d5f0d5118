/*
 * Handles the new-bikes popup: back or close removes it, while asking for more opens the bike
 * screen; whichever comes first clears `_active` and blocks the other.
 */
#include "game/ui/UiPushNews.h"

#include "engine/input/Input.h"
#include "engine/platform/BackendSdk.h"
#include "game/core/BikeConfiguration.h"
#include "game/core/Configuration.h"
#include "game/ui/GuiManager.h"
#include "game/ui/MenuScreenActions.h"

using namespace engine;

void UiPushNews::Update() {
  if (!Input::GetKeyDown(KeyCode::Escape)) return;
  GuiManager* gui = GuiManager::Instance();
  if (gui && gui->getIsFrontGui(gameObject())) Close();
}

void UiPushNews::Close() {
  if (!_active) return;
  _active = false;
  menuscreen::ScrollSound();
  if (GuiManager* gui = GuiManager::Instance()) gui->DestroyGui(gameObject());
}

void UiPushNews::MoreInfo() {
  if (!_active) return;
  _active = false;
  menuscreen::ScrollSound();
  BackendSdk::Instance().analytics().LogEvent("popup_new_motos_pressed");
  // Stored before the screen changes, so the bike screen can already find this bike as the last
  // viewed one.
  Configuration::Instance().Bike().setLastViewedBike(kNewsBike);
  if (GuiManager* gui = GuiManager::Instance()) gui->ChangeGui("UiMotoSelection");
}
