#pragma once
// The four mode buttons of the mode map (endless, training, multiplayer,
// story), each with three looks: selected, active and inactive. The
// buttons' animator gets a trigger for the selected mode.
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// What the mode map shows.
enum class eActiveMode { endless = 0, raceia = 1, multiplayer = 2, story = 3, storylevel = 4, unasigned = 5 };

class UiMenuMap_ModesButtons : public engine::MonoBehaviour {
 public:
  enum class eButtonState { enabled = 0, disabled = 1, selected = 2 };

  engine::Ref<engine::GameObject> _Selected;
  engine::Ref<engine::GameObject> _Active;
  engine::Ref<engine::GameObject> _Inactive;

  // Inactive look iff disabled, active look otherwise, and the selection
  // mark iff selected.
  void SetState(eButtonState state);
  eButtonState State() const { return _state; }

 private:
  eButtonState _state = eButtonState::enabled;
};

class UiMenuMap_ModesButtonsManager : public engine::MonoBehaviour {
 public:
  using eButtonState = UiMenuMap_ModesButtons::eButtonState;

  engine::Ref<UiMenuMap_ModesButtons> _ButtonEndless;
  engine::Ref<UiMenuMap_ModesButtons> _ButtonRaceIA;
  engine::Ref<UiMenuMap_ModesButtons> _ButtonMultiplayer;
  engine::Ref<UiMenuMap_ModesButtons> _ButtonStoryMode;
  engine::Ref<engine::Animator> _Animator;

  void DisableButtons();
  void HideSelections();
  // Selects the button of the mode (a story level selects the story
  // button); the four modes also fire their trigger.
  void ShowSelection(eActiveMode mode);

 private:
  void SetAll(eButtonState state);
  void Trigger(const char* name);
};
