// PLACEHOLDER screens. Every screen below is opened by name somewhere in the
// game but is not made yet; each template here only shows the screen's name,
// marked as a placeholder, with a back action, so that the flow between
// screens runs end to end. A screen's real template replaces its entry here.
#include <string>
#include <vector>

#include "content/ui/UiBuild.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/ui/UiPlaceholderScreen.h"

using namespace engine;

namespace content::ui {

namespace {

enum class Back { None, ToMainMenu, Close };

struct Placeholder {
  const char* name;
  Back back;
};

// Menu screens go back to the main menu; screens opened over others (and
// the race screens) close. The race's own placeholders are in
// content/race/RaceScreens.cpp, the quick-match lobby's stand-in in
// content/race/EndScreens.cpp.
const std::vector<Placeholder> kScreens = {
    {"UiModeSelectionMultiplayer", Back::ToMainMenu},
    {"UiModeSelectionSingleplayer", Back::ToMainMenu},
    {"UiChallenge", Back::ToMainMenu},
    {"UiChallengeHistorial", Back::ToMainMenu},
    {"UiShareChallenge", Back::Close},
};

// A banner across the top of the screen, so a placeholder never hides or
// blocks the screens below it.
UiPlaceholderScreen* BuildPlaceholder(GameObject& root, Back back) {
  ScreenRoot(root);
  auto* screen = root.AddComponent<UiPlaceholderScreen>();
  screen->_hasBack = back != Back::None;
  screen->_backTo = back == Back::ToMainMenu ? "UiPlay" : "";

  GameObject* banner = Child("Banner", root.transform(), {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -50.0f}, {0.0f, 100.0f});
  AddImage(*banner, colors::kPlaceholder);
  GameObject* title = Child("Title", banner->transform(), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {-400.0f, 0.0f});
  screen->_title = AddLabel(*title, 34, TextAnchor::MiddleCenter, colors::kText, FontStyle::Bold);

  if (screen->_hasBack) {
    Ref<UiPlaceholderScreen> self(screen);
    AddButton("ButtonBack", banner->transform(), "txtBack", {0.0f, 0.5f}, {0.0f, 0.5f}, {130.0f, 0.0f},
              {220.0f, 76.0f}, colors::kButton, [self] {
                if (UiPlaceholderScreen* s = self.get()) s->goBack();
              });
  }
  return screen;
}

const bool registered = [] {
  for (const Placeholder& p : kScreens) {
    Back back = p.back;
    Resources::RegisterTemplate(std::string("Ui/") + p.name, [back](GameObject& root) { BuildPlaceholder(root, back); });
  }
  return true;
}();

}  // namespace

}  // namespace content::ui
