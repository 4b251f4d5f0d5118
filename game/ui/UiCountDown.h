#pragma once
// The race's start countdown: the race controller tells it each step left
// (3, 2, 1, 0).
//
// PLACEHOLDER until the race HUD is made: it shows the number, "GO" at 0.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class UiCountDown : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  engine::Ref<engine::Text> _count;

  void setCount(int count);
  int Count() const { return _shown; }

 private:
  int _shown = -1;
};
