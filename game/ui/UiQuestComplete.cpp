/*
 * setValues stores the quest, shows its icon and starts the coroutine that later plays the exit
 * state and removes the notice.
 */
#include "game/ui/UiQuestComplete.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "game/quests/Quest.h"
#include "game/ui/GuiManager.h"

using namespace engine;

void UiQuestComplete::setValues(std::shared_ptr<Quest> pQuest) {
  _quest = std::move(pQuest);
  if (Image* icon = _icon.get()) {
    icon->setSprite(_quest ? _quest->IconSprite() : nullptr);
    icon->gameObject()->SetActive(true);
  }
  // An authored animator wins; the search through the children is only the fallback.
  if (!_animator.get()) _animator = GetComponentInChildren<Animator>();
  StartCoroutine(iLife());
}

Routine UiQuestComplete::iLife() {
  co_await WaitForSeconds(kShowSeconds);
  Exit();
  co_await WaitForSeconds(kExitSeconds);
  DestroyGui();
}

void UiQuestComplete::Exit() {
  if (Animator* animator = _animator.get()) animator->Play(kExitState);
}

void UiQuestComplete::DestroyGui() {
  if (GuiManager* gui = GuiManager::Instance()) {
    gui->DestroyGui(gameObject());
  } else {
    // Without a manager the object is destroyed directly, so the notice goes either way.
    Destroy(gameObject());
  }
}
