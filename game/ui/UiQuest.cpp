/*
 * Start puts up a waiting overlay and calls createQuestList, which reloads the quests, takes the
 * overlay down and fills the scroll list with one prefab copy per quest. The sorted quests stay in
 * _questList, and each row's button gets its index in that list together with the quest. Update
 * sends the back key to goBack only while this screen is in front, and goBack works once because
 * it clears _active.
 */
#include "game/ui/UiQuest.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/quests/QzoQuestManager.h"
#include "game/store/StoreUi.h"
#include "game/ui/ButtonQuestObj.h"
#include "game/ui/GuiManager.h"
#include "game/ui/UISoundController.h"
#include "game/ui/UIWaiting.h"
#include "game/ui/localisation/LanguageSettings.h"

using namespace engine;

namespace {

constexpr const char* kWaiting = "UiWaiting";

void PlayButtonSound() {
  if (UISoundController* sounds = UISoundController::Instance()) sounds->playButtonSound();
}

}  // namespace

std::vector<std::shared_ptr<Quest>> UiQuest::DisplayOrder(const std::vector<std::shared_ptr<Quest>>& quests) {
  using S = Quest::QuestState;
  std::vector<std::shared_ptr<Quest>> ordered;
  // One pass over the input per state keeps the given order inside each group. A quest whose state
  // is not in this list gets no row.
  for (S state : {S::Failed, S::Upcoming, S::Completed, S::Actived})
    for (const auto& quest : quests)
      if (quest->State() == state) ordered.push_back(quest);
  return ordered;
}

// Ten items open on page 8, and two, one or none on page 0. The inner max keeps the upper bound at
// 0 for an empty list, because std::clamp needs its low bound not to exceed the high one.
int UiQuest::StartPage(int items) { return std::clamp(items - 2, 0, std::max(items - 1, 0)); }

void UiQuest::Start() {
  if (GuiManager* gui = GuiManager::Instance())
    if (GameObject* waiting = gui->AddGui(kWaiting))
      if (auto* overlay = waiting->GetComponent<UIWaiting>())
        overlay->SetProperties(LanguageSettings::GetString("txtGetQuestList"));
  createQuestList();
}

void UiQuest::createQuestList() {
  _questList.clear();
  if (QzoQuestManager* manager = QzoQuestManager::Instance()) {
    manager->reloadQuest();
    _questList = DisplayOrder(manager->getQuesets());
  } else {
    Debug::LogWarning("UiQuest: no quest list in this scene");
  }
  // Runs before the early return below, so the overlay also goes when the list or the prefab is
  // missing.
  if (GuiManager* gui = GuiManager::Instance()) gui->DestroyGui(kWaiting);

  VerticalScrollSnap* list = Vsp();
  GameObject* prefab = _itemPrefab.get();
  if (!list || !prefab) return;
  for (size_t i = 0; i < _questList.size(); ++i) {
    GameObject* item = Instantiate(prefab);
    item->setName(_questList[i]->Id());
    item->SetActive(true);
    if (auto* button = item->GetComponent<ButtonQuestObj>()) button->createButton(static_cast<int>(i), _questList[i]);
    list->AddChild(item);
  }
  const int page = StartPage(static_cast<int>(_questList.size()));
  list->StartingScreen = page;
  list->GoToScreen(page);
  // The template must not stay visible as an extra row; the copies were switched on one by one
  // above.
  prefab->SetActive(false);
}

void UiQuest::Update() {
  if (!Input::GetKeyDown(KeyCode::Escape)) return;
  GuiManager* gui = GuiManager::Instance();
  if (gui && gui->getIsFrontGui(gameObject())) goBack();
}

void UiQuest::goBack() {
  if (!_active) return;
  _active = false;
  PlayButtonSound();
  if (GuiManager* gui = GuiManager::Instance()) gui->ChangeGui("UiPlay");
  storeui::ButtonPress("goBack");
}
