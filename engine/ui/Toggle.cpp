/*
 * Stores the on state and mirrors it in the graphic's enabled flag, which is updated before
 * listeners hear of a change.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::setIsOn(bool on) {
  // Stops a listener that sets the same value again from recursing.
  if (on == isOn_) return;
  isOn_ = on;
  showGraphic();
  onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  showGraphic();
}

void Toggle::setGraphic(Graphic* g) {
  graphic_ = g;
  showGraphic();
}

void Toggle::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable()) return;
  setIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  showGraphic();
}

void Toggle::showGraphic() {
  if (Graphic* g = graphic_.get()) g->setEnabled(isOn_);
}

}  // namespace engine
