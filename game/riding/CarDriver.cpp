/*
 * Runs a rider from set-up to crash. Start() hangs the arms on the handlebar and picks the model
 * to show; Update() then finds the animator, feeds it steering and speed, and watches the bike's
 * Collided() state. A crash sets _choque, which ends the body animation at once, and a routine
 * detaches the rider as a ragdoll one frame later. When the bike is no longer collided, the
 * crashed rider destroys itself.
 */
#include "game/riding/CarDriver.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Configuration.h"
#include "game/core/GameMessenger.h"
#include "game/race/Game.h"
#include "game/race/RaceTrace.h"
#include "game/riding/AnimatorToRagdoll.h"
#include "game/riding/ArmController.h"
#include "game/riding/CarAnimationController.h"
#include "game/riding/CarController.h"

using namespace engine;

namespace {
constexpr float kSmoothing = 5.0f;  // per second
}  // namespace

CarController* CarDriver::getCarController() const { return _carController.get(); }
void CarDriver::setCarController(CarController* bike) { _carController = bike; }

float CarDriver::SpeedPose(float kph) {
  if (kph > 100.0f) return 1.0f;
  if (kph > 50.0f) return 0.0f;
  return -1.0f;
}

std::string_view CarDriver::MenuIdleState(eDriver driver) {
  // The cases are the numeric values of eDriver, so reordering that enum would give riders other
  // poses.
  switch (static_cast<int>(driver)) {
    case 0: case 5: case 9: case 27: case 30:
      return "Man_idle_Akira";
    case 1: case 6: case 7: case 10: case 15: case 16: case 28: case 31:
      return "Man_idle_Casual";
    case 2: case 8: case 29: case 32:
      return "Man_idle_Racing";
    case 3: case 11: case 13: case 19: case 23:
      return "Girl_idle_Casual";
    case 4: case 12: case 14: case 17: case 18: case 20: case 21: case 22: case 24: case 25: case 26:
      return "Girl_idle_Racing";
    default:
      return {};
  }
}

void CarDriver::Start() {
  CarController* bike = _carController.get();
  // Stays null without a Game or a bike, and both animation steps in Update() are skipped while it
  // is null.
  if (Game::Instance() && bike) inputer = &bike->getInputer();

  if (Transform* handlebar = _manubrio.get(); handlebar && _arms) {
    GameObject* arms = Instantiate(_arms.get(), handlebar->parent());
    if (ArmController* arm = arms->GetComponent<ArmController>()) {
      _actualArm = arm;
      arm->Init(_isMale, _driverType);
    }
    // The pose is set while the arms still hang under the handlebar's parent. SetParent() then
    // keeps the world pose, so they follow the handlebar from that position instead of jumping to
    // its origin.
    arms->transform()->setRotation(Quaternion::identity());
    arms->transform()->setLocalPosition(Vector3::zero());
    arms->transform()->SetParent(handlebar, true);
    // From here on the high-detail model is this instance: ChangeModel() toggles it and the crash
    // destroys it.
    _modeloHD = arms;
  }

  // Computer riders show only the body, so they never listen for camera changes.
  if (_isIA) {
    ChangeModel(false);
    return;
  }
  const bool firstPerson = Configuration::Instance().getCamara() == eCamara::CamaraFirstPerson;
  ChangeModel(firstPerson && Game::Instance());
  _cameraListener = GameMessenger::AddListener(GameMessageType::changecamera, [this](int view) { OnChangeCamera(view); });
  _listenerAdded = true;
}

void CarDriver::OnDestroy() {
  // The callback holds a pointer to this rider, so it must not outlive it.
  if (_listenerAdded) GameMessenger::RemoveListener(_cameraListener);
  // A crashed rider's ragdoll left this object; it goes with its rider.
  if (AnimatorToRagdoll* body = ragdoll.get(); body && !body->transform()->IsChildOf(transform()))
    Destroy(body->gameObject());
}

void CarDriver::ChangeModel(bool hd) {
  GameObject* high = _modeloHD.get();
  GameObject* low = _modeloLD.get();
  if (high) high->SetActive(hd);
  if (low) low->SetActive(!hd);
  _Model = hd ? high : low;
}

void CarDriver::OnChangeCamera(int view) { ChangeModel(view == static_cast<int>(eCamara::CamaraFirstPerson)); }

void CarDriver::OnCollisionEnter(const Collision& /*collision*/) {
  if (const CarController* bike = _carController.get(); bike && bike->Collided()) ChangeModel(false);
}

// Called from Update() for as long as _animador is empty. With a ragdoll and a
// CarAnimationController it takes the bike's controller; without a handlebar it keeps the authored
// one; otherwise it gives up for good.
void CarDriver::setAnimator() {
  if (_animatorSearchOver) return;
  _animador = GetComponentInChildren<Animator>(true);
  Animator* animator = _animador.get();
  if (!animator) return;  // looked for again next frame
  const auto* toRagdoll = GetComponentInChildren<AnimatorToRagdoll>(true);
  const auto* bikeAnimations = GetComponentInParent<CarAnimationController>();
  if (toRagdoll && bikeAnimations) {
    // Riders of both sexes take the bike's male controller.
    animator->setRuntimeAnimatorController(bikeAnimations->AnimatorMale());
    return;
  }
  if (!_manubrio) return;  // the rider screen: the authored controller stays
  // On a bike without its body controller, or a rider without a ragdoll,
  // the body cannot ride: it stays as it is, and the search ends here.
  _animador.reset();
  // _animador is empty again at this point, so without this flag the search and its warning would
  // repeat every frame.
  _animatorSearchOver = true;
  Debug::LogWarning("CarDriver " + gameObject()->name() + ": no " +
                    (toRagdoll ? "CarAnimationController on the bike" : "AnimatorToRagdoll on the rider") +
                    "; the rider's body is not animated");
}

