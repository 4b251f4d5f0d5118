/*
 * Each physics step works on _velocidad, a copy of the body's velocity: steering sets its x,
 * brakes and nitro change its z, the limits correct it, and it is written back before the crash
 * check. Speed and RPM are refreshed first because the later stages read them. Posing follows from
 * the stored angles and also runs while the race is not active. Awake must have prepared the
 * engine figures and wheel circumference before the first step, and Init readies the bike for each
 * ride.
 */
#include "game/riding/CarController.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/core/Configuration.h"
#include "game/core/GameMessenger.h"
#include "game/race/Game.h"
#include "game/riding/BikeNitro.h"
#include "game/riding/BikeSoundController.h"
#include "game/riding/OvertakeCollider.h"

using namespace engine;

namespace {

constexpr float kKphPerMs = 3.6f;
constexpr float kFloorKph = 20.0f;
// The same floor as kFloorKph, 20 / 3.6, for writing into a velocity in m/s; change both together.
constexpr float kFloorMs = 5.555556f;  // 20 km/h
constexpr float kRoadHalfWidth = 5.0f;
// Lies 0.25 inside the road half width, so steering outward stops before the hard clamp in
// limitMovements is needed.
constexpr float kSteerStopX = 4.75f;  // steering further out is ignored
constexpr float kTwoPi = 6.2832f;
constexpr float kThirdPersonLean = 20.0f;  // degrees
constexpr float kNitroGain = 10.0f;        // m/s per second per unit of push

// Each component brought into (-180, 180].
Vector3 Signed(Vector3 e) {
  // One subtraction is enough for angles from 0 to 360: 350 becomes -10, while 180 stays.
  if (e.x > 180.0f) e.x -= 360.0f;
  if (e.y > 180.0f) e.y -= 360.0f;
  if (e.z > 180.0f) e.z -= 360.0f;
  return e;
}

// A lean that heads for `h` x max while steering and not yet past max, and
// back to upright otherwise.
float LeanTarget(float h, float current, float max) {
  // With max 20, h 0.5 heads for 10. A lean that has reached 20 heads for 0 even while the
  // steering is held, which keeps it from growing past the limit.
  return (h != 0.0f && std::fabs(current) < max) ? h * max : 0.0f;
}

}  // namespace

void Speedometer::SetSpeed(const Vector3& position, float kph) {
  // The stored x and y are zero, so the result is the plain distance along z: from 10 to 12.5
  // gives 2.5. It has no sign, so rolling back adds to the total too.
  const float dz = lastPos.z - position.z;
  LastDistance = std::sqrt(lastPos.x * lastPos.x + lastPos.y * lastPos.y + dz * dz);
  lastPos = Vector3(0.0f, 0.0f, position.z);
  KPH = kph;
  TotalDistance += LastDistance;
}

// ------------------------------------------------------------ lifecycle ----

void CarController::Awake() {
  _rigidbody = GetComponent<engine::Rigidbody>();
  if (engine::Rigidbody* body = _rigidbody.get()) body->setCenterOfMass({0.0f, 0.5f, 0.0f});
  inputer = Inputer{};
  speedometer = ::Speedometer{};
  _listenerAdded = false;  // a copy of a live bike subscribes for itself
  // Without a rear collider the circumference keeps its default of 1, which still gives the wheel
  // spin a divisor.
  if (const WheelCollider* rear = wheelR.collider.get()) {
    _longitudRueda = rear->radius() * kTwoPi;
    engine.WheelRatio(_longitudRueda);
  }
  // An empty answer means the figures are accepted. This comes before SetMaxKPH so that the engine
  // gets a top speed above zero, which Turn also divides by.
  if (const std::string why = engine.CheckFigures(_maxKPH); !why.empty()) {
    Debug::LogError("CarController: the figures of " + gameObject()->name() + " are refused (" + why +
                    "); it rides on safe figures");
    engine.UseSafeFigures();
    if (_maxKPH <= 0) _maxKPH = 100;
  }
  engine.SetMaxKPH(static_cast<float>(_maxKPH));
  _nitro = GetComponent<BikeNitro>();
  // The nitro keeps a pointer into this object, so it reads the same input record that the
  // controls write.
  if (BikeNitro* nitro = _nitro.get()) nitro->setInputer(&inputer);
  _Model = _modelLD.get();
}

void CarController::Start() { Init(); }

void CarController::setGame(::Game* game) { _game = game; }

