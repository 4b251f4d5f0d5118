/*
 * Places the race camera each frame from the chosen view's settings and the bike's state, and
 * hosts the effects tied to it. Init or changeCamera picks the view, setCamera resolves its
 * settings and the transform to follow, and MoveCamera then sets field of view, position and
 * rotation before handing the speed to CameraFx, which adds a shake on top. VelocityEffect keeps a
 * speed effect in front of the camera, and Antiflare switches a collider by view. The view itself
 * lives in Configuration, where other components read it.
 */
#include "game/riding/CameraController.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/core/Configuration.h"
#include "game/core/GameMessenger.h"
#include "game/race/Game.h"
#include "game/riding/BikeNitro.h"
#include "game/riding/CarController.h"

using namespace engine;

namespace {

constexpr float kNitroFov = 1.2f;
constexpr float kLateralDeadBand = 0.05f;
constexpr float kLateralSwing = 0.1f;
constexpr float kBrakeDip = 0.0002f;
constexpr float kBrakeRecover = 0.001f;
constexpr float kFirstPersonPitch = 10.0f;
constexpr float kNitroShake = 5.0f;

// A missing bike or nitro component counts as no push.
float NitroForce(const CarController* bike) {
  const BikeNitro* nitro = bike ? bike->getNitro() : nullptr;
  return nitro ? nitro->NitroForce() : 0.0f;
}

// The shake's own generator, apart from the shared seeded one.
RandomGenerator& ShakeRandom() {
  // Built once with a fixed seed and shared by all shakes, so drawing from it never shifts the
  // shared sequence.
  static RandomGenerator generator(0x5EED0u);
  return generator;
}

}  // namespace

void CameraController::Init(CarController* bike) {
  _CameraComponent = GetComponent<Camera>();
  _cameraFx = GetComponent<CameraFx>();
  if (GameObject* lines = VelocidadNitro.get()) lines->SetActive(false);
  // The view type and the bike must be set before setCamera, which reads both; initialized comes
  // last so that Update moves nothing earlier.
  _cameraType = Configuration::Instance().getCamara();
  _centerOfRoad = 0.0f;
  _bikecontroller = bike;
  setCamera();
  initialized = true;
}

// Swaps only the source of speed and input. The followed transform stays the previous one until
// setCamera runs.
void CameraController::setBikecontroller(CarController* bike) { _bikecontroller = bike; }

void CameraController::setCamera() {
  // Without a match the previous settings stay; if several entries share the type, the last one
  // wins.
  for (const Camara& view : Camaras)
    if (view.Type == _cameraType) _camaraActual = view;
  CarController* bike = _bikecontroller.get();
  if (!bike) return;
  Transform* target = bike->transform();
  // A bike without a first-person target is followed by its own transform.
  if (_cameraType == eCamara::CamaraFirstPerson && bike->CameraFPSTarget()) target = bike->CameraFPSTarget();
  _target = target;
  setTarget(target);
}

void CameraController::setTarget(Transform* target) {
  if (!target) return;
  // Jumps onto the target itself; the view's height and distance come with the next MoveCamera.
  transform()->setPosition(target->position());
  transform()->setRotation(Quaternion::Euler(_camaraActual.Inclinacion, 0.0f, 0.0f));
}

void CameraController::changeCamera() {
  switch (_cameraType) {
    case eCamara::CamaraNear: _cameraType = eCamara::CamaraFar; break;
    case eCamara::CamaraFar: _cameraType = eCamara::CamaraFirstPerson; break;
    default: _cameraType = eCamara::CamaraNear; break;
  }
  // Must precede the broadcast, because BikeDashboard's listener reads the view from Configuration
  // and not from the event.
  Configuration::Instance().setCamara(_cameraType);
  GameMessenger::Broadcast(GameMessageType::changecamera, static_cast<int>(_cameraType));
  setCamera();
}

void CameraController::Update() {
  if (initialized) MoveCamera(Time::deltaTime());
}

