#pragma once
// Opens the first screen of the menu scene: the screen a previous scene
// asked for (GuiManager::FirstGui, then cleared), else the main menu.
#include "engine/core/Behaviour.h"

class MainMenuLoader : public engine::MonoBehaviour {
 public:
  void Start() override;
};
