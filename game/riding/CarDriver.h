#pragma once
// The rider of a rider template. For now it carries what the rider screen
// and the store read from a template without instantiating it: which rider
// it is, whether it goes to the male list, and its price. The rider's
// animation joins it later.
#include "engine/core/Behaviour.h"
#include "game/core/eDriver.h"
#include "game/store/Price.h"

class CarDriver : public engine::MonoBehaviour {
 public:
  // Authored.
  eDriver _driverType = eDriver::DriverMale1;
  bool _isMale = true;
  ::Price _price;

  eDriver DriverType() const { return _driverType; }
  bool IsMale() const { return _isMale; }
  void setIsMale(bool male) { _isMale = male; }
  const ::Price& Price() const { return _price; }
};
