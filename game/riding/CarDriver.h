#pragma once
// The rider of a rider template: which rider it is, whether it goes to the
// male list, and its price (the rider screen and the store read these from
// the template); in a race, the bike it rides, whether that is a computer
// bike and the handlebar its hands hold.
//
// On the bike the rider leans into the steering and tucks with speed (the
// body animator's "dir" and "vel"); the player's rider shows a pair of arms
// on the handlebar in first person (the high-detail model) and its body
// otherwise (the low-detail one). When the bike crashes the rider leaves
// it as a ragdoll, once. In the rider screen it plays its idle pose.
//
// Body poses by speed, smoothed at 5 per second:
//   KPH > 100: +1 (tucked)   50 < KPH <= 100: 0 (upright)   KPH <= 50: -1
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messenger.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/core/eDriver.h"
#include "game/store/Price.h"

class AnimatorToRagdoll;
class ArmController;
class CarController;
struct Inputer;

class CarDriver : public engine::MonoBehaviour {
 public:
  static constexpr float kMenuFocusRetry = 0.01f;    // s between looks for the animator
  static constexpr float kMenuFocusPatience = 2.0f;  // s before the menu pose gives up
  static constexpr float kCrashMass = 100.0f;
  static constexpr float kCrashSpeed = 20.0f;  // m/s forward

  // Authored.
  eDriver _driverType = eDriver::DriverMale1;
  bool _isMale = true;
  ::Price _price;
  engine::Ref<engine::Animator> _animador;
  engine::Ref<engine::GameObject> _modeloLD;
  engine::Ref<engine::GameObject> _modeloHD;
  engine::Ref<engine::GameObject> _Model;
  engine::Ref<engine::GameObject> _arms;  // template of the first-person arms

  bool _choque = false;
  float _vel = 0.0f;
  float _dir = 0.0f;

  // Set by the race set-up.
  engine::Ref<CarController> _carController;
  Inputer* inputer = nullptr;  // the bike's input record, read while _carController lives
  engine::Ref<AnimatorToRagdoll> ragdoll;
  bool _isIA = false;
  engine::Ref<engine::Transform> _manubrio;
  engine::Ref<ArmController> _actualArm;
  bool _listenerAdded = false;

  eDriver DriverType() const { return _driverType; }
  bool IsMale() const { return _isMale; }
  void setIsMale(bool male) { _isMale = male; }
  const ::Price& Price() const { return _price; }
  CarController* getCarController() const;
  void setCarController(CarController* bike);
  bool IsIA() const { return _isIA; }
  void setIsIA(bool computer) { _isIA = computer; }
  engine::Transform* Manubrio() const { return _manubrio.get(); }
  void setManubrio(engine::Transform* handlebar) { _manubrio = handlebar; }
  engine::GameObject* Model() const { return _Model.get(); }

  // Shows the high-detail model exactly when `hd`, the low-detail one
  // exactly when not.
  void ChangeModel(bool hd);
  // Listener of changecamera.
  void OnChangeCamera(int view);
  // The body animator and, on a bike, the bike's body controller.
  void setAnimator();
  // The crash: the rider leaves the bike as a ragdoll a frame later.
  void Choque();
  // The idle pose of the rider screen, once the animator is known.
  void setMenuFocus();

  // The pose target of a speed: +1, 0 or -1.
  static float SpeedPose(float kph);
  // The idle state of the rider screen, "" for none.
  static std::string_view MenuIdleState(eDriver driver);

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  void BodyAnimation(float dt);
  void ArmAnimation();
  engine::Routine CrashSequence();
  engine::Routine MenuFocus();
  void TraceCrash(float dt);

  engine::Subscription _cameraListener;
  bool _animatorSearchOver = false;
  engine::RoutineHandle _menuFocus;
  float _traceClock = -1.0f;  // s since the last rider trace line; negative before the crash
};
