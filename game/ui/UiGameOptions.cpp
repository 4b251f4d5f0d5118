#include "game/ui/UiGameOptions.h"

#include "engine/input/Input.h"
#include "game/ads/GDPRManager.h"
#include "game/race/Game.h"
#include "game/ui/GuiManager.h"

using namespace engine;

namespace {
void Close(GameObject* screen) {
  if (GuiManager* gui = GuiManager::Instance()) gui->DestroyGui(screen);
}
}  // namespace

void UiGameOptions::Start() {
  if (GameObject* button = consentButton.get()) button->SetActive(GDPRManager::Instance().GetIsConsentAccepted());
}

void UiGameOptions::Update() {
  GuiManager* gui = GuiManager::Instance();
  if (Input::GetKeyDown(KeyCode::Escape) && gui && gui->getIsFrontGui(gameObject())) goBack();
}

void UiGameOptions::goBack() {
  if (!_enabled) return;
  _enabled = false;
  Close(gameObject());
  if (Game* game = Game::Instance()) game->backFromPause();
}

void UiGameOptions::goSurrender() {
  Game* game = Game::Instance();
  if (!_enabled || !game) return;
  _enabled = false;
  Close(gameObject());
  game->setSurrender();
}

void UiGameOptions::goRestart() {
  Game* game = Game::Instance();
  if (!_enabled || !game) return;
  _enabled = false;
  Close(gameObject());
  game->goRestart(false);
}

void UiGameOptions::goMenu() {
  Game* game = Game::Instance();
  if (!_enabled || !game) return;
  _enabled = false;
  game->goMainMenu(false);
}
