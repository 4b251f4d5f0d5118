#pragma once
// The lines across the road: the start line, the checkpoint line of the
// endless modes and the finish line of races. It counts the player's
// crossings of the active line and announces each as `checkpoint` (then
// `nightcheckpoint` at night); in Race mode it also tells the race
// controller whether an opponent was past the line when the player crossed.
//
// STAND-IN until the road is made: the lines are positions only (no line
// objects), the start line at z 55 and the active line at 55 + distance; an
// endless checkpoint line moves on by the growing gap.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/riding/CarController.h"

class Game;

class Checkpoint : public engine::MonoBehaviour {
 public:
  void Init(int distance, CarController* player, const std::vector<engine::Ref<CarController>>* opponents);

  // z of the active line.
  float Position() const { return _linePosition; }
  float Distance() const { return _distance; }
  void setDistance(float distance) { _distance = distance; }
  int NCheckpoint() const { return _nCheckpoint; }
  void setNCheckpoint(int n) { _nCheckpoint = n; }
  float LastPos() const { return _lastPos; }
  void setPlayerBike(CarController* bike) { _playerBike = bike; }

  void Update() override;

 private:
  float _distance = 0.0f;
  float _distanceIncrementMultiplicator = 1.5f;
  engine::Ref<CarController> _playerBike;
  std::vector<engine::Ref<CarController>> _opponentsBikes;
  int _nCheckpoint = 0;
  engine::Ref<Game> _game;
  bool _raceMode = false;
  bool _opponentFinished = false;
  float _lastPos = 0.0f;
  float _linePosition = 0.0f;
  bool initialized = false;
};
