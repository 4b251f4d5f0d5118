/*
 * Picks the menu's opening screen once, at scene start.
 */
#include "game/ui/MainMenuLoader.h"

#include <string>

#include "engine/core/Log.h"
#include "game/ui/GuiManager.h"

void MainMenuLoader::Start() {
  GuiManager* gui = GuiManager::Instance();
  if (!gui) {
    engine::Debug::LogError("MainMenuLoader: no screen manager");
    return;
  }
  if (!gui->FirstGui().empty()) {
    // Copied because FirstGui answers a reference into the manager, which listeners could change
    // while ChangeGui runs.
    std::string first = gui->FirstGui();
    gui->ChangeGui(first);
    gui->setFirstGui("");
  } else {
    gui->ChangeGui("UiPlay");
  }
}
