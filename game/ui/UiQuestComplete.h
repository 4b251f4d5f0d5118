#pragma once
// The short notice of a completed quest: the quest's icon for 3 s of game
// time, then its exit animation ("Exit") and, 2 s later, it closes. The quest
// manager opens it and opens the next waiting notice once it has gone.
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class Quest;

class UiQuestComplete : public engine::MonoBehaviour {
 public:
  static constexpr float kShowSeconds = 3.0f;
  static constexpr float kExitSeconds = 2.0f;
  static constexpr const char* kExitState = "Exit";

  // ---- authored ----
  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::Animator> _animator;

  void setValues(std::shared_ptr<Quest> pQuest);
  void Exit();
  void DestroyGui();

  const std::shared_ptr<Quest>& quest() const { return _quest; }

 private:
  engine::Routine iLife();

  std::shared_ptr<Quest> _quest;
};