void CarController::setCollider(engine::Collider* collider) { _collider = collider; }

void CarController::setSoundController(BikeSoundController* sound) { _SoundController = sound; }

void CarController::Init() {
  _finish = false;
  CollisionVelocityKPH = 0.0f;
  bool detail = false;
  if (_isIA) {
    if (auto* overtake = GetComponentInChildren<OvertakeCollider>(true)) overtake->setIsIA(true);
  } else {
    detail = _inGame && Configuration::Instance().getCamara() == eCamara::CamaraFirstPerson;
  }
  ChangeModel(detail);
  // Init runs again on each revive, and the flag keeps the one subscription in place. The listener
  // captures this, so OnDestroy has to drop it.
  if (!_listenerAdded) {
    _cameraListener = GameMessenger::AddListener(GameMessageType::changecamera, [this](int camera) {
      OnChangeCamera(camera);
    });
    _listenerAdded = true;
  }
  // A revived bike starts its movement from here, not from where it rode before.
  if (engine::Rigidbody* body = _rigidbody.get()) previousPosition = body->position();
  if (!_isIA && _inGame)
    if (BikeSoundController* sound = _SoundController.get()) sound->Init(this);
}

void CarController::ChangeModel(bool high) {
  // Computer bikes keep the low-detail body whatever is asked for.
  _firstPersonCamera = high && !_isIA;
  GameObject* hd = _modelHD.get();
  GameObject* ld = _modelLD.get();
  if (hd) hd->SetActive(_firstPersonCamera);
  if (ld) ld->SetActive(!_firstPersonCamera);
  _Model = _firstPersonCamera ? hd : ld;
}

void CarController::OnChangeCamera(int camera) {
  if (!_isIA) ChangeModel(camera == static_cast<int>(eCamara::CamaraFirstPerson));
}

void CarController::RestartNitro() {
  if (BikeNitro* nitro = _nitro.get()) nitro->InitNitro();
}

float CarController::getWheelRadius() const {
  const WheelCollider* rear = wheelR.collider.get();
  return rear ? rear->radius() : 0.0f;
}

bool CarController::IngameActive() const {
  const ::Game* game = _game.get();
  return game && game->IngameActive();
}

// ----------------------------------------------------------------- step ----

void CarController::FixedUpdate() {
  const float dt = Time::fixedDeltaTime();
  engine::Rigidbody* body = _rigidbody.get();
  // A bike in a race that is not active falls through both branches: its velocity is left alone
  // and just the posing below runs. Outside a race the bike is held at a standstill with the brake
  // on.
  if (_inGame && body && IngameActive()) {
    _velocidad = body->velocity();
    // Repeated each step, since the controls may have written new input in between.
    if (_finish) inputer.SetAxis(-1.0f, 0.0f);  // brakes and rolls straight
    const Vector3 position = transform()->position();
    speedometer.SetSpeed(position, _velocidad.z * kKphPerMs);
    engine.RPM = engine.CalcEngineRPM(engine.currentGear, _velocidad.z);
    engine.ShiftGears(_velocidad.z);
    Turn(dt);
    WheelActions(wheelF, dt);
    WheelActions(wheelR, dt);
    // Comes after the brakes so that they cannot take a racing bike under the floor speed, and
    // before the nitro so that its push adds on top.
    limitMovements();
    if (!_isIA) Nitro(dt);
    body->setVelocity(_velocidad);
    CheckColision();
  } else if (!_inGame) {
    inputer.SetAxis(-1.0f, 0.0f);
    _velocidad = Vector3::zero();
    if (body) body->setVelocity(_velocidad);
  }
  CalculateRotation(dt);
  RotateBody();
  RotateVolante(dt);
  // The wheel models look only for the road, which nothing moves during the
  // step, so a ray of theirs skips bringing every collider up to date first.
  const bool autoSync = Physics::autoSyncTransforms();
  Physics::setAutoSyncTransforms(false);
  WheelModelActions(wheelF);
  WheelModelActions(wheelR);
  // Puts back the value found, so a caller that had syncing off keeps it off.
  Physics::setAutoSyncTransforms(autoSync);
}

