#pragma once
// An option button of the older mode screens: a highlight shown while the
// option is the chosen one.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ButtonModeSelection : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::GameObject> _imageSelection;

  void selectButton(bool selected) {
    _isSelected = selected;
    if (engine::GameObject* highlight = _imageSelection.get()) highlight->SetActive(selected);
  }
  bool isSelected() const { return _isSelected; }

  void Start() override {
    if (engine::GameObject* highlight = _imageSelection.get()) highlight->SetActive(false);
  }

 private:
  bool _isSelected = false;
};
