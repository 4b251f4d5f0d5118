#include "game/race/BikeSpawner.h"

using namespace engine;

GameObject* BikeSpawner::SpawnPlayerBike(eBike bike, int order) {
  return SpawnPlayerBike(bike, false, order, Vector3::zero());
}
GameObject* BikeSpawner::SpawnPlayerBike(eBike bike, const Vector3& position) {
  return SpawnPlayerBike(bike, true, 0, position);
}
GameObject* BikeSpawner::SpawnPlayerBike(eBike, bool, int, const Vector3&) { return nullptr; }
Vector3 BikeSpawner::GetInitialDisplacement(int) const { return Vector3::zero(); }
void BikeSpawner::SpawnDriver(CarController*) {}
GameObject* BikeSpawner::SpawnIABike(int) { return nullptr; }
void BikeSpawner::DestroyIABikes() {}
