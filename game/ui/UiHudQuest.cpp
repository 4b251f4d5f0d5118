/*
 * Picks two quests once, when the HUD starts, and then keeps their texts current. init chooses the
 * most advanced and the soonest to end among the active quests, and only if it finds one does it
 * start RefreshInfo, which calls Refresh in a loop. A quest activated later is not picked up.
 */
#include "game/ui/UiHudQuest.h"

#include "engine/core/Routine.h"
#include "engine/format/NumberFormat.h"
#include "engine/input/Input.h"
#include "game/core/TimeConfiguration.h"
#include "game/quests/QzoQuestManager.h"
#include "game/race/Game.h"
#include "game/ui/GuiManager.h"
#include "game/ui/localisation/LanguageSettings.h"

using namespace engine;

namespace {

void Show(const Ref<GameObject>& container, bool on) {
  if (GameObject* go = container.get()) go->SetActive(on);
}

}  // namespace

void UiHudQuest::Start() {
  Show(_endsInContainer, false);
  Show(_completedContainer, false);
  _questTime = TimeSpan::Zero();
  _game = Game::Instance();
  init();
}

void UiHudQuest::init() {
  QzoQuestManager* manager = QzoQuestManager::Instance();
  if (!manager) return;
  const DateTime now = TimeConfiguration::Now();
  for (const std::shared_ptr<Quest>& quest : manager->getQuesets()) {
    if (quest->State() != Quest::QuestState::Actived) continue;
    _initialized = true;
    const int p = static_cast<int>(quest->getProgress() * 100.0f);
    // The first active quest is taken even at 0 percent. Later ones need a higher whole percent:
    // 40.2 and 40.9 both count as 40, so the earlier quest stays.
    if (!_mostAdvancedQzoQuest || p > _questRemaining) {
      _mostAdvancedQzoQuest = quest;
      _questRemaining = p;
    }
    if (quest->IsAllDays()) continue;  // it never ends
    const TimeSpan t = quest->ExpirationTime() - now;
    if (!_lessTimeQzoQuest || _questTime > t) {
      _lessTimeQzoQuest = quest;
      _questTime = t;
    }
  }
  // With no active quest both notices stay hidden. Past this point _mostAdvancedQzoQuest is set,
  // which Refresh relies on.
  if (!_initialized) return;
  // The ends-in notice counts down to the quest whose icon it shows.
  if (_lessTimeQzoQuest) _questExpiration = _lessTimeQzoQuest->ExpirationTime();
  if (Image* icon = _completedIcon.get()) icon->setSprite(_mostAdvancedQzoQuest->IconSprite());
  if (Image* icon = _endsInIcon.get(); icon && _lessTimeQzoQuest) icon->setSprite(_lessTimeQzoQuest->IconSprite());
  Show(_completedContainer, true);
  Show(_endsInContainer, _lessTimeQzoQuest != nullptr);
  StartCoroutine(RefreshInfo());
}

Routine UiHudQuest::RefreshInfo() {
  for (;;) {
    Refresh();
    co_await WaitForSeconds(kRefreshSeconds);
  }
}

void UiHudQuest::Refresh() {
  if (_lessTimeQzoQuest) {
    // Taken from the clock each time instead of counted down, so uneven or paused refreshes add no
    // drift.
    _questTime = _questExpiration - TimeConfiguration::Now();
    if (Text* text = _endsInText.get()) text->setText(LanguageSettings::GetString("txtEndsIn") + TimeText(_questTime));
  }
  if (Text* text = _completedText.get())
    text->setText(FormatGeneral7(_mostAdvancedQzoQuest->getProgress() * 100.0f) + "% " +
                  LanguageSettings::GetString("txtCompleted"));
}

// Only the two largest parts are given and the rest is dropped: 2 days 5 h 30 min gives "2 D 5H",
// 45 seconds gives "0 M 45S".
std::string UiHudQuest::TimeText(TimeSpan span) {
  if (span.Days() > 0) return std::to_string(span.Days()) + " D " + std::to_string(span.Hours()) + "H";
  if (span.Hours() <= 0) return std::to_string(span.Minutes()) + " M " + std::to_string(span.Seconds()) + "S";
  return std::to_string(span.Hours()) + " H " + std::to_string(span.Minutes()) + "M";
}

void UiHudQuest::Update() {
  Game* game = _game.get();
  if (!game || game->getGameState() != eGameState::play || !Input::GetKeyDown(KeyCode::Escape)) return;
  GuiManager* gui = GuiManager::Instance();
  if (gui && gui->getIsFrontGui(gameObject())) pressPause();
}

void UiHudQuest::pressPause() {
  // The fallback serves a press that comes before Start has set _game. Any state other than play
  // is left alone, so a press cannot disturb a pause or a finished race.
  Game* game = _game.get() ? _game.get() : Game::Instance();
  if (game && game->getGameState() == eGameState::play) game->setGameState(eGameState::pause);
}
