#pragma once
// One opponent's marker on the race HUD's progress bar: an arrow coloured
// per opponent with the opponent's flag, following the opponent's bike.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class ProgressBarArrow : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  engine::Ref<engine::Image> _arrow;
  engine::Ref<engine::Image> _flag;

  engine::Image* Arrow() const { return _arrow.get(); }
  engine::Image* Flag() const { return _flag.get(); }
  engine::GameObject* Bike() const { return _bike.get(); }
  void setBike(engine::GameObject* bike) { _bike = bike; }

 private:
  engine::Ref<engine::GameObject> _bike;
};
