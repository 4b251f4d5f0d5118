#include "game/race/Game.h"

#include "game/core/CachedLookup.h"
#include "game/race/BikeRaceInfoController.h"
#include "game/riding/CameraController.h"

using namespace engine;

Ref<Game> Game::_instance;

Game* Game::Instance() { return FindCached<Game>(_instance); }

GameObject* Game::MirrorCamera() const {
  CameraController* camera = _camera.get();
  return camera ? camera->MirrorCamera() : nullptr;
}

const std::vector<BikeRaceInfo>& Game::GetBikeRaceInfo() const {
  static const std::vector<BikeRaceInfo> none;
  BikeRaceInfoController* standings = _bikeRaceInfoController.get();
  return standings ? standings->GetBikeRaceInfo() : none;
}

int Game::GetPlayerPosition() const {
  for (const BikeRaceInfo& row : GetBikeRaceInfo())
    if (row.IsPlayer) return row.Position;
  return 0;
}

// Behaviour follows.
bool Game::GetIngameActive() const { return false; }
void Game::setGameState(eGameState state) { _gameState = state; }
void Game::onCheckpoint() {}
void Game::onOpponentFinishRace() {}
void Game::setRevive() {}
void Game::backFromPause() {}
void Game::setSurrender() {}
void Game::goRestart(bool) {}
void Game::goMainMenu(bool) {}
void Game::SavePlayerGameInfo() {}
void Game::FinishGame(bool) {}
void Game::Init() {}
void Game::setTimer() {}
void Game::setPlayerbike() {}
void Game::setCountDown() {}
void Game::SetRefusedSink(std::function<void(const std::string&)>) {}
void Game::Start() {}
void Game::Update() {}
void Game::OnDestroy() {}
void Game::OnApplicationPause(bool) {}
