#pragma once
// "UiControlSelection", over the controls tutorial the first time it shows:
// the two control types with on/off marks; a choice is stored at once.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/eControls.h"

class UiControlSelection : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  engine::Ref<engine::GameObject> _imgTiltOn;
  engine::Ref<engine::GameObject> _imgTiltOff;
  engine::Ref<engine::GameObject> _imgButtonsOn;
  engine::Ref<engine::GameObject> _imgButtonsOff;

  std::function<void()> _callback;  // runs on close

  void SetCallback(std::function<void()> callback) { _callback = std::move(callback); }
  void SelectTilt();
  void SelectButtons();
  // Marks the choice as seen ("controlsSelectionShowed"), closes through the
  // screen manager, then runs the callback.
  void Close();
  void setImages(eControls controls);

  void Start() override;
  void Update() override;

 private:
  bool _closed = false;
};
