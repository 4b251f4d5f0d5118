#pragma once
// Turns an animated rider into a physics ragdoll. While animated every limb
// body is kinematic and every limb collider off (its object inactive); as a
// ragdoll the bodies are simulated and the colliders on. It sits on the
// rig's root bone beside the rider's animator.
//
// When it goes to physics the rig leaves its parent, the wrists and ankles
// hang from the forearms and shins, and a watchdog (game time: 2 s, then
// every 0.2 s) freezes the body on this object once it has sunk below the
// road (y < 0), so a rider never falls through it.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace engine {
class Collider;
class Joint;
class Rigidbody;
}  // namespace engine

class AnimatorToRagdoll : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  engine::Ref<engine::GameObject> _waist;  // the pelvis bone, with a body

  bool _isKinematic = true;

  // ---- collected when first enabled ----
  std::vector<engine::Ref<engine::Rigidbody>> childRigidBodies;
  std::vector<engine::Ref<engine::Collider>> childColliders;

  // ---- authored bones ----
  engine::Ref<engine::GameObject> _forearmLeft, _forearmRight, _wristLeft, _wristRight;
  engine::Ref<engine::GameObject> _shinLeft, _shinRight, _ankleLeft, _ankleRight;

  static constexpr float kWatchdogDelay = 2.0f;   // s of game time before the first check
  static constexpr float kWatchdogPeriod = 0.2f;  // s between checks

  // false: to physics (detach, re-parent the wrists and ankles, start the
  // watchdog); true: back to animation.
  void SetChildRigidBodiesKinimatic(bool isKinematic);
  // A push at the spine along the bike's motion: velocity v + (0, 20, 50),
  // torque (-100, 0, 0), force (0, 1000, 1000).
  void FuerzaALaEspina(const engine::Vector3& velocity);
  void SetChildCollider(bool enabled);

  // Ragdoll bodies now simulated (not kinematic).
  int DynamicBodies() const;

  void Start() override;

 private:
  engine::Routine UnderRoadWatchdog();
  void collect();

  bool _collected = false;
  std::vector<engine::Ref<engine::Joint>> _joints;
  engine::RoutineHandle _watchdog;
};
