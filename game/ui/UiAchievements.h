#pragma once
// "UiAchievements": every achievement of the game as one page of a vertical
// snap list, with its picture, localised texts, points and completed mark.
// It signs the player in first; a refused sign-in shows a notification and
// goes back to the main menu. Close (button, or the back key held while the
// screen is in front) goes back to the main menu.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/platform/GamesService.h"
#include "engine/ui/VerticalScrollSnap.h"

class AchievementContainer;

class UiAchievements : public engine::MonoBehaviour {
 public:
  static constexpr float kReposStepSeconds = 0.15f;

  // ---- authored ----
  engine::Ref<AchievementContainer> _btnAchievement;  // the row template, inside the list
  engine::Ref<engine::VerticalScrollSnap> _scroll;

  void LoginToGetAchievements(bool result);
  void LoginErrorCallback(bool);
  void loadAchievementsList(const std::vector<engine::GamesAchievementDescription>& descriptions);
  void goClose();

  int scrollCant = 0;

  void Start() override;
  void Update() override;

 private:
  engine::Routine repos();
  bool _closed = false;
};
