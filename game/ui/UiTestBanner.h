#pragma once
// Keeps its object drawn above every screen: each time the screen manager
// adds a screen, the object moves to the last place among its siblings.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/ui/IUiListener.h"

class GuiManager;

class UiTestBanner : public engine::MonoBehaviour, public IUiListener {
 public:
  void onUiAdded(std::string name) override;
  void onUiRemove(std::string) override {}

  void Start() override;
  void OnDestroy() override;

 private:
  engine::Ref<GuiManager> _gui;
};
