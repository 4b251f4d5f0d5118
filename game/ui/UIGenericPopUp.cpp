/*
 * Sets up one popup layout, then waits for a single answer. Accept, goBack and the back key all
 * end in Answer, which hands the result to the stored callback and destroys the popup.
 */
#include "game/ui/UIGenericPopUp.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Vector3.h"
#include "game/ui/GuiManager.h"

using namespace engine;

namespace {

void Show(const Ref<GameObject>& object, bool on) {
  if (GameObject* go = object.get()) go->SetActive(on);
}

}  // namespace

void UIGenericPopUp::SetProperties(ePopUpType _popUpType, const std::string& _title, const std::string& _description,
                                   std::function<void(bool)> _callback) {
  if (_callback) callback = std::move(_callback);

  // Everything is reset before the switch, so a second call with another type leaves no part of
  // the earlier layout on.
  Show(notification, false);
  Show(desition, false);
  Show(warning, false);
  Show(positive, false);
  Show(btn_close, true);
  if (loadingWheel) loadingWheel->gameObject()->SetActive(false);

  switch (_popUpType) {
    case ePopUpType::Notification: Show(notification, true); break;
    case ePopUpType::Desition: Show(desition, true); break;
    case ePopUpType::Warning: Show(warning, true); break;
    case ePopUpType::Positive: Show(positive, true); break;
    case ePopUpType::Waiting:
      if (loadingWheel) loadingWheel->gameObject()->SetActive(true);
      Show(btn_close, false);
      break;
  }

  if (description) description->setText(_description);
  if (title) title->setText(_title);
}

void UIGenericPopUp::Update() {
  // The visible wheel is what marks the waiting layout here; returning early is what keeps the
  // back key from closing it.
  if (loadingWheel && loadingWheel->gameObject()->activeSelf()) {
    // One degree per frame whatever the frame time, as the wheel always did.
    loadingWheel->transform()->Rotate(Vector3{0.0f, 0.0f, -1.0f});
    return;
  }
  if (!Input::GetKeyDown(KeyCode::Escape)) return;
  GuiManager* gui = GuiManager::Instance();
  if (gui && gui->getIsFrontGui(gameObject())) goBack();
}

void UIGenericPopUp::Accept() { Answer(true); }

void UIGenericPopUp::goBack() { Answer(false); }

void UIGenericPopUp::Answer(bool yes) {
  if (_answered) return;
  // Set before the callback runs, so a callback that calls Accept or goBack again gets no second
  // answer.
  _answered = true;
  auto answer = std::move(callback);
  callback = nullptr;
  if (answer) answer(yes);
  // Destroyed last, so the popup still exists while the callback runs.
  Destroy(gameObject());
}
