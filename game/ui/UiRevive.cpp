#include "game/ui/UiRevive.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/ads/QzoWrapper.h"
#include "game/ads/RemotePropertyKeys.h"
#include "game/race/Game.h"
#include "game/ui/GuiManager.h"

using namespace engine;

void UiRevive::Start() {
  _timer = static_cast<float>(QzoWrapper::Instance().GetIntProperty(RemotePropertyKeys::kReviveUiTime, 5));
}

void UiRevive::Update() {
  GuiManager* gui = GuiManager::Instance();
  if (Input::GetKeyDown(KeyCode::Escape) && gui && gui->getIsFrontGui(gameObject())) Close();
  if (!_active) return;
  _timer -= Time::deltaTime();
  if (_timer < 0.0f) Close();
}

void UiRevive::Close() {
  if (!_active) return;
  _active = false;
  if (Game* game = Game::Instance()) game->setGameState(eGameState::end);
  if (GuiManager* gui = GuiManager::Instance()) gui->DestroyGui(gameObject());
}
