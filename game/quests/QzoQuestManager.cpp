/*
 * Game events go to every quest in the list, and a completed quest gets a notice, at once or
 * through a coroutine that waits for the open one to go. Claiming reads the completed state, marks
 * or resets the quest, and returns the reward text to the caller.
 */
#include "game/quests/QzoQuestManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/CachedLookup.h"
#include "game/ui/GuiManager.h"
#include "game/ui/UiQuestComplete.h"

using namespace engine;

Ref<Component> QzoQuestManager::_instance;

QzoQuestManager::QzoQuestManager(const QzoQuestManager& other) : MonoBehaviour(other) {
  // Copying the shared pointers alone would make both managers advance the same Quest objects.
  for (const auto& quest : other._quests) _quests.push_back(std::make_shared<Quest>(*quest));
}

QzoQuestManager* QzoQuestManager::Instance() { return FindCached<QzoQuestManager>(_instance); }

void QzoQuestManager::Start() { reloadQuest(); }

void QzoQuestManager::reloadQuest() {
  for (const auto& quest : _quests) quest->Init();
}

const std::vector<std::shared_ptr<Quest>>& QzoQuestManager::getQuesets() {
  reloadQuest();
  return _quests;
}

bool QzoQuestManager::IncrementEvent(std::string_view pEvent, int pPoints) {
  std::shared_ptr<Quest> completed;
  for (const auto& quest : _quests)
    if (quest->addPoints(pEvent, pPoints)) completed = quest;
  if (!completed) return false;
  if (!_uqc.get()) {
    ShowNotice(completed);
  } else {
    StartCoroutine(iNoticeWhenFree(completed));
  }
  return true;
}

void QzoQuestManager::ShowNotice(const std::shared_ptr<Quest>& quest) {
  GuiManager* gui = GuiManager::Instance();
  GameObject* screen = gui ? gui->AddGui(kNoticeScreen) : nullptr;
  auto* notice = screen ? screen->GetComponent<UiQuestComplete>() : nullptr;
  if (!notice) {
    Debug::LogWarning("QzoQuestManager: no completion notice could be shown for " + quest->Id());
    return;
  }
  _uqc = notice;
  notice->setValues(quest);
}

// The quest is held by value so that it lives across the waits. If two of these wake in the same
// frame, the first sets _uqc through ShowNotice and the second goes on waiting.
Routine QzoQuestManager::iNoticeWhenFree(std::shared_ptr<Quest> quest) {
  while (_uqc.get()) co_await NextFrame();
  ShowNotice(quest);
}

std::string QzoQuestManager::ClaimMilestone(std::string_view pId) {
  std::string reward;
  for (const auto& quest : _quests) {
    if (quest->Id() != pId || quest->State() != Quest::QuestState::Completed) continue;
    if (quest->IsAllDays()) {
      // The state stays Completed after a claim here, so this flag is what stops a second reward.
      if (quest->getClaimed()) continue;
      quest->setClaimed();
      reward = quest->Reward();
    } else {
      reward = quest->claimReward();
    }
  }
  // The claim is on disk before anything is paid for it.
  if (!reward.empty()) PlayerPrefs::Save();
  return reward;
}

std::shared_ptr<Quest> QzoQuestManager::getQuest(std::string_view pQuestKey) const {
  for (const auto& quest : _quests)
    if (quest->Id() == pQuestKey) return quest;
  return nullptr;
}
