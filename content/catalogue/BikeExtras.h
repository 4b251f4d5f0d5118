#pragma once
// The parts of a bike template that sound and show the ride: the engine
// sound of its style (ConfigCar), the first-person dashboard, the blob
// shadow and the two rear-view mirrors.
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

class CarController;

namespace content {

enum class BikeStyle;

struct BikeExtrasPlace {
  engine::Vector3 handlebar;  // local position of the handlebar
  float seatHeight;           // metres
  float length;               // of the body, metres
};

void BuildBikeExtras(engine::GameObject& root, BikeStyle style, const BikeExtrasPlace& place);

}  // namespace content
