#pragma once
// One level of an upgrade ladder of a bike, with what it costs.
#include "game/store/Price.h"

struct Upgrade {
  int _level = 0;
  ::Price _price;

  int Level() const { return _level; }
  const ::Price& Price() const { return _price; }
};
