#pragma once
// One paint offered for a bike, with what it costs.
#include "engine/math/Color.h"
#include "game/store/Price.h"

struct Paint {
  int _id = 0;
  engine::Color _color = engine::Color::white();
  ::Price _price;

  int Id() const { return _id; }
  const engine::Color& Color() const { return _color; }
  const ::Price& Price() const { return _price; }
};
