// PLACEHOLDER race screens: the countdown, the HUD read-outs, the revive
// offer and the game-over screen, each marked as a placeholder, with what
// the race needs of them to run end to end. A screen's real template
// replaces its entry here.
#include <functional>
#include <string>
#include <vector>

#include "content/quests/QuestContent.h"
#include "content/ui/UiBuild.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/ui/UiCountDown.h"
#include "game/ui/UiGameOver.h"
#include "game/ui/UiIngameInfo.h"
#include "game/ui/UiRevive.h"

using namespace engine;

namespace content::ui {
namespace {

// A banner across the top with the screen's name, marked as a placeholder.
Transform* Banner(GameObject& root, const std::string& name) {
  ScreenRoot(root);
  GameObject* banner = Child("Banner", root.transform(), {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -50.0f}, {0.0f, 100.0f});
  AddImage(*banner, colors::kPlaceholder);
  GameObject* title = Child("Title", banner->transform(), {0.0f, 0.0f}, {1.0f, 1.0f});
  AddLabel(*title, 30, TextAnchor::MiddleCenter, colors::kText, FontStyle::Bold)->setText(name + " (placeholder)");
  return banner->transform();
}

struct Action {
  const char* name;
  const char* caption;
};

// A row of buttons in the middle of the screen, each calling `press` with
// its index.
template <class Screen>
void Buttons(GameObject& root, Screen* screen, const std::vector<Action>& actions,
             std::function<void(Screen&, size_t)> press) {
  Ref<Screen> self(screen);
  const float step = 300.0f;
  const float first = -step * static_cast<float>(actions.size() - 1) * 0.5f;
  for (size_t i = 0; i < actions.size(); ++i) {
    Button* button = AddButton(actions[i].name, root.transform(), "", {0.5f, 0.5f}, {0.5f, 0.5f},
                               {first + step * static_cast<float>(i), 0.0f}, {260.0f, 80.0f}, colors::kButton,
                               [self, press, i] {
                                 if (Screen* s = self.get()) press(*s, i);
                               });
    GameObject* label = FillChild("Caption", button->transform());
    AddLabel(*label, 30, TextAnchor::MiddleCenter)->setText(actions[i].caption);
  }
}

void BuildCountDown(GameObject& root) {
  ScreenRoot(root);
  GameObject* count = Child("Count", root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 120.0f}, {400.0f, 200.0f});
  auto* screen = root.AddComponent<UiCountDown>();
  screen->_count = AddLabel(*count, 120, TextAnchor::MiddleCenter, colors::kText, FontStyle::Bold);
}

void BuildHud(GameObject& root) {
  ScreenRoot(root);
  GameObject* info = Child("Info", root.transform(), {0.0f, 1.0f}, {0.0f, 1.0f}, {330.0f, -40.0f}, {620.0f, 60.0f});
  auto* hud = root.AddComponent<UiIngameInfo>();
  hud->_info = AddLabel(*info, 34, TextAnchor::MiddleLeft, colors::kText, FontStyle::Bold);
  AddQuestHud(root);
}

void BuildRevive(GameObject& root) {
  Banner(root, "UiRevive");
  root.AddComponent<UiRevive>();
}

void BuildGameOver(GameObject& root) {
  Banner(root, "UiGameOver");
  auto* screen = root.AddComponent<UiGameOver>();
  Buttons<UiGameOver>(root, screen, {{"ButtonRestart", "Restart"}, {"ButtonMenu", "Menu"}}, [](UiGameOver& s, size_t i) {
    if (i == 0) s.goRestart();
    else s.goMainMenu();
  });
}

const bool registered = [] {
  Resources::RegisterTemplate("Ui/UiCountDown", BuildCountDown);
  Resources::RegisterTemplate("Ui/UiHudQuest", BuildHud);
  Resources::RegisterTemplate("Ui/UiRevive", BuildRevive);
  Resources::RegisterTemplate("Ui/UiGameOver", BuildGameOver);
  return true;
}();

}  // namespace
}  // namespace content::ui
