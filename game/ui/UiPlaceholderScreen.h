#pragma once
// A stand-in for a screen that is not made yet: its template shows the
// screen's name, marked as a placeholder, and a back action, so that every
// screen the game opens by name exists and the flow between screens runs.
//
// A placeholder may do on opening what the real screen's callers rely on
// (the main menu makes its opening offer or asks for the daily gift).
//
// Back (button or back key while in front): with a close callback set, the
// screen closes itself and the callback runs (as the controls tutorial
// does); otherwise it changes to `_backTo`, or closes through the screen
// manager when `_backTo` is empty.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class UiPlaceholderScreen : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  engine::Ref<engine::Text> _title;
  std::string _backTo;
  bool _hasBack = true;
  // What the real screen does when it opens and its callers rely on.
  std::function<void()> _onOpen;

  // Whether `screen` is a stand-in of this kind.
  static bool IsPlaceholder(const engine::GameObject* screen);

  // Run once when the screen closes.
  void Init(std::function<void()> callback) { _callback = std::move(callback); }
  bool hasCallback() const { return static_cast<bool>(_callback); }

  void goBack();

  void Start() override;
  void Update() override;

 private:
  std::function<void()> _callback;
  bool _closed = false;  // a second tap in the same frame acts once
};