void CarController::Turn(float dt) {
  const float s = dt * handling.HandlingAcceleration();
  const float h = inputer.horizontal;
  float k = _inputerFactor;
  // The steering factor chases the input by s per step and settles within one step of it. With h
  // 1, k 0.95 and s 0.1 it goes to 1.05 and the next test takes it back to 0.95. Near a released
  // input it snaps to exactly 0, so the bike does not creep sideways.
  if (k < h) k += s;
  if (k > h) k -= s;
  if (h == 0.0f && std::fabs(k) < s) k = 0.0f;
  _inputerFactor = k;

  // Amounts to the factor clamped to -1..1 times the top sideways speed: k -0.5 maps to 0.25 and
  // back to -0.5.
  float sideways = handling.HandlingMaxSpeed() * (2.0f * Mathf::Clamp01((k + 1.0f) * 0.5f) - 1.0f);
  const float x = transform()->position().x;
  // Just the outward direction is cut, so a bike at the edge can still steer back in.
  if ((x > kSteerStopX && h > 0.0f) || (x < -kSteerStopX && h < 0.0f)) sideways = 0.0f;
  _velocidad.x = sideways * _handlingCurve.Evaluate(speedometer.KPH / static_cast<float>(_maxKPH));
}

void CarController::WheelActions(Wheel& wheel, float dt) {
  const float vertical = inputer.vertical;
  if (WheelCollider* collider = wheel.collider.get()) {
    const bool drive = engine.RPM < engine.maxRPM() && vertical > 0.0f;
    // The torque is written on every step, zero included, because a wheel collider keeps the last
    // value it was given.
    collider->setMotorTorque(drive ? vertical * engine.getInstantForce() : 0.0f);
  }
  const float brake = vertical < 0.0f ? breakSystem.breakForce() : 0.0f;
  // Runs once for each wheel, so the bike loses twice breakForce per second. With a force of 5 and
  // a step of 0.02 s, each wheel takes 0.1 m/s and the bike 0.2.
  _velocidad.z -= brake * dt;
}

void CarController::limitMovements() {
  // A finished bike may slow to a stop but not roll back. Before the finish, 4 m/s is 14.4 km/h
  // and is lifted to the floor.
  if (_finish) {
    if (_velocidad.z < 0.0f) _velocidad.z = 0.0f;
  } else if (_velocidad.z * kKphPerMs < kFloorKph) {
    _velocidad.z = kFloorMs;
  }
  Transform* t = transform();
  Vector3 p = t->position();
  if (p.x > kRoadHalfWidth || p.x < -kRoadHalfWidth) {
    p.x = Mathf::Clamp(p.x, -kRoadHalfWidth, kRoadHalfWidth);
    t->setPosition(p);
  }
}

void CarController::Nitro(float dt) {
  const BikeNitro* nitro = _nitro.get();
  const float push = nitro ? nitro->NitroForce() : 0.0f;
  // Passed on even when it is 0, so the engine's boost ends with the push.
  engine.NitroFactor(push);
  // A push of 0.5 over a step of 0.02 s adds 0.1 m/s; at top RPM nothing is added.
  if (engine.RPM < engine.maxRPM()) _velocidad.z += push * dt * kNitroGain;
  BikeSoundController* sound = _SoundController.get();
  if (!sound || !_inGame) return;
  const ::Game* game = _game.get();
  if (push > 0.0f && game && game->getGameState() == eGameState::play) {
    sound->playBackNitroSound();
  } else {
    sound->StopBackNitroSound();
  }
}

// -------------------------------------------------------------- posing ----

void CarController::CalculateRotation(float dt) {
  _rotacion = Signed(_rotacion);
  // After a crash or the finish the steering no longer counts, and the angles ease out by dt of
  // what is left: a lean of 10 becomes 9.8 after 0.02 s.
  if (_collided || _finish) {
    _anguloY_FP = Mathf::Lerp(_anguloY_FP, 0.0f, dt);
    _anguloY_TP = Mathf::Lerp(_anguloY_TP, 0.0f, dt);
    _anguloZ_FP = Mathf::Lerp(_anguloZ_FP, 0.0f, dt);
    _anguloZ_TP = Mathf::Lerp(_anguloZ_TP, 0.0f, dt);
    return;
  }
  const float h = inputer.horizontal;
  _anguloY_FP = 0.0f;
  const float maxFP = static_cast<float>(_anguloMaximoRotacionBodyFP);
  // At the default rate of 5 a step of 0.02 s closes a tenth of the gap, so full steering takes
  // the lean from 0 to 0.5 of its 5 degrees.
  _anguloZ_FP = Mathf::Lerp(_anguloZ_FP, LeanTarget(h, _anguloZ_FP, maxFP), dt * _anguloMaximoRotacionBodyFPFActor);
  // The target is the input itself, so the third-person yaw stays within about one degree.
  _anguloY_TP = Mathf::Lerp(_anguloY_TP, h, dt);
  if (speedometer.KPH > kFloorKph) {
    _anguloZ_TP = Mathf::Lerp(_anguloZ_TP, LeanTarget(h, _anguloZ_TP, kThirdPersonLean), dt * 10.0f);
  } else {
    _anguloZ_TP = Mathf::Lerp(_anguloZ_TP, 0.0f, dt);
  }
}

