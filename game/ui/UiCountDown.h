#pragma once
// The race's start lights: the race controller tells it each step left of
// the countdown (3, 2, 1, 0): red, then yellow, then green alone, then the
// lights and their backdrop go out. Each step sounds its countdown beep.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class UiCountDown : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  engine::Ref<engine::GameObject> _red;
  engine::Ref<engine::GameObject> _green;
  engine::Ref<engine::GameObject> _yellow;
  engine::Ref<engine::GameObject> _bg;

  void setCount(int count);
  // The last step told, -1 before the first.
  int Count() const { return _shown; }
  // The last countdown sound step played (1 to 4), 0 before the first.
  int LastSoundStep() const { return _lastSoundStep; }

  void Start() override;

 private:
  // The countdown sound of step 1 to 4 (4 is the start signal), played by
  // the scene's ambient sound controller.
  void playContDown(int step);

  int _shown = -1;
  int _lastSoundStep = 0;
};
