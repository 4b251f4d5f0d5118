/*
 * Runs a traffic car's pooled life cycle and its driving. Init resets the car, the lane, position
 * and velocity setters then place it, and setIsActive(true) switches its capsule on;
 * setIsActive(false) leads back through Init. Each Update takes one of two paths: lane driving
 * moves _velocity and x gradually towards _targetVelocityMS and _targetPosX, while rail driving
 * computes the position afresh from the race clock. A crash overrides the speed target until the
 * flag is cleared. The order of calls matters: setVelocity reads the two-way flag cached by Init
 * and the lane stored by setNumeroCarril.
 */
#include "game/world/IACarController.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "game/riding/CarDamage.h"
#include "engine/render/Renderer.h"
#include "game/core/SoundManager.h"
#include "game/riding/BikeSoundController.h"
#include "game/riding/CarController.h"
#include "game/riding/CarShadowController.h"
#include "game/world/IACarCollider.h"
#include "game/world/IACarVelocities.h"
#include "game/world/IADrunkDriver.h"
#include "game/world/TrafficRace.h"

using namespace engine;

namespace {

constexpr float kMinLaneKPH = 40.0f;
constexpr float kMaxLaneKPH = 150.0f;
constexpr float kForwardLook = 30.0f;   // metres a car driving the bike's way looks ahead
constexpr float kOncomingLook = 60.0f;  // metres an oncoming car looks ahead
constexpr float kDownRayHeight = 4.0f;
constexpr float kForwardRayHeight = 0.5f;
constexpr float kSideRayLength = 3.0f;
constexpr float kLaneChangeSeconds = 13.0f;
constexpr float kFullSteeringMS = 2.777778f;  // 10 km/h
constexpr float kHornSeconds = 15.0f;
constexpr float kCrashHornTimer = 0.5f;  // the first horn comes 14.5 s after a crash
constexpr float kOnLane = 0.01f;         // metres from the lane's x that count as there
constexpr float kWheelDegreesPerMetre = 360.0f * 0.25f;

const std::string kCarTag = "IACarCollider";
const std::string kBikeTag = "MotoCollider";

// Every hit of the car's rays lands here; one buffer serves every car (the
// rays run one after another on the main thread), so a steady frame
// allocates nothing.
std::vector<RaycastHit>& RayHits() {
  static std::vector<RaycastHit> hits = [] {
    std::vector<RaycastHit> v;
    v.reserve(16);
    return v;
  }();
  return hits;
}

// The clip of the traffic horn belongs to the bike's sounds.
std::shared_ptr<AudioClip> TrafficHornClip() {
  SoundManager* sound = SoundManager::Instance();
  BikeSoundController* bike = sound ? sound->BikeSoundController() : nullptr;
  return bike ? bike->IACarHornSound : nullptr;
}

Quaternion Backwards() { return Quaternion::Euler(0.0f, 180.0f, 0.0f); }

}  // namespace

void IACarController::Awake() {
  if (!_engineSound.get()) _engineSound = GetComponent<AudioSource>();
  _drunkDriver = GetComponent<IADrunkDriver>();
}

void IACarController::Init(GameObject* playerBike) {
  // Cars move by their transform, so a body added since the last use has to go before the car
  // drives again.
  gameObject()->RemoveComponent<Rigidbody>();
  // A car taken again from the pool comes back whole.
  if (CarDamage* damage = GetComponent<CarDamage>()) damage->Restore();
  _Twoway = TrafficRace::Mode() == eGameMode::TwoWay;
  transform()->SetPositionAndRotation(Vector3::zero(), Quaternion::identity());
  // Also ends a lane-change routine left over from the last use: its loop tests this flag when it
  // next wakes.
  _cambioCarrilAutomatico = false;
  _forward = false;
  _isActive = false;
  _colision = false;
  _playerCarCollision = false;
  _velocity = 0.0f;
  _numeroCarril = 0;
  _targetVelocityMS = 0.0f;
  _lights.InitLights();
  // With _centroCarril at 1.25 the lanes come out at -3.75, -1.25, 1.25 and 3.75.
  for (int i = 0; i < 4; ++i) _PosicionCarriles[i] = static_cast<float>(i - 2) * kLaneWidth + _centroCarril;
  SetPlayer(playerBike);
  if (CarShadowController* shadow = _shadow.get()) shadow->SetActive(true);
  _IACarCollider = GetComponentInChildren<IACarCollider>(true);
  // A car in the pool waits at the origin; its capsule stays off until the
  // spawner places it, so parked cars never sit in the physics world.
  if (IACarCollider* collider = _IACarCollider.get()) collider->DisableColliders();
  _wheelsRenderer = nullptr;
  // The first wheel's renderer stands for the whole set when WheelAlign asks whether the wheels
  // can be seen.
  if (!_wheels.empty())
    if (GameObject* wheel = _wheels.front().get()) _wheelsRenderer = wheel->GetComponentInChildren<Renderer>(true);
  _lastPos = transform()->position();
}

