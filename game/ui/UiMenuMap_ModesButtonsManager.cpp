/*
 * Sets the looks of the four mode buttons and fires the animator trigger that goes with a mode.
 * SetAll puts one state on the four buttons, and ShowSelection then raises one of them to
 * selected. It leaves the other buttons as they were, so a caller that wants a single mark calls
 * HideSelections first.
 */
#include "game/ui/UiMenuMap_ModesButtonsManager.h"

#include "engine/core/Log.h"

using namespace engine;

namespace {
void Show(const Ref<GameObject>& go, bool shown) {
  if (GameObject* g = go.get()) g->SetActive(shown);
}
}  // namespace

void UiMenuMap_ModesButtons::SetState(eButtonState state) {
  _state = state;
  Show(_Inactive, state == eButtonState::disabled);
  // A selected button keeps its active look under the mark, so two of the three objects are on.
  Show(_Active, state != eButtonState::disabled);
  Show(_Selected, state == eButtonState::selected);
}

void UiMenuMap_ModesButtonsManager::SetAll(eButtonState state) {
  for (const Ref<UiMenuMap_ModesButtons>* button : {&_ButtonEndless, &_ButtonRaceIA, &_ButtonMultiplayer,
                                                    &_ButtonStoryMode})
    if (UiMenuMap_ModesButtons* b = button->get()) b->SetState(state);
}

void UiMenuMap_ModesButtonsManager::DisableButtons() {
  Debug::Log(" DisableButtons()");
  SetAll(eButtonState::disabled);
}

// Enabled means active look and no mark, so this also lifts an earlier DisableButtons.
void UiMenuMap_ModesButtonsManager::HideSelections() { SetAll(eButtonState::enabled); }

void UiMenuMap_ModesButtonsManager::Trigger(const char* name) {
  if (Animator* animator = _Animator.get()) animator->SetTrigger(name);
}

void UiMenuMap_ModesButtonsManager::ShowSelection(eActiveMode mode) {
  auto select = [](const Ref<UiMenuMap_ModesButtons>& button) {
    if (UiMenuMap_ModesButtons* b = button.get()) b->SetState(eButtonState::selected);
  };
  switch (mode) {
    case eActiveMode::endless:
      select(_ButtonEndless);
      Trigger("ENDLESS");
      break;
    case eActiveMode::raceia:
      select(_ButtonRaceIA);
      Trigger("RACEIA");
      break;
    case eActiveMode::multiplayer:
      select(_ButtonMultiplayer);
      Trigger("MULTIPLAYER");
      break;
    case eActiveMode::story:
      select(_ButtonStoryMode);
      Trigger("HISTORY");
      break;
    // A story level marks the story button but sends the animator nothing.
    case eActiveMode::storylevel: select(_ButtonStoryMode); break;
    case eActiveMode::unasigned: break;
  }
}
