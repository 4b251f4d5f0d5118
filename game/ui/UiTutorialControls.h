#pragma once
// "UiTutorialControls": how the bike is steered, a picture panel for the
// chosen control type (tilt or buttons). Shown before the very first race
// and from the main menu on request; the first time, the choice screen
// "UiControlSelection" comes on top of it and the panel follows the choice.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class UiTutorialControls : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  engine::Ref<engine::GameObject> _tilt;
  engine::Ref<engine::GameObject> _buttons;

  // Runs on close; callers may also set it directly after adding the screen.
  std::function<void()> _callback;

  void Init(std::function<void()> callback) { _callback = std::move(callback); }
  // Close button and back key: the object goes at once, without the screen
  // manager (no listener is told and the other screens keep their depth),
  // then the callback runs.
  void Close();
  // Shows the panel of the stored type.
  void setControls();

  void Start() override;
  void Update() override;

 private:
  bool _closed = false;
};
