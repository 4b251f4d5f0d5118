#pragma once
// A button that is held rather than clicked: onHold runs with true when a
// finger goes down on it and with false when that finger lifts (wherever it
// lifts), so a control stays on exactly while it is held.
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

class UiHoldButton : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  engine::UiEvent<bool> onHold;

  void OnPointerDown(engine::PointerEventData&) override { onHold.Invoke(true); }
  void OnPointerUp(engine::PointerEventData&) override { onHold.Invoke(false); }
};