void CameraController::MoveCamera(float dt) {
  CarController* bike = _bikecontroller.get();
  Transform* target = _target.get();
  const float nitro = NitroForce(bike);
  if (Camera* camera = _CameraComponent.get()) {
    const float fov = _camaraActual._FOVNormalVal * (nitro > 0.0f ? kNitroFov : 1.0f);
    // Closes a share 2 * dt of the gap: with a normal value of 60 the nitro goal is 72, and a 0.02
    // s frame moves 60 to 60.48.
    camera->setFieldOfView(Mathf::Lerp(camera->fieldOfView(), fov, Mathf::Clamp(2.0f * dt, 0.0f, 1.0f)));
  }
  if (GameObject* lines = VelocidadNitro.get(); lines && lines->activeSelf() != (nitro > 0.0f)) lines->SetActive(nitro > 0.0f);
  // Field of view and nitro lines are handled above, so they react even without a target.
  if (!target) return;
  const Vector3 t = target->position();
  const float kph = bike ? bike->Speedometer().KPH : 0.0f;

  // Views with PlayerPos follow the target on all axes; the others stay over the road's centre at
  // a fixed height and follow only z.
  if (_camaraActual.PlayerPos) {
    float x = t.x;
    float y = t.y + _camaraActual.Altura;
    float z = t.z - _camaraActual.DesplazamientoZ;
    float pitch = _camaraActual.Inclinacion;
    float roll = 0.0f;
    if (_cameraType == eCamara::CamaraFirstPerson) {
      const Game* game = Game::Instance();
      if (bike && game && game->getGameState() == eGameState::play) {
        const Inputer& in = bike->getInputer();
        // Differences of up to 0.05 are ignored, so small input noise does not move the head;
        // larger ones are followed at a limited rate.
        if (std::fabs(_lateralTimer - in.horizontal) > kLateralDeadBand)
          _lateralTimer = Mathf::MoveTowards(_lateralTimer, in.horizontal, _LateralVelRatio * dt);
        // The curve sees only the magnitude and the sign is put back afterwards, which makes left
        // and right swing alike.
        x += _curvaMovimientoLateral.Evaluate(std::fabs(_lateralTimer)) * kLateralSwing * _MaxLateralVelRatio *
             (_lateralTimer >= 0.0f ? 1.0f : -1.0f);

        _bikeSpeed = kph;
        if (in.vertical < 0.0f) {
          if (!_braking) {
            _braking = true;
            // Taken once, when braking begins. The floor of 1 keeps the division below valid at a
            // standstill.
            _brakeSpeed = Mathf::Max(kph, 1.0f);
          }
          // Braking from 100 km/h and now at 80, the curve is read at 0.8 and its value scaled by
          // 0.0002 * 80 = 0.016.
          _modifiedBikeYPosition = _curvaCabeceo.Evaluate(_bikeSpeed / _brakeSpeed) * kBrakeDip * _bikeSpeed;
          _modifiedBikeZPosition = _modifiedBikeYPosition;
        } else {
          // Off the brake the dip fades in proportion to speed: at 100 km/h a 0.02 s frame takes
          // off 0.002, never going below 0.
          const float fall = _bikeSpeed * dt * kBrakeRecover;
          if (_modifiedBikeYPosition > 0.0f) _modifiedBikeYPosition = Mathf::Max(_modifiedBikeYPosition - fall, 0.0f);
          if (_modifiedBikeZPosition > 0.0f) _modifiedBikeZPosition = Mathf::Max(_modifiedBikeZPosition - fall, 0.0f);
          _braking = false;
        }
        y -= _modifiedBikeYPosition;
        z += _modifiedBikeZPosition;
        // Uses the size of the swing, so leaning to either side shifts height and depth the same
        // way.
        const float s = std::fabs(x - t.x);
        y -= s * despV;
        z += s * despZ;
      }
      // The angle version takes the short way across 360, so 359 to 1 turns 2 degrees. zVelocity
      // carries the damping from frame to frame.
      roll = Mathf::SmoothDampAngle(transform()->eulerAngles().z, target->eulerAngles().z, zVelocity,
                                    _lateralAngleSmoothness, Mathf::Infinity, dt);
      pitch = _camaraActual.Inclinacion + kFirstPersonPitch;
    }
    transform()->setPosition({x, y, z});
    transform()->setRotation(Quaternion::Euler(pitch, 0.0f, roll));
  } else {
    transform()->setPosition({_centerOfRoad, _camaraActual.Altura, t.z - _camaraActual.DesplazamientoZ});
    transform()->setRotation(Quaternion::Euler(_camaraActual.Inclinacion, 0.0f, 0.0f));
  }
  // The position written above is absolute, so while a target is followed the shake's offsets do
  // not pile up.
  if (CameraFx* fx = _cameraFx.get()) fx->ShakeCamera(nitro > 0.0f ? kph * kNitroShake : kph);
}

