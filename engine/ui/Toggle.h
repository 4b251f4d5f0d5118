#pragma once
// An on/off switch: a click flips isOn; onValueChanged tells every change.
// The graphic (a check mark) is shown while on.
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Toggle() = default;
  Toggle(const Toggle&) = default;

  bool isOn() const { return isOn_; }
  void setIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  Graphic* graphic() const { return graphic_.get(); }
  void setGraphic(Graphic* g);

  UiEvent<bool> onValueChanged;

  void OnPointerClick(PointerEventData& eventData) override;
  void OnEnable() override;

 private:
  void showGraphic();

  bool isOn_ = true;
  Ref<Graphic> graphic_;
};

}  // namespace engine
