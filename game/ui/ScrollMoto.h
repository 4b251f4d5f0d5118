#pragma once
// The bike screen's handler of its list's page changes: the new page's
// button grows, the previous one shrinks, the bike is shown, and every
// change after the first plays the scroll sound.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class UiMotoSelection;

class ScrollMoto : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  engine::Ref<UiMotoSelection> _ums;

  void selectMoto();

 private:
  bool initialized = false;
  engine::Ref<engine::GameObject> _actualButton;
  engine::Ref<engine::GameObject> _lastButton;
};