void IACarController::SetPlayer(GameObject* playerBike) {
  _playerCar = playerBike;
  _playerBike = playerBike ? playerBike->GetComponent<CarController>() : nullptr;
  if (_isDrunkDriver)
    if (IADrunkDriver* drunk = _drunkDriver.get()) drunk->Init(playerBike);
}

void IACarController::setIsActive(bool active) {
  _isActive = active;
  if (active) {
    if (IACarCollider* collider = _IACarCollider.get()) collider->Init();
    return;
  }
  transform()->setPosition(Vector3::zero());
  // The full reset keeps the same player bike; the driving mode and the lane displacement are left
  // as they were.
  Init(_playerCar.get());
}

void IACarController::setNumeroCarril(int lane) {
  _numeroCarril = lane;
  // The mask keeps the index inside the four-entry array, so a lane of 5 reads entry 1. The same
  // displacement is added again on a lane change, which keeps the car's offset within its lane.
  _targetPosX = _PosicionCarriles[lane & 3] + _randomLaneDisplacement;
  _initialPosition.x = _targetPosX;
}

void IACarController::setPosition(const Vector3& position) {
  if (_Twoway) {
    const bool oncoming = !_isDrunkDriver && position.x < _PosicionCarriles[2];
    transform()->setRotation(oncoming ? Backwards() : Quaternion::identity());
  }
  transform()->setPosition(position);
  _initialPosition = position;
}

// A car drives against the bike only when three things hold together: two-way mode, not a drunk
// driver, and lane 0 or 1.
void IACarController::setVelocity() { setForward(!(_Twoway && !_isDrunkDriver && _numeroCarril < 2)); }

float IACarController::PlayerTopKPH() const {
  const CarController* bike = _playerBike.get();
  return bike ? static_cast<float>(bike->MaxKPH()) : 0.0f;
}

void IACarController::setForward(bool forward) {
  _forward = forward;
  const float top = PlayerTopKPH();
  float kph = 0.0f;
  if (_multiLaneActions) {
    // A top speed of 150 gives 90 plus or minus 25, so 65 to 115 km/h. At 300 the draw spans 130
    // to 230 and is cut at 150. Without a player bike the top is 0 and the car gets the minimum of
    // 40.
    kph = 0.6f * top + Random::Range(-top / 6.0f, top / 6.0f);
    kph = kph < kMinLaneKPH ? kMinLaneKPH : Mathf::Min(kph, kMaxLaneKPH);
  } else if (const IACarVelocities* table = IACarVelocities::Instance()) {
    // Rail cars make no random draw here, and the bronze entry is used whatever the player rides.
    kph = static_cast<float>(table->GetLaneVelocitiesKPH(_numeroCarril, eBikeCategory::bronze));
  } else {
    Debug::LogError("IACarController: no IACarVelocities in the scene; the rail car stands still");
  }
  _targetVelocityMS = kph * KPHtoMS;
  if (debug) {
    Debug::Log("targetVelocityKPH " + std::to_string(kph) + " _numeroCarril" + std::to_string(_numeroCarril) +
               " playerSpeed * 0.6f " + std::to_string(0.6f * top));
    Debug::Log("_targetVelocity " + std::to_string(_targetVelocityMS));
    Debug::Log("KPHtoMS " + std::to_string(KPHtoMS));
  }
  if (_Twoway && !_isDrunkDriver) {
    if (forward) {
      transform()->setRotation(Quaternion::identity());
    } else {
      // The negative sign sends the car towards smaller z: 80 km/h becomes about -11.1 m/s. Blocks
      // and MultiLaneMove take the direction from _forward, so flag, sign and rotation have to
      // change together.
      _targetVelocityMS = kph * -KPHtoMS * 0.5f;
      transform()->setRotation(Backwards());
    }
  }
}

void IACarController::setCambioCarrilAutomatico() {
  if (!_CambiaCarril || _isDrunkDriver || !_multiLaneActions) return;
  // Two routines on one car would draw, and possibly change lane, twice per interval.
  if (_laneChange) StopCoroutine(_laneChange);
  _cambioCarrilAutomatico = true;
  _laneChange = StartCoroutine(iCambioCarril());
}

