#pragma once
// The object tree of a bike template, built around its CarController:
//
//   root            rigid body (height and rotations frozen), CarController,
//                   BikeNitro, CarAccesories, BikeIngameData; stands at y 0
//   MotoCollider    the main collider (tag "MotoCollider"), clear of the road
//   WheelColliderFront / WheelColliderRear   the two wheel colliders
//   WheelFront / WheelRear                   the visible wheels
//   ModelLD / ModelHD                        low- and high-detail bodies
//   Volante         the handlebar
//   DriverPivot     the rider's seat; CameraFPSTarget the rider's eyes
//   NitroFlame      an orange cone behind the exhaust, shown while nitro burns
//   OvertakeCollider  a trigger 7.5 m across under the bike
//
// The bodies are generated from simple shapes in one of four styles.
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "game/core/eBike.h"

class CarController;

namespace content {

enum class BikeStyle { Scooter, Trail, Cruiser, Sport };

struct BikeBuild {
  BikeStyle style;
  float wheelRadius;  // metres
  float suspension;   // metres of travel
  float mass;         // kg
  float grip;         // share of the weight a wheel can push with
  engine::Color paint;  // the body's colour as the template comes
};

// Builds the tree under `root` and points the bike at its parts.
void BuildBikeTemplate(engine::GameObject& root, const BikeBuild& build, CarController& bike);

// The style of a bike of the catalogue (a rider's posture follows it).
BikeStyle StyleOf(eBike bike);

}  // namespace content
