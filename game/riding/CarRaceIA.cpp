#include "game/riding/CarRaceIA.h"

#include <array>
#include <cmath>
#include <span>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/Common.h"
#include "game/race/Game.h"
#include "game/riding/CarController.h"

using namespace engine;

namespace {

constexpr float kProbeRadius = 0.3f;
constexpr float kProbeHeight = 0.5f;
constexpr float kKphToMs = 0.2777778f;
constexpr float kLookAheadSteps = 20.0f;  // the look-ahead covers this many physics steps
constexpr float kMaxLookAhead = 50.0f;
constexpr float kBrakeDistance = 5.0f;
constexpr int kLaneCandidates = 20;
constexpr float kOffRoad = 10.0f;  // a lateral position no candidate beats
constexpr float kMinLaneProbe = 1.0f;
constexpr float kMinTopSpeed = 1.0f;  // km/h: the rubber band never asks for less

}  // namespace

Inputer* CarRaceIA::input() const {
  CarController* bike = _carController.get();
  return bike ? &bike->getInputer() : nullptr;
}

void CarRaceIA::Start() {
  _carController = GetComponent<CarController>();
  _game = Game::Instance();
  _Reaction = 0.05f;
  if (CarController* bike = _carController.get()) {
    _collider = bike->Collider();
    _originalMaxKPH = bike->MaxKPH();
    _velocity = static_cast<float>(_originalMaxKPH);
  }
  StartCoroutine(iRubberBanding());
}

void CarRaceIA::FixedUpdate() {
  CarController* bike = _carController.get();
  if (bike && bike->InGame() && (bike->IsIA() || _autopilot)) updateInputIACarRace(Time::fixedDeltaTime());
}

void CarRaceIA::updateInputIACarRace(float dt) {
  CarController* bike = _carController.get();
  if (!bike) return;
  Inputer& in = bike->getInputer();
  _obstacleDistance = 0.0f;
  const float lookAhead = Mathf::Clamp(bike->Speedometer().KPH * kKphToMs * dt * kLookAheadSteps, 0.0f, kMaxLookAhead);
  const Vector3 own = transform()->position();
  Vector3 point;
  GameObject* obstacle = RaycastCar({own.x, kProbeHeight, own.z}, Vector3::forward(), lookAhead, point);
  if (obstacle) {
    _obstacleDistance = point.z - own.z;
    const int lane = detectFreeLane(_obstacleDistance);
    in.horizontal = lane == kLaneLeft ? -1.0f : lane == kLaneRight ? 1.0f : 0.0f;
    in.vertical = _obstacleDistance < kBrakeDistance ? -1.0f : 0.0f;
  } else {
    in.vertical = 1.0f;
    in.horizontal = 0.0f;
  }
}

GameObject* CarRaceIA::RaycastCar(const Vector3& pos, const Vector3& dir, float dist, Vector3& point) {
  point = Vector3::zero();
  if (dist <= 0.0f) return nullptr;
  const int count = Physics::SphereCastNonAlloc(pos, kProbeRadius, dir, std::span<RaycastHit>(_hits), dist);
  const Transform* self = transform();
  // Hits come nearest first; this bike's own colliders are skipped, since a
  // sweep that starts inside one would otherwise stop at it and hide every
  // car ahead.
  for (int i = 0; i < count; ++i) {
    GameObject* object = _hits[static_cast<size_t>(i)].gameObject();
    if (!object || object->transform()->IsChildOf(self)) continue;
    if (!object->CompareTag(Common::tagIACarCollider) && !object->CompareTag(Common::tagMotoCollider)) continue;
    point = _hits[static_cast<size_t>(i)].point;
    return object;
  }
  return nullptr;
}

int CarRaceIA::detectFreeLane(float dist) {
  const Vector3 own = transform()->position();
  Vector3 point;
  // Whether the sideways way to each candidate is blocked (-1 not probed
  // yet): it does not depend on the distance ahead, so each halving reuses
  // it. Probing it before the way ahead, and skipping candidates that
  // cannot beat the best one, changes no answer: the probes only read.
  std::array<signed char, kLaneCandidates> sideBlocked;
  sideBlocked.fill(-1);
  for (;;) {
    float best = kOffRoad;
    int result = kNoLane;
    for (int i = 0; i < kLaneCandidates; ++i) {
      const float c = static_cast<float>(i) * 0.5f - 5.0f;
      const float side = c - own.x;
      if (result != kNoLane && !(std::fabs(side) < std::fabs(best - own.x))) continue;
      signed char& blocked = sideBlocked[static_cast<size_t>(i)];
      if (blocked < 0) {
        const Vector3 towards = side >= 0.0f ? Vector3::right() : Vector3::left();
        blocked = RaycastCar({own.x, own.y + 1.0f, own.z}, towards, std::fabs(side), point) ? 1 : 0;
      }
      if (blocked) continue;
      if (RaycastCar({c, kProbeHeight, own.z}, Vector3::forward(), dist, point)) continue;
      if (std::fabs(side) < std::fabs(best - own.x)) best = c;
      result = own.x > best ? kLaneLeft : kLaneRight;
    }
    if (result != kNoLane || dist <= kMinLaneProbe) return result;
    dist *= 0.5f;
  }
}

GameObject* CarRaceIA::detectForwardCar(const Vector3& pos, float dist, const Vector3& dir) {
  Vector3 point;
  return RaycastCar({pos.x, kProbeHeight, pos.z}, dir, dist, point);
}

void CarRaceIA::RubberBand() {
  CarController* bike = _carController.get();
  GameObject* player = _playerCar.get();
  // Without a player (the autopilot drives the player's own bike) there is
  // nothing to band against: the top speed stays.
  if (!bike || !player || player == gameObject()) return;
  const float d = transform()->position().z - player->transform()->position().z;
  const float band = static_cast<float>(_distanciaCambioEstado);
  const float range = static_cast<float>(_rangoVelocidadKPH);
  float v = 0.0f;
  if (d > band) {
    _state = 0;
    v = Mathf::Min(d * _ratioDistanciaVelocidad, range);
  } else if (d < -band) {
    _state = 1;
    v = Mathf::Max(d * _ratioDistanciaVelocidad, -range);
  } else {
    return;
  }
  // A slow bike with a wide band could be asked for a top speed of 0 or
  // less, which would leave the engine's ratios unchanged; hold it at 1.
  _velocity = Mathf::Max(static_cast<float>(_originalMaxKPH) - v, kMinTopSpeed);
  bike->Engine().SetMaxKPH(_velocity);
}

Routine CarRaceIA::iRubberBanding() {
  for (;;) {
    RubberBand();
    co_await WaitForSeconds(_RubberBandingUpdateTime);
  }
}
