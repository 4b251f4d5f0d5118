#pragma once
// The traffic cars of a race, made once from the registry's templates under
// the scene object "IACarPool" and handed out again and again: any free car
// in turn (round robin from a cursor), or the first free car of a kind. The
// drunk driver's car is kept beside them (made once, never handed out).
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/world/eIAcar.h"

class CarController;
class IACarController;

class IACarsPool {
 public:
  // Makes one car per kind, in order (a kind without a template is left
  // out, with an error line), and the drunk driver's car if there is none
  // yet, then initialises them all.
  void Init(engine::GameObject* poolObject, CarController* player, const std::vector<eIAcar>& kinds);
  // Destroys the cars; the drunk driver's car stays.
  void DestroyCars();
  void SetPlayer(CarController* player);

  // The next free car from the cursor on, then from the start; none when
  // every car is on the road.
  IACarController* getIACar();
  // The first free car of that kind, or none.
  IACarController* getIACar(eIAcar kind);
  IACarController* getDrunkDriver() const { return _iacarDrunkDriver.get(); }

  const std::vector<engine::Ref<IACarController>>& IacarList() const { return _iacarList; }
  int CantAutos() const { return CantAutos_; }
  int LastIndex() const { return _lastIndex; }

 private:
  engine::Ref<engine::GameObject> _IACarPool;
  std::vector<engine::Ref<IACarController>> _iacarList;
  engine::Ref<IACarController> _iacarDrunkDriver;
  int CantAutos_ = 0;
  int _lastIndex = 0;
};