Vector3 CarController::GetCalculatedRotation(bool firstPerson) {
  // Read afresh on each call to keep the transform's own pitch; this overwrites _rotacion, so the
  // method is not const.
  _rotacion = transform()->eulerAngles();
  const bool still = _collided || _finish;
  const bool fp = firstPerson && !still;
  const float pitch = still ? 0.0f : _rotacion.x;
  const float yaw = fp ? _anguloY_FP : _anguloY_TP;
  const float lean = fp ? _anguloZ_FP : _anguloZ_TP;
  return {pitch, yaw, -lean};
}

void CarController::RotateBody() {
  if (_inGame && IngameActive() && !_collided) transform()->setEulerAngles(GetCalculatedRotation(_firstPersonCamera));
}

void CarController::RotateVolante(float dt) {
  Transform* handlebar = _Volante.get();
  if (!handlebar) return;
  const Vector3 local = handlebar->localEulerAngles();
  float a = 0.0f;
  if (_firstPersonCamera) {
    // Read as a signed angle so the handlebar crosses zero the short way: from 350, taken as -10,
    // to 10 it turns 20 degrees, not 340.
    a = local.z > 180.0f ? local.z - 360.0f : local.z;
    a += (inputer.horizontal * static_cast<float>(_AnguloMaximoVolante) - a) * Mathf::Clamp01(dt * 5.0f);
  }
  handlebar->setLocalEulerAngles({local.x, local.y, a});
}

void CarController::WheelModelActions(Wheel& wheel) {
  const WheelCollider* collider = wheel.collider.get();
  Transform* model = wheel.transform.get();
  if (!collider || !model) return;
  const Transform* frame = collider->transform();
  const Vector3 origin = frame->TransformPoint(collider->center());
  const Vector3 up = frame->up();
  const float scale = transform()->localScale().y;
  // The longest distance from the collider's centre to the road at which the wheel still touches:
  // suspension 0.2 and radius 0.3 reach 0.5 at scale 1.
  const float reach = (collider->suspensionDistance() + collider->radius()) * scale;
  // The wheel collider casts this very ray each physics step; when it found
  // the road, its ground plane gives the point under the wheel without a
  // second ray. Anything else is asked of the road layer directly.
  WheelHit ground;
  Vector3 under;
  bool onRoad = false;
  if (collider->GetGroundHit(ground) && ground.collider &&
      ((_roadLayer >> (static_cast<unsigned>(ground.collider->gameObject()->layer()) & 31u)) & 1u)) {
    const float facing = Vector3::Dot(up, ground.normal);
    // Distance down the wheel's axis to the ground plane. On flat road with the centre 0.4 above
    // it, t is 0.4, within a reach of 0.5. A plane that does not face the wheel gets a value past
    // the reach and so counts as no road.
    const float t = facing > 0.0f ? Vector3::Dot(origin - ground.point, ground.normal) / facing : reach + 1.0f;
    onRoad = t <= reach;
    under = origin - up * t;
  } else {
    RaycastHit hit;
    onRoad = Physics::Raycast(origin, -up, hit, reach, _roadLayer);
    under = hit.point;
  }
  // On the road the wheel's centre sits one radius above the contact, in the air at full
  // suspension travel. With the figures above that is 0.1 or 0.2 below the origin.
  model->setPosition(onRoad ? under + up * (scale * collider->radius())
                            : origin - up * (scale * collider->suspensionDistance()));
  wheel.rotationValue += _velocidad.z / _longitudRueda * 6.0f;
  if (wheel.rotationValue > 360.0f) wheel.rotationValue -= 360.0f;
  // Rebuilt from the collider's frame and the summed spin on each step, so rounding does not build
  // up in the model's own rotation.
  model->setRotation(frame->rotation() * Quaternion::AngleAxis(wheel.rotationValue, Vector3::right()));
}

// A destroyed bike hears no more camera changes, even before the end of the
// frame frees it.
void CarController::OnDestroy() { _cameraListener.Reset(); }
