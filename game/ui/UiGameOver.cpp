#include "game/ui/UiGameOver.h"

#include "engine/input/Input.h"
#include "game/ads/UiRate.h"
#include "game/race/Game.h"
#include "game/ui/GuiManager.h"

using namespace engine;

// The rating prompt may follow a finished race.
void UiGameOver::Start() { UiRate::OpenAfterRaceIfDue(*this); }

void UiGameOver::Update() {
  GuiManager* gui = GuiManager::Instance();
  if (Input::GetKeyDown(KeyCode::Escape) && gui && gui->getIsFrontGui(gameObject())) goMainMenu();
}

void UiGameOver::goMainMenu() {
  if (!_enabled) return;
  _enabled = false;
  if (Game* game = Game::Instance()) game->goMainMenu(true);
}

void UiGameOver::goRestart() {
  if (!_enabled) return;
  _enabled = false;
  if (GuiManager* gui = GuiManager::Instance()) gui->DestroyGui(gameObject());
  if (Game* game = Game::Instance()) game->goRestart(true);
}
