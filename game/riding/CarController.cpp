#include "game/riding/CarController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/race/Game.h"

using namespace engine;

namespace {
constexpr float kThrottleGain = 5.0f;  // m/s per second at full throttle
constexpr float kBrakeLoss = 10.0f;    // m/s per second while braking or rolling out
}  // namespace

void CarController::Start() { Init(); }

void CarController::setGame(::Game* game) { _game = game; }

void CarController::Init() { _finish = false; }

void CarController::Update() {
  if (_inGame && !_isIA) inputer.SetAxis(Input::GetAxis("Vertical"), Input::GetAxis("Horizontal"));
}

void CarController::FixedUpdate() {
  if (!_inGame) return;
  const float dt = Time::fixedDeltaTime();
  const float top = static_cast<float>(_maxKPH) / 3.6f;
  if (_finish || _collided || inputer.vertical < 0.0f) {
    _speed = std::max(0.0f, _speed - kBrakeLoss * dt);
  } else if (inputer.vertical > 0.0f) {
    _speed = std::min(top, _speed + kThrottleGain * inputer.vertical * dt);
  }
  if (_collided) _speed = 0.0f;
  Transform* t = transform();
  Vector3 p = t->position();
  p.z += _speed * dt;
  t->setPosition(p);

  speedometer.KPH = _speed * 3.6f;
  if (!_measuring) {
    _measuring = true;
    _lastZ = 0.0f;
  }
  speedometer.LastDistance = p.z - _lastZ;
  speedometer.TotalDistance += speedometer.LastDistance;
  _lastZ = p.z;
}
