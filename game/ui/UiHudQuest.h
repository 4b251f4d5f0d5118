#pragma once
// The quest part of the race HUD: two notices about the player's open
// quests, refreshed every second of game time. One shows the quest with the
// most progress and how much of it is done ("40% Completed"); the other the
// quest that ends first and how long it has left ("Ends in 2 D 5H"). Quests
// that never end (the day All) may be the most advanced, never the first to
// end. It also turns the back key into the pause while the race is in play
// and the HUD is the front screen.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/format/DateTime.h"
#include "engine/format/TimeSpan.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Game;
class Quest;

class UiHudQuest : public engine::MonoBehaviour {
 public:
  static constexpr float kRefreshSeconds = 1.0f;

  // ---- authored ----
  engine::Ref<engine::GameObject> _endsInContainer;
  engine::Ref<engine::GameObject> _completedContainer;
  engine::Ref<engine::Text> _endsInText;
  engine::Ref<engine::Text> _completedText;
  engine::Ref<engine::Image> _endsInIcon;
  engine::Ref<engine::Image> _completedIcon;

  // Pauses the race when it is in play.
  void pressPause();

  // "2 D 5H", "7 H 42M" or "14 M 3S", by the largest part of the span.
  static std::string TimeText(engine::TimeSpan span);

  const std::shared_ptr<Quest>& mostAdvancedQuest() const { return _mostAdvancedQzoQuest; }
  const std::shared_ptr<Quest>& lessTimeQuest() const { return _lessTimeQzoQuest; }

  void Start() override;
  void Update() override;

 private:
  void init();
  void Refresh();
  engine::Routine RefreshInfo();

  engine::Ref<Game> _game;
  bool _initialized = false;
  std::shared_ptr<Quest> _mostAdvancedQzoQuest;
  int _questRemaining = 0;
  std::shared_ptr<Quest> _lessTimeQzoQuest;
  engine::TimeSpan _questTime;
  engine::DateTime _questExpiration;
};
