#include "game/core/FramesPerSecond.h"

#include "engine/core/Time.h"

using namespace engine;

namespace {

// The race controller exists only in the race scene and is not part of the
// game yet: until it is, no race runs and the sampler always counts.
bool RaceRunning() { return false; }
bool RaceInPlay() { return false; }

}  // namespace

void FramesPerSecond::Start() {
  _lista.clear();
  _inMenu = !RaceRunning();
  StartTest();
}

void FramesPerSecond::Update() {
  if (!_started) return;
  if (!_inMenu && !RaceInPlay()) return;
  _timer += Time::deltaTime();
  _frames += 1;
  if (_interval > 0.0f && _timer > _interval) {
    FinishTest();
    StartTest();
  }
}

void FramesPerSecond::OnDestroy() { FinishTest(); }

void FramesPerSecond::StartTest() {
  _started = true;
  _timer = 0.0f;
  _frames = 0;
}

void FramesPerSecond::FinishTest() {
  if (_timer > 1.0f) _lista.push_back(static_cast<float>(_frames) / _timer);
  _started = false;
  _timer = 0.0f;
  _frames = 0;
}
