#pragma once
// The rider's rig and the first-person arms, built from simple shapes.
//
// A rider template:
//   root            CarDriver (tag "Conductor")
//   Pelvis          the low-detail model and the ragdoll's root: body
//                   animator, AnimatorToRagdoll, a rigid body; under it the
//                   torso, head and helmet, upper arms, forearms, wrists,
//                   thighs, shins and ankles. Each limb but the ankles has
//                   a kinematic body and a joint to its parent bone; each
//                   collider sits on a child object of its bone ("...Collider",
//                   layer "Ignore Raycast"), so switching it off leaves the
//                   limb drawn.
//   ModelHD         a detailed, still copy of the seated rider
//
// The arms template ("Riders/Arms"): ArmController and one ArmAnimation per
// bike; RightArm and LeftArm, each an animator over shoulder, elbow and
// hand bones with an IKCtrl; the hand targets "posManoDer" and
// "posManoIzq" near the grips.
#include <memory>

#include "content/catalogue/BikeTemplate.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "game/core/eDriver.h"

namespace content {

inline constexpr const char* kArmsTemplate = "Riders/Arms";

// The rider's body on a bike of this style: "Ride" (a 2-D blend over "dir"
// and "vel": lean left and right, upright, tucked, sitting up) and the five
// idle states of the rider screen.
std::shared_ptr<engine::AnimatorController> RiderBodyController(BikeStyle style);

// The rig, models and arms of one rider under `root` (which has its CarDriver).
void BuildRiderRig(engine::GameObject& root, eDriver driver, bool isMale);

}  // namespace content