Routine IACarController::iCambioCarril() {
  while (_cambioCarrilAutomatico) {
    // The draw is 0 or 1, so about every second wake-up tries a change. The first draw comes
    // before the first wait.
    if (Random::Range(0, 2) == 1) calcularNuevoCarril();
    co_await WaitForSeconds(kLaneChangeSeconds);
  }
}

void IACarController::calcularNuevoCarril() {
  int lane = _numeroCarril;
  // Odd lanes step down and even lanes step up (0 to 1, 1 to 0, 2 to 3, 3 to 2), so a change never
  // crosses the middle of the road. When the check reports something, the lane stays the same.
  if (lane == 1 || lane == 3) {
    if (!detectFrontLeftCars()) lane -= 1;
  } else if (!detectFrontRightCars()) {
    lane += 1;
  }
  _numeroCarril = lane;
  _targetPosX = _PosicionCarriles[lane & 3] + _randomLaneDisplacement;
}

void IACarController::setCollision() {
  // A second hit on a crashed car is ignored, so it can't restart the horn timer.
  if (!_multiLaneActions || _colision) return;
  _colision = true;
  _lights.setBlinkTurn(false);
  _hornTimer = kCrashHornTimer;
  _lights.setTimer(0.0f);
  _lights.setEmergencyEnabled(true);
  if (CarShadowController* shadow = _shadow.get()) shadow->SetActive(false);
}

void IACarController::setPlayerCarCollision() {
  if (_multiLaneActions) _playerCarCollision = true;
}

Vector3 IACarController::CalculatePosition() const {
  // Nothing accumulates between frames, so the result doesn't depend on the frame rate: a start z
  // of 100 at 10 m/s is 220 when the clock reads 12.
  return _initialPosition + Vector3{0.0f, 0.0f, _targetVelocityMS * TrafficRace::Timer()};
}

void IACarController::Update() {
  if (_multiLaneActions) {
    UpdateEngineSound();
    if (!_isActive) return;
    MultiLaneActions();
  } else {
    transform()->setPosition(CalculatePosition());
  }
  WheelAlign();
}

void IACarController::MultiLaneActions() {
  const float dt = Time::deltaTime();
  const float x = transform()->position().x;
  if (_colision) {
    // A car going the bike's way slows gradually, while an oncoming one stops almost at once: at
    // dt = 0.01 its factor is already 1, which leaves no speed after that frame.
    _velocity = Mathf::Lerp(_velocity, 0.0f, _forward ? dt : dt * 100.0f);
    _lights.setBrakeEnabled(true);
    _lights.setEmergencyEnabled(true);
    Horn();
  } else {
    const float d = std::fabs(x - _targetPosX);
    if (d > kOnLane) {
      _lights.setTurnEnabled(true);
      // The last metre and a quarter of a lane change: the new lane's speed
      // (and, two-way, its way) is drawn again each frame.
      if (d < _centroCarril) setVelocity();
    }
    if (detectForwardCars()) {
      _velocity = Mathf::Lerp(_velocity, 0.0f, dt);
      _lights.setBrakeEnabled(true);
    } else {
      // Closes a share dt of the remaining gap each frame: from 0 towards 20 with dt = 0.1 the
      // speed goes to 2, then 3.8, so a new target never causes a jump.
      _velocity += (_targetVelocityMS - _velocity) * dt;
    }
  }
  // True when the target lies at smaller x, whichever way the car faces.
  _lights.UpdateLights(x > _targetPosX);
  MultiLaneMove(dt);
}

void IACarController::MultiLaneMove(float dt) {
  Transform* t = transform();
  Vector3 p = t->position();
  Quaternion heading = _forward ? Quaternion::identity() : Backwards();
  // More than a metre off its lane, the car points at a spot 4 m ahead on the lane's x, so 2.5 m
  // off gives a heading of about 32 degrees. Closer in, it straightens up along the road.
  if (std::fabs(p.x - _targetPosX) > 1.0f) {
    const Vector3 aim{_targetPosX, p.y, p.z + (_forward ? 4.0f : -4.0f)};
    heading = Quaternion::LookRotation(aim - p);
  }
  // Steering scales with speed, so a standing car neither turns nor slides sideways. At 5 km/h s
  // is 0.5, and from 10 km/h on it is 1.
  const float s = Mathf::Min(std::fabs(_velocity) / kFullSteeringMS, 1.0f);
  const Quaternion rotation = Quaternion::Slerp(t->rotation(), heading, s * dt);
  p.x += s * (_targetPosX - p.x) * dt;
  p.z += _velocity * dt;
  t->SetPositionAndRotation(p, rotation);
}

