/*
 * Start caches the bike's parts and the first two samples; Update then picks the pair of samples
 * around the race clock and setState places the bike between them. The pair found last stays in
 * _state0 and _state1, so a clock outside the record holds the bike at one end of that pair.
 * SetInitialDisplacement reads the first sample, so the ghost must be set before it.
 */
#include "game/race/GhostBikeController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "game/race/Game.h"
#include "game/riding/CarAccesories.h"
#include "game/riding/CarController.h"

using namespace engine;

namespace {

constexpr float kMinAlpha = 0.2f;
constexpr float kAheadDivisor = 20.0f;
constexpr float kBehindDivisor = 10.0f;

Vector3 Lerp(const Vector3& a, const Vector3& b, float f) { return a + (b - a) * f; }

}  // namespace

void GhostBikeController::Start() {
  _rigidbody = GetComponent<Rigidbody>();
  const std::vector<sGhostState>& states = _ghost.States();
  if (states.size() < 2) {
    Debug::LogError("GhostBikeController: a ghost of fewer than two samples cannot be played");
    setEnabled(false);
    return;
  }
  // Gives Update a valid pair for the frames before the clock reaches the first sample.
  _state0 = states[0];
  _state1 = states[1];
  Game* game = Game::Instance();
  if (game && game->GameModeConfig().StoryMode) {
    _updateAlpha = false;
  } else {
    if (CarController* controller = GetComponent<CarController>())
      if (Collider* collider = controller->Collider()) collider->setEnabled(false);
    _updateAlpha = true;
  }
  _playerBike = game ? game->getPlayerBike() : nullptr;
  _paints = GetComponent<CarAccesories>();
}

void GhostBikeController::Update() {
  Game* game = Game::Instance();
  const float t = game ? game->Timer() : 0.0f;
  const std::vector<sGhostState>& states = _ghost.States();
  // The whole rest of the record is scanned: the last pair around t wins.
  for (size_t i = static_cast<size_t>(std::max(_lastIndex, 0)); i + 1 < states.size(); ++i) {
    if (states[i].time <= t && t < states[i + 1].time) {
      _lastIndex = static_cast<int>(i);
      _state0 = states[i];
      _state1 = states[i + 1];
    }
  }
  // Comes before the player check, so the ghost keeps moving while there is no player bike.
  setState(_state0, _state1, t);

  GameObject* player = _playerBike.get();
  if (!player) {
    // Looked up again for the next frame, since the player bike may not exist yet when Start runs.
    _playerBike = game ? game->getPlayerBike() : nullptr;
    _transparency = 1.0f;
    return;
  }
  if (!_updateAlpha) return;
  const float ghostZ = transform()->position().z;
  const float playerZ = player->transform()->position().z;
  // A ghost 5 m ahead gets 5 / 20 + 0.2 = 0.45, one 5 m behind 0.7; it is opaque from 16 m ahead
  // or 8 m behind.
  const float divisor = playerZ < ghostZ ? kAheadDivisor : kBehindDivisor;
  const float alpha = std::clamp(std::fabs(ghostZ - playerZ) / divisor + kMinAlpha, kMinAlpha, 1.0f);
  _transparency = alpha;
  if (CarAccesories* paints = _paints.get()) paints->SetAlpha(alpha);
}

void GhostBikeController::setState(const sGhostState& s0, const sGhostState& s1, float t) {
  const float span = s1.time - s0.time;
  // Samples at 10.0 and 10.5 s with the clock at 10.2 give f = 0.4.
  const float f = span > 0.0f ? Mathf::Clamp01((t - s0.time) / span) : 0.0f;
  transform()->setPosition(Lerp(s0.position, s1.position, f) + CalculateDisplacement());
  transform()->setEulerAngles(Lerp(s0.rotation, s1.rotation, f));
  if (Rigidbody* body = _rigidbody.get()) body->setVelocity(Lerp(s0.velocity, s1.velocity, f));
}

void GhostBikeController::SetInitialDisplacement(float time) {
  const std::vector<sGhostState>& states = _ghost.States();
  const Vector3 start = states.empty() ? Vector3::zero() : states[0].position;
  _displacement = transform()->position() - start;
  _displacementTimer = time;
  _displacementMaxTimer = time;
}

// Each call takes one frame off the timer, so it must run once per frame; setState already calls
// it.
Vector3 GhostBikeController::CalculateDisplacement() {
  _displacementTimer -= Time::deltaTime();
  if (!(_displacementTimer > 0.0f) || !(_displacementMaxTimer > 0.0f)) return Vector3::zero();
  // With 0.5 s left of 2 s, k is 0.75 and a quarter of the offset remains.
  const float k = Mathf::Clamp01(1.0f - _displacementTimer / _displacementMaxTimer);
  return _displacement * (1.0f - k);
}
