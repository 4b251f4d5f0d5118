#include "game/riding/CarAccesories.h"

#include "game/riding/CarController.h"

using namespace engine;

Color CarAccesories::DefaultColor() const {
  if (_defaultColorIndex >= 0 && static_cast<size_t>(_defaultColorIndex) < _paintsColors.size())
    return _paintsColors[static_cast<size_t>(_defaultColorIndex)];
  return _paintsColors.empty() ? Color::white() : _paintsColors.front();
}

void CarAccesories::Start() {
  if (auto* bike = GetComponent<CarController>()) _carType = bike->BikeType();
}
