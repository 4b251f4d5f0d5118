/*
 * Makes the traffic cars from their templates and lends out those that are not active. Lending
 * does not mark a car: the caller has to activate it before asking again, and deactivating it is
 * what returns it. The drunk driver is kept outside the list, so neither getIACar nor DestroyCars
 * touches it.
 */
#include "game/world/IACarsPool.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/core/PrefabsList.h"
#include "game/riding/CarController.h"
#include "game/world/IACarController.h"

using namespace engine;

namespace {

GameObject* BikeObject(CarController* player) { return player ? player->gameObject() : nullptr; }

IACarController* Make(const GameObject* original, GameObject* poolObject) {
  Transform* parent = poolObject ? poolObject->transform() : nullptr;
  GameObject* car = Instantiate(original, Vector3::zero(), Quaternion::identity(), parent);
  return car ? car->GetComponent<IACarController>() : nullptr;
}

}  // namespace

void IACarsPool::Init(GameObject* poolObject, CarController* player, const std::vector<eIAcar>& kinds) {
  _IACarPool = poolObject;
  _lastIndex = 0;
  // This only forgets the cars; DestroyCars has to run first if an earlier pool is still standing.
  _iacarList.clear();
  _iacarList.reserve(kinds.size());
  PrefabsList* registry = PrefabsList::Instance();
  if (!registry) Debug::LogError("IACarsPool: no PrefabsList; the traffic has no cars");
  for (eIAcar kind : kinds) {
    const GameObject* original = registry ? registry->getIACar(kind) : nullptr;
    if (!original) {
      if (registry)
        Debug::LogError("IACarsPool: no car template of kind " + std::string(ToString(kind)) + "; the car is left out");
      // The list can end up shorter than kinds, so an index into one does not fit the other.
      continue;
    }
    if (IACarController* car = Make(original, poolObject)) _iacarList.emplace_back(car);
  }
  CantAutos_ = static_cast<int>(_iacarList.size());
  // A drunk driver from an earlier Init is kept and only receives the new bike below.
  if (!_iacarDrunkDriver.get() && registry) {
    if (const GameObject* original = registry->DrunkDriver())
      _iacarDrunkDriver = Make(original, poolObject);
    else
      Debug::LogError("IACarsPool: no drunk-driver template");
  }
  GameObject* bike = BikeObject(player);
  for (const Ref<IACarController>& ref : _iacarList)
    if (IACarController* car = ref.get()) car->Init(bike);
  if (IACarController* drunk = _iacarDrunkDriver.get()) drunk->Init(bike);
}

void IACarsPool::DestroyCars() {
  // Switched off at once: until the end of the frame, when they go, they
  // would still stand in the way of a new race's spawn rays.
  for (const Ref<IACarController>& ref : _iacarList) {
    if (IACarController* car = ref.get()) {
      car->gameObject()->SetActive(false);
      Destroy(car->gameObject());
    }
  }
  _iacarList.clear();
  CantAutos_ = 0;
  _lastIndex = 0;
}

void IACarsPool::SetPlayer(CarController* player) {
  GameObject* bike = BikeObject(player);
  for (const Ref<IACarController>& ref : _iacarList)
    if (IACarController* car = ref.get()) car->SetPlayer(bike);
  if (IACarController* drunk = _iacarDrunkDriver.get()) drunk->SetPlayer(bike);
}

IACarController* IACarsPool::getIACar() {
  const int count = static_cast<int>(_iacarList.size());
  // The search goes on after the car lent last, so that the cars take turns. With 20 cars and
  // _lastIndex 5 it looks at 5 to 19, then 0 to 4; after car 19 the index is 20 and the search
  // starts at 0. Null means that no car is free.
  const int start = _lastIndex < count ? _lastIndex : 0;
  auto scan = [&](int from, int to) -> IACarController* {
    for (int i = from; i < to; ++i) {
      IACarController* car = _iacarList[static_cast<size_t>(i)].get();
      if (car && !car->getIsActive()) {
        _lastIndex = i + 1;
        return car;
      }
    }
    return nullptr;
  };
  if (IACarController* car = scan(start, count)) return car;
  return start > 0 ? scan(0, start) : nullptr;
}

// Searches from the front and leaves _lastIndex alone. If cars 0 and 2 share a kind, the first
// request gets car 0 and, once that is active, the second gets car 2.
IACarController* IACarsPool::getIACar(eIAcar kind) {
  for (const Ref<IACarController>& ref : _iacarList)
    if (IACarController* car = ref.get(); car && !car->getIsActive() && car->Type() == kind) return car;
  return nullptr;
}
