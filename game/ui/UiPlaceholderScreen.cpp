#include "game/ui/UiPlaceholderScreen.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/ui/GuiManager.h"

using namespace engine;

void UiPlaceholderScreen::Start() {
  if (_title) _title->setText(gameObject()->name() + " (placeholder)");
  if (_onOpen) _onOpen();
}

void UiPlaceholderScreen::Update() {
  if (!_hasBack || !Input::GetKeyDown(KeyCode::Escape)) return;
  GuiManager* gui = GuiManager::Instance();
  if (gui && gui->getIsFrontGui(gameObject())) goBack();
}

void UiPlaceholderScreen::goBack() {
  if (!_hasBack || _closed) return;
  // The callback is taken out of the member first, so it runs once, from a local that does not
  // depend on this object.
  if (auto callback = std::move(_callback)) {
    _callback = nullptr;
    _closed = true;
    Destroy(gameObject());
    callback();
    return;
  }
  GuiManager* gui = GuiManager::Instance();
  if (!gui) return;
  _closed = true;
  if (!_backTo.empty()) {
    gui->ChangeGui(_backTo);
  } else {
    gui->DestroyGui(gameObject());
  }
}
