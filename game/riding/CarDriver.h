#pragma once
// The rider of a rider template: which rider it is, whether it goes to the
// male list, and its price (the rider screen and the store read these from
// the template); in a race, the bike it rides, whether that is a computer
// bike and the handlebar its hands hold. The rider's animation joins it
// later.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/eDriver.h"
#include "game/store/Price.h"

class CarController;

class CarDriver : public engine::MonoBehaviour {
 public:
  // Authored.
  eDriver _driverType = eDriver::DriverMale1;
  bool _isMale = true;
  ::Price _price;

  // Set by the race set-up.
  engine::Ref<CarController> _carController;
  bool _isIA = false;
  engine::Ref<engine::Transform> _manubrio;

  eDriver DriverType() const { return _driverType; }
  bool IsMale() const { return _isMale; }
  void setIsMale(bool male) { _isMale = male; }
  const ::Price& Price() const { return _price; }
};
