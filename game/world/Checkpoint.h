#pragma once
// The lines across the road: the start line, the checkpoint line of the
// endless modes and the finish line of races (three authored objects). It
// counts the player's crossings of the active line and announces each as
// `checkpoint` (then `nightcheckpoint` at night). In the endless modes the
// line then moves on by a gap that grows by the race controller's factor at
// every crossing; in Race mode the finish line stays put, its crossing
// counts once per race, and the race controller is told (once) whether an
// opponent was already past the line when the player crossed.
//
// Nothing is counted before Init, while the race is not running
// (`IngameActive` off), after the player has finished or once the run is
// over. A bike exactly on the line has not crossed it.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/riding/CarController.h"

class Game;

class Checkpoint : public engine::MonoBehaviour {
 public:
  static constexpr float kStartLine = 55.0f;  // metres along the component's forward

  // ---- authored ----
  engine::Ref<engine::GameObject> _firstLine;
  engine::Ref<engine::GameObject> _CheckpointLine;  // outside Race mode
  engine::Ref<engine::GameObject> _FinishLine;      // in Race mode

  // Race set-up: the first gap (or the race's length), the player's bike and,
  // in Race mode, the opponents (none otherwise). Places the start line at
  // 55 and the active line at 55 + distance and shows the active one.
  void Init(int distance, CarController* player, const std::vector<engine::Ref<CarController>>* opponents);

  // z of the active line; the component's own z without one.
  float Position() const;
  float Distance() const { return _distance; }
  void setDistance(float distance) { _distance = distance; }
  int NCheckpoint() const { return _nCheckpoint; }
  void setNCheckpoint(int n) { _nCheckpoint = n; }
  // z of the line passed last; 0 before the first crossing and in Race mode.
  float LastPos() const { return _lastPos; }
  // After a revive.
  void setPlayerBike(CarController* bike) { _playerBike = bike; }
  // An opponent was past the finish line when the player crossed it.
  bool OpponentFinished() const { return _opponentFinished; }

  void Update() override;

 private:
  void checkBikes();

  engine::Ref<engine::GameObject> _Line;  // the active line
  float _distance = 0.0f;
  float _distanceIncrementMultiplicator = 1.5f;
  engine::Ref<CarController> _playerBike;
  std::vector<engine::Ref<CarController>> _opponentsBikes;
  int _nCheckpoint = 0;
  engine::Ref<Game> _game;
  bool _raceMode = false;
  bool _opponentFinished = false;
  bool _finishCounted = false;  // Race mode: the finish crossing was counted
  float _lastPos = 0.0f;
  bool initialized = false;
};
