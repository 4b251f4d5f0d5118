#pragma once
// Optional scenery that removes itself when it is created while the game
// runs below the frame counter's minimum (and during the counter's first
// second, when it has no count yet). Without a frame counter it stays.
#include "engine/core/Behaviour.h"

class ObjectDeactivator : public engine::MonoBehaviour {
 public:
  void Awake() override;
};
