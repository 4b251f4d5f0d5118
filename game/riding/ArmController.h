#pragma once
// The first-person arms on the handlebar. The right arm's animator works
// the throttle ("Acelerar") and the brake ("Frenar"), the left one's the
// clutch ("Embrague"). Each arm is an object with an animator over its
// bones; its sleeves (objects named "Sleeve") are drawn with a mesh that a
// rider's skin replaces, and the skin's texture goes on every material of
// the arm.
//
// Arm values by action, written only while the arms are shown and the race
// is in play:
//
//   action       right "Acelerar"   right "Frenar"
//   reset        0                  2
//   brake        2                  1
//   accelerate   1                  2
//
// A gear change (shiftGear) holds the right arm at (0, 2) for 1 s of game
// time and pulls the clutch to 3, which each action then lowers by one a
// frame: 3, 2, 1, 0.
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messenger.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "game/core/eDriver.h"
#include "game/riding/ArmAnimation.h"

class ArmController : public engine::MonoBehaviour {
 public:
  // The arm skin of one rider.
  struct sArmsType {
    eDriver type = eDriver::DriverMale1;
    std::shared_ptr<engine::Texture> texture;
    std::shared_ptr<engine::Mesh> mesh;
  };

  static constexpr float kGearChangeSeconds = 1.0f;
  static constexpr const char* kSleeve = "Sleeve";

  // ---- authored ----
  engine::Ref<engine::GameObject> _leftArm;
  engine::Ref<engine::GameObject> _rightArm;
  std::vector<engine::Ref<ArmAnimation>> _overrideControllers;
  engine::Ref<engine::Animator> _rightArmAnimator;
  engine::Ref<engine::Animator> _leftArmAnimator;
  std::vector<sArmsType> _listArms;
  std::vector<engine::Ref<engine::GameObject>> _pulserasEmo;
  std::vector<engine::Ref<engine::GameObject>> _pulserasSuvana;

  bool _started = false;
  bool _inCambio = false;

  // The arms of this rider on the player's bike: posture by bike model,
  // the left arm's rest values and the rider's skin.
  void Init(bool isMale, eDriver driverType);

  void resetAnimation();
  void brakeAnimation();
  void accelerateAnimation();
  // Listener of shiftGear.
  void animationCambio();
  void finishInCambio();

  void Start() override;
  void OnDestroy() override;

 private:
  bool Playing() const;
  void SetRightArm(int acelerar, int frenar);
  void ReleaseClutch();

  engine::Subscription _shiftListener;
};
