/*
 * Listens to the screen manager from Start to OnDestroy; Start also moves the object last itself,
 * since screens already open send no event.
 */
#include "game/ui/UiTestBanner.h"

#include "engine/core/Transform.h"
#include "game/ui/GuiManager.h"

using namespace engine;

void UiTestBanner::Start() {
  _gui = GuiManager::Instance();
  if (GuiManager* gui = _gui.get()) gui->AddListener(this);
  transform()->SetAsLastSibling();
}

void UiTestBanner::OnDestroy() {
  if (GuiManager* gui = _gui.get()) gui->RemoveListener(this);
}

void UiTestBanner::onUiAdded(std::string) { transform()->SetAsLastSibling(); }
