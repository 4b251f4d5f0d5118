#pragma once
// The bike of a bike template. For now it carries the identity other parts
// read from a template without instantiating it: which bike it is, its
// performance category and its top speed. The simulation joins it later.
#include "engine/core/Behaviour.h"
#include "game/core/eBike.h"
#include "game/core/eBikeCategory.h"

class CarController : public engine::MonoBehaviour {
 public:
  // Authored.
  eBike _carType = eBike::Vespa;
  eBikeCategory _bikeCategory = eBikeCategory::initial;
  int _maxKPH = 100;  // top speed in km/h

  eBike BikeType() const { return _carType; }
  eBikeCategory BikeCategory() const { return _bikeCategory; }
  int MaxKPH() const { return _maxKPH; }
};
