#pragma once
// One car of a seeded race's traffic layout, in field order: its kind, its
// lane (0..3), its z in metres and whether it sits right of the lane centre.
#include "game/world/eIAcar.h"

struct sIaCarData {
  eIAcar id = eIAcar::police;
  int lane = 0;
  float position = 0.0f;
  bool rightDisplacement = false;

  bool operator==(const sIaCarData&) const = default;
};