void CameraFx::ShakeCamera(float velocity) {
  // Stored even during a running shake, which reads it every frame; a new shake starts only after
  // the last has ended.
  _BikeVelocity = velocity;
  if (!_isShaking) StartCoroutine(iShake());
}

Routine CameraFx::iShake() {
  RandomGenerator& random = ShakeRandom();
  _isShaking = true;
  float elapsed = 0.0f;
  // A random start and a separate noise row for each axis make x and y move independently and
  // successive shakes differ.
  const float s = random.Range(-1000.0f, 1000.0f);
  _shakeOffset = Vector3::zero();
  const float rx = random.Range(-32000.0f, 32000.0f);
  const float ry = random.Range(-32000.0f, 32000.0f);
  while (elapsed < _duration) {
    elapsed += Time::deltaTime();
    // Over the whole duration t advances by about _speed, so a longer shake with the same _speed
    // is slower.
    const float t = s + elapsed / _duration * _speed;
    const float a = _magnitude * _BikeVelocity;
    _shakeOffset = {Mathf::PerlinNoise(rx, t) * a, Mathf::PerlinNoise(ry, t) * a, 0.0f};
    transform()->setPosition(transform()->position() + _shakeOffset);
    // Gives up the frame, so each pass adds one offset; without it the loop would finish within a
    // single frame.
    co_await NextFrame();
  }
  _isShaking = false;
}

void VelocityEffect::Start() {
  if (Game* game = Game::Instance()) _bikecontroller = game->getPlayerBikeController();
  if (Camera* main = Camera::main()) _camera = main->gameObject()->GetComponent<CameraController>();
}

void VelocityEffect::Update() {
  // Looks again whenever the reference is empty, which covers a bike not yet present at Start and
  // one replaced later.
  if (!_bikecontroller) {
    if (Game* game = Game::Instance()) _bikecontroller = game->getPlayerBikeController();
  }
  if (!_camera) {
    if (Camera* main = Camera::main()) _camera = main->gameObject()->GetComponent<CameraController>();
  }
  GameObject* effect = _VelocityEffect.get();
  CarController* bike = _bikecontroller.get();
  CameraController* camera = _camera.get();
  bool show = false;
  if (bike && camera && !bike->Finish()) {
    _speed = bike->Speedometer().KPH;
    // The offset is in world axes, 19 up and 50 along z, and ignores the camera's tilt and roll.
    transform()->setPosition(camera->transform()->position() + Vector3{0.0f, 19.0f, 50.0f});
    show = _speed >= 100.0f;
  }
  // show stays false when bike or camera is missing or the bike has finished, so the effect is
  // switched off then too.
  if (effect && effect->activeSelf() != show) effect->SetActive(show);
}

void Antiflare::Start() { _collider = GetComponent<BoxCollider>(); }

void Antiflare::Update() {
  Collider* collider = _collider.get();
  if (!collider) return;
  // The setting is polled every frame, so no camera event is needed; the collider is on in every
  // view but the first-person one.
  const bool on = Configuration::Instance().getCamara() != eCamara::CamaraFirstPerson;
  if (collider->enabled() != on) collider->setEnabled(on);
}
