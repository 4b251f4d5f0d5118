/*
 * Watches the player's position each frame and announces when it passes the current line. In race
 * mode that line is the finish and counts once; in other modes it is a checkpoint that moves ahead
 * after each crossing. Init has to run first, as it selects the line and stores the bikes that
 * checkBikes reads.
 */
#include "game/world/Checkpoint.h"

#include "engine/core/Transform.h"
#include "game/core/GameMessenger.h"
#include "game/race/Game.h"
#include "game/race/RaceTrace.h"
#include "game/riding/CarController.h"

using namespace engine;

void Checkpoint::Init(int distance, CarController* player, const std::vector<Ref<CarController>>* opponents) {
  _distance = static_cast<float>(distance);
  _playerBike = player;
  // The list is copied, so the caller's vector may change or go away later; null means no
  // opponents.
  _opponentsBikes = opponents ? *opponents : std::vector<Ref<CarController>>{};
  _game = Game::Instance();
  _lastPos = 0.0f;
  _opponentFinished = false;
  _finishCounted = false;
  _nCheckpoint = 0;
  // Without a game this is false, and checkBikes then returns early.
  _raceMode = _game && _game->GameModeConfig().Game == eGameMode::Race;

  const Vector3 forward = transform()->forward();
  if (GameObject* start = _firstLine.get()) start->transform()->setPosition(forward * kStartLine);
  _Line = _raceMode ? _FinishLine : _CheckpointLine;
  if (GameObject* line = _Line.get()) {
    // Positions count from the world origin along this object's forward direction, not from the
    // object's own place.
    line->transform()->setPosition(forward * (kStartLine + _distance));
    line->SetActive(true);
  }

  if (_game) _distanceIncrementMultiplicator = _game->CheckpointDistanceIncrementMultiplicator();
  initialized = true;
}

float Checkpoint::Position() const {
  const GameObject* line = _Line.get();
  // Until Init has chosen a line, the object's own position is reported.
  return (line ? line->transform() : transform())->position().z;
}

void Checkpoint::Update() {
  if (initialized) checkBikes();
}

void Checkpoint::checkBikes() {
  Game* game = _game.get();
  CarController* player = _playerBike.get();
  GameObject* line = _Line.get();
  if (!game || !player || !line) return;
  if (!game->IngameActive() || game->getFinishRace() || game->getGameFinished()) return;
  // The race controller takes the finish from the `checkpoint` event; where
  // it does not (its clock still 0), the crossing must not be announced
  // again every frame.
  if (_raceMode && _finishCounted) return;
  // Kept from before the move below, so that _lastPos and the trace show the line that was
  // crossed.
  const float lineZ = line->transform()->position().z;
  if (!(player->transform()->position().z > lineZ)) return;

  _nCheckpoint += 1;
  if (!_raceMode) {
    // The distance grows before the line moves: with 1000 and a factor of 1.5 the next line lies
    // 1500 further on, the one after it 2250.
    _distance *= _distanceIncrementMultiplicator;
    _lastPos = lineZ;
    line->transform()->setPosition(line->transform()->position() + transform()->forward() * _distance);
  } else {
    _finishCounted = true;
    for (const Ref<CarController>& ref : _opponentsBikes) {
      // One opponent beyond the line is enough, so the game is told at most once however many are
      // ahead.
      if (_opponentFinished) break;
      CarController* opponent = ref.get();
      if (opponent && opponent->transform()->position().z > lineZ) {
        _opponentFinished = true;
        game->onOpponentFinishRace();
      }
    }
  }
  if (RaceTrace::Enabled())
    RaceTrace::Write("checkpoint n=" + std::to_string(_nCheckpoint) + " z=" + RaceTrace::Number(lineZ) +
                     " t=" + RaceTrace::Number(game->Timer()));
  // Sent after the line has moved and an opponent's finish has been reported, so listeners find
  // both already up to date.
  GameMessenger::Broadcast(GameMessageType::checkpoint);
  if (game->NightMode()) GameMessenger::Broadcast(GameMessageType::nightcheckpoint);
}
