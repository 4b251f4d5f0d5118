#pragma once
// Records the player's run into a GhostBike: added to the player's bike by
// the ghost manager's InitRecord, it samples the bike every 0.25 s of frame
// time (the overshoot dropped, so a long frame gives one sample) and, once
// told the race is over, goes on for 1 s more and then delivers the record
// with its finish time, only when the race was won.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "game/race/GhostBike.h"

class CarController;

class GhostBikeRecorder : public engine::MonoBehaviour {
 public:
  static constexpr float kSampleInterval = 0.25f;  // seconds of scaled frame time
  static constexpr float kAfterFinish = 1.0f;      // seconds sampled past the line

  bool _debug = false;

  // Starts a new record of `playerbike` and takes the first sample at once.
  void SetRecord(engine::GameObject* playerbike, int trafficseed);
  // Ends the recording: 1 s later `callback` gets the record, when the race
  // controller still exists and the race was won. A recorder that never
  // started keeps the callback and never calls it.
  void FinishRecord(std::function<void(const GhostBike&)> callback);

  bool Active() const { return _active; }
  const GhostBike& Ghost() const { return _ghost; }

  void Update() override;

 private:
  void RecordState(float frameTime);
  void TakeSample();
  engine::Routine iFinish();

  bool _active = false;
  float _timer = 0.0f;
  engine::Ref<engine::GameObject> _playerbike;
  engine::Ref<CarController> _playerbikeController;
  engine::Ref<engine::Rigidbody> _rigidbody;
  GhostBike _ghost;
  std::function<void(const GhostBike&)> _callback;
  engine::RoutineHandle _finishRoutine;
};
