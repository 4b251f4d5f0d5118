#include "game/race/BikeRaceInfoController.h"

void BikeRaceInfoController::Init(float checkpointPosition) {
  _checkpointZPosition = static_cast<int>(checkpointPosition);
  _initialized = true;
  _bikes.clear();
}

void BikeRaceInfoController::Disable() {
  _initialized = false;
  _bikes.clear();
}

void BikeRaceInfoController::Orderbikes() {}
void BikeRaceInfoController::Update() {
  if (_initialized) Orderbikes();
}
