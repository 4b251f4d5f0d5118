// PLACEHOLDER screens. Every screen below is opened by name somewhere in the
// game but is not made yet; each template here only shows the screen's name,
// marked as a placeholder, with a back action, so that the flow between
// screens runs end to end. A screen's real template replaces its entry here.
#include <iterator>
#include <string>
#include <vector>

#include "content/store/StoreTemplates.h"
#include "content/ui/PopupTemplates.h"
#include "content/ui/UiBuild.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/ads/crosspromotion/CrossPromotionMenuLink.h"
#include "game/core/Configuration.h"
#include "game/core/DailyGiftManager.h"
#include "game/core/GameModeConfiguration.h"
#include "game/core/Main.h"
#include "game/store/PushiapManager.h"
#include "game/ui/GuiManager.h"
#include "game/ui/UIGenericPopUp.h"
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
    {"UiPushNews", Back::Close},
    {"UiShareChallenge", Back::Close},
};

// With the debug tools on, the debug menu stands in front of the main menu
// at each opening (one, however often the menu opens).
void OpenDebugMenu() {
  Main* root = Main::Instance();
  GuiManager* gui = GuiManager::Instance();
  if (!root || !root->DebugTools() || !gui) return;
  gui->DestroyGui("UiTest");
  gui->AddGui("UiTest");
}

// Placeholders of screens that callers set up as generic popups.
const std::vector<const char*> kPopupScreens = {"UiExit"};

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

// Until the main menu is made: marked buttons, in a column on the left (the
// offer buttons take the right), that start a training race and each
// endless mode straight away.
void AddRaceButtons(GameObject& root) {
  struct Race {
    const char* name;
    const char* caption;
    eGameMode mode;
  };
  const Race races[] = {
      {"ButtonTraining", "Training (placeholder)", eGameMode::Race},
      {"ButtonOneWay", "One way (placeholder)", eGameMode::OneWay},
      {"ButtonTwoWay", "Two way (placeholder)", eGameMode::TwoWay},
  };
  for (size_t i = 0; i < std::size(races); ++i) {
    const Race race = races[i];
    Button* button = AddButton(race.name, root.transform(), "", {0.0f, 0.5f}, {0.0f, 0.5f},
                               {180.0f, 90.0f - 110.0f * static_cast<float>(i)}, {300.0f, 90.0f}, colors::kPlaceholder,
                               [mode = race.mode] {
                                 GameModeConfiguration& modes = Configuration::Instance().GameMode();
                                 modes.SetStoryMode(0);
                                 modes.setGameMode(mode);
                                 if (mode == eGameMode::Race) modes.setRaceMode(eRaceMode::RaceIA);
                                 if (GuiManager* gui = GuiManager::Instance()) gui->LoadScene(eScenes::SceneInGame);
                               });
    GameObject* label = FillChild("Caption", button->transform());
    AddLabel(*label, 26, TextAnchor::MiddleCenter, colors::kText, FontStyle::Bold)->setText(race.caption);
  }
}

void BuildPopupPlaceholder(GameObject& root, const std::string& name) {
  BuildGenericPopUp(root, colors::kPlaceholder);
  // Marks the popup as a placeholder; it has no back of its own.
  root.AddComponent<UiPlaceholderScreen>()->_hasBack = false;
  GameObject* mark = Child("PlaceholderMark", root.transform(), {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -30.0f},
                           {0.0f, 60.0f});
  AddLabel(*mark, 26, TextAnchor::MiddleCenter)->setText(name + " (placeholder)");
}

const bool registered = [] {
  for (const Placeholder& p : kScreens) {
    Back back = p.back;
    Resources::RegisterTemplate(std::string("Ui/") + p.name, [back](GameObject& root) { BuildPlaceholder(root, back); });
  }
  // The main menu carries its offer buttons and, each time it opens, offers
  // the custom pack when it is due, else asks for the daily gift.
  Resources::RegisterTemplate("Ui/UiPlay", [](GameObject& root) {
    BuildPlaceholder(root, Back::None);
    root.GetComponent<UiPlaceholderScreen>()->_onOpen = [] {
      OpenDebugMenu();
      PushiapManager& offers = PushiapManager::Instance();
      if (offers.GetShouldPushCustomPack()) {
        offers.ShowCustomPack();
      } else if (DailyGiftManager* gift = DailyGiftManager::Instance()) {
        gift->ShowDailyGift();
      }
    };
    AddMenuOfferButtons(root);
    // The way to the options, in the banner's right corner.
    AddButton("goConfiguration", root.transform()->Find("Banner"), "txtOptions", {1.0f, 0.5f}, {1.0f, 0.5f},
              {-130.0f, 0.0f}, {220.0f, 76.0f}, colors::kButton, [] {
                if (GuiManager* gui = GuiManager::Instance()) gui->ChangeGui("UiGameOptions");
              });
    // The cross-promotion view shows over the menu while it is open.
    root.AddComponent<CrossPromotionMenuLink>();
    AddRaceButtons(root);
  });
  for (const char* name : kPopupScreens) {
    std::string n(name);
    Resources::RegisterTemplate("Ui/" + n, [n](GameObject& root) { BuildPopupPlaceholder(root, n); });
  }
  return true;
}();

}  // namespace

}  // namespace content::ui