float IACarController::Length() const {
  const IACarCollider* collider = _IACarCollider.get();
  // A length of 0 makes the rays start from the car's own position.
  return collider ? collider->GetSize().z : 0.0f;
}

bool IACarController::Blocks(const RaycastHit& hit) const {
  const GameObject* other = hit.gameObject();
  if (!other) return false;
  // The forward rays start within the car's own length, so without this test its own capsule could
  // make it brake for itself.
  if (const IACarCollider* own = _IACarCollider.get(); own && other == own->gameObject()) return false;
  const std::string& tag = other->tag();
  if (tag == kBikeTag) return true;
  if (tag != kCarTag) return false;
  const float otherZ = hit.collider->transform()->position().z;
  const float z = transform()->position().z;
  // Another car blocks only if its z is further along this car's way; one level with it or behind
  // doesn't count. A bike, tested above, blocks wherever the ray meets it.
  return _forward ? otherZ > z : otherZ < z;
}

bool IACarController::AnyBlocking(const Vector3& origin, const Vector3& direction, float length) {
  std::vector<RaycastHit>& hits = RayHits();
  // The buffer is shared, so its hits have to be read before another ray is cast. The loop below
  // relies on it holding just this ray's results.
  Physics::RaycastNonAlloc(origin, direction, hits, length, m_mask);
  for (const RaycastHit& hit : hits)
    if (Blocks(hit)) return true;
  return false;
}

bool IACarController::detectForwardCars() {
  const Vector3 p = transform()->position();
  // Half a length back from the car's position, against its way: a 4 m car going forward at z =
  // 100 casts from 98, and its 30 m look ends at 128.
  const float z0 = p.z + Length() * (_forward ? -0.5f : 0.5f);
  if (AnyBlocking({p.x, kDownRayHeight, z0}, Vector3::down(), kDownRayHeight)) return true;
  return AnyBlocking({p.x, kForwardRayHeight, z0}, _forward ? Vector3::forward() : Vector3::back(),
                     _forward ? kForwardLook : kOncomingLook);
}

bool IACarController::detectFrontSideCars(float side) {
  const Transform* t = transform();
  const Vector3 p = t->position();
  // Starts just past the nose: for a 4 m car, 2.4 m from its position, 0.4 m beyond the front. The
  // ray then runs diagonally, halfway between ahead and sideways.
  const Vector3 origin{p.x, p.y, p.z + 0.6f * Length() * (_forward ? 1.0f : -1.0f)};
  return AnyBlocking(origin, t->forward() + t->right() * side, kSideRayLength);
}

bool IACarController::detectFrontRightCars() { return detectFrontSideCars(1.0f); }
bool IACarController::detectFrontLeftCars() { return detectFrontSideCars(-1.0f); }

void IACarController::Horn() {
  _hornTimer += Time::deltaTime();
  if (_hornTimer <= kHornSeconds) return;
  AudioSource* source = _engineSound.get();
  if (source && source->enabled())
    if (std::shared_ptr<AudioClip> clip = TrafficHornClip()) source->PlayOneShot(clip);
  // Restarts even if no clip or enabled source was found, so the next attempt is again a full
  // interval away.
  _hornTimer = 0.0f;
}

void IACarController::UpdateEngineSound() {
  AudioSource* source = _engineSound.get();
  const GameObject* player = _playerCar.get();
  // This method only ever switches the sound on; once the source is enabled it returns here. The
  // distance below is measured along z alone.
  if (!source || source->enabled() || !_isActive || !player) return;
  if (std::fabs(transform()->position().z - player->transform()->position().z) < source->maxDistance())
    source->setEnabled(true);
}

void IACarController::WheelAlign() {
  const Renderer* wheel = _wheelsRenderer.get();
  // _lastPos is not updated while the wheel is out of view, so the first visible frame turns the
  // wheels by the whole distance covered meanwhile.
  if (!wheel || !wheel->isVisible()) return;
  const Vector3 p = transform()->position();
  // 90 degrees per metre, a full turn every 4 m: a step of 0.5 m turns the wheels by 45 degrees.
  const float angle = (p - _lastPos).magnitude() * kWheelDegreesPerMetre;
  for (const Ref<GameObject>& ref : _wheels)
    if (GameObject* w = ref.get()) w->transform()->Rotate(Vector3::left(), angle, Space::Self);
  _lastPos = p;
}