void CarDriver::Update() {
  const CarController* bike = _carController.get();
  // Collided() is polled, so the rider reacts to a crash whichever rule on the bike caused it.
  if (Game::Instance() && bike && bike->Collided() && !_choque) Choque();
  // A revive or restart rides on with a new rider: a crashed one goes.
  if (_choque && bike && !bike->Collided()) {
    Destroy(gameObject());
    return;
  }
  if (!_animador) setAnimator();
  if (!_choque && inputer && bike && bike->InGame() && _animador) BodyAnimation(Time::deltaTime());
  if (_actualArm) ArmAnimation();
  if (_choque && !_isIA) TraceCrash(Time::deltaTime());
}

void CarDriver::BodyAnimation(float dt) {
  // The share of the remaining gap closed this frame: at 0.02 s it is 0.1, so a pose going from 0
  // to 1 reaches 0.1, then 0.19. The clamp prevents overshooting on frames longer than 0.2 s.
  const float k = Mathf::Clamp01(kSmoothing * dt);
  _vel += (SpeedPose(_carController->Speedometer().KPH) - _vel) * k;
  _dir += (inputer->horizontal - _dir) * k;
  Animator* animator = _animador.get();
  // The smoothed values advance even while the body is hidden, so it shows the current lean when
  // it reappears.
  if (!animator->gameObject()->activeInHierarchy()) return;
  animator->SetFloat("dir", _dir);
  animator->SetFloat("vel", _vel);
}

void CarDriver::ArmAnimation() {
  ArmController* arm = _actualArm.get();
  // The input record belongs to the bike, so the bike is checked as well before the pointer is
  // read.
  if (!inputer || !_carController) return;
  if (inputer->vertical == 0.0f) {
    arm->resetAnimation();
  } else if (inputer->vertical < 0.0f) {
    arm->brakeAnimation();
  } else {
    arm->accelerateAnimation();
  }
}

void CarDriver::Choque() {
  if (_choque) return;  // once per rider
  ChangeModel(false);
  // Set before the routine starts, so that Update() cannot begin a second crash during the frame
  // of waiting.
  _choque = true;
  StartCoroutine(CrashSequence());
}

Routine CarDriver::CrashSequence() {
  co_await NextFrame();
  // Detached with its world pose kept, so the rider stays where it was and no longer follows the
  // bike.
  transform()->SetParent(nullptr, true);
  // The rider's own body when it has one: a second would fight the first.
  Rigidbody* body = GetComponent<Rigidbody>();
  if (!body) body = gameObject()->AddComponent<Rigidbody>();
  body->setMass(kCrashMass);
  body->setVelocity(Vector3::forward() * kCrashSpeed);
  // An enabled animator would keep posing the bones that the ragdoll's physics is to move.
  if (Animator* animator = _animador.get()) animator->setEnabled(false);
  ragdoll = GetComponentInChildren<AnimatorToRagdoll>(true);
  if (AnimatorToRagdoll* toRagdoll = ragdoll.get()) {
    const CarController* bike = _carController.get();
    const Rigidbody* bikeBody = bike ? bike->Rigidbody() : nullptr;
    // The bodies are released first, because a kinematic body does not respond to forces.
    toRagdoll->SetChildRigidBodiesKinimatic(false);
    toRagdoll->FuerzaALaEspina(bikeBody ? bikeBody->velocity() : Vector3::zero());
    toRagdoll->SetChildCollider(true);
  }
  if (GameObject* arms = _modeloHD.get()) Destroy(arms);
  // Zero lets TraceCrash() begin; until now the clock was negative.
  _traceClock = 0.0f;
}

// Writes one line at once and then about one per second, carrying the remainder over. With frames
// of 0.4 s the clock reads 0.4 at the first line, then 0.8, then 1.2, which writes again and
// leaves 0.2.
void CarDriver::TraceCrash(float dt) {
  if (_traceClock < 0.0f || !RaceTrace::Enabled()) return;
  const bool first = _traceClock == 0.0f;
  _traceClock += dt;
  if (!first && _traceClock < 1.0f) return;
  if (!first) _traceClock -= 1.0f;
  const AnimatorToRagdoll* body = ragdoll.get();
  const GameObject* waist = body && body->_waist ? body->_waist.get() : gameObject();
  const Game* game = Game::Instance();
  RaceTrace::Write("rider t=" + RaceTrace::Number(game ? game->Timer() : 0.0f) +
                   " y=" + RaceTrace::Number(waist->transform()->position().y) +
                   " attached=" + std::string(transform()->parent() ? "1" : "0") +
                   " bodies=" + std::to_string(body ? body->DynamicBodies() : 0));
}

void CarDriver::setMenuFocus() {
  // Stops an earlier wait, so repeated focus calls leave a single routine running.
  StopCoroutine(_menuFocus);
  _menuFocus = StartCoroutine(MenuFocus());
}

Routine CarDriver::MenuFocus() {
  // Routines stop with their component, so the retries end with the rider.
  const float start = Time::time();
  // Update() fills _animador through setAnimator(); this loop only waits for it, for up to
  // kMenuFocusPatience.
  while (!_animador) {
    if (Time::time() - start >= kMenuFocusPatience) {
      Debug::LogWarning("CarDriver " + gameObject()->name() + ": no animator for the menu pose");
      co_return;
    }
    co_await WaitForSeconds(kMenuFocusRetry);
  }
  const std::string_view state = MenuIdleState(_driverType);
  if (!state.empty()) _animador->Play(state);
}
