#include "game/world/Checkpoint.h"

#include "engine/core/Transform.h"
#include "game/core/GameMessenger.h"
#include "game/race/Game.h"
#include "game/riding/CarController.h"

using namespace engine;

namespace {
constexpr float kStartLine = 55.0f;
}

void Checkpoint::Init(int distance, CarController* player, const std::vector<Ref<CarController>>* opponents) {
  _distance = static_cast<float>(distance);
  _playerBike = player;
  _opponentsBikes = opponents ? *opponents : std::vector<Ref<CarController>>{};
  _game = Game::Instance();
  _lastPos = 0.0f;
  _opponentFinished = false;
  _nCheckpoint = 0;
  _raceMode = _game && _game->GameModeConfig().Game == eGameMode::Race;
  _linePosition = kStartLine + _distance;
  if (_game) _distanceIncrementMultiplicator = _game->CheckpointDistanceIncrementMultiplicator();
  initialized = true;
}

void Checkpoint::Update() {
  Game* game = _game.get();
  CarController* player = _playerBike.get();
  if (!initialized || !game || !player) return;
  if (!game->IngameActive() || game->getFinishRace() || game->getGameFinished()) return;
  if (!(player->transform()->position().z > _linePosition)) return;
  _nCheckpoint += 1;
  if (!_raceMode) {
    _distance *= _distanceIncrementMultiplicator;
    _lastPos = _linePosition;
    _linePosition += _distance;
  } else {
    for (const Ref<CarController>& ref : _opponentsBikes) {
      if (_opponentFinished) break;
      CarController* opponent = ref.get();
      if (opponent && opponent->transform()->position().z > _linePosition) {
        _opponentFinished = true;
        game->onOpponentFinishRace();
      }
    }
  }
  GameMessenger::Broadcast(GameMessageType::checkpoint);
  if (game->NightMode()) GameMessenger::Broadcast(GameMessageType::nightcheckpoint);
}
