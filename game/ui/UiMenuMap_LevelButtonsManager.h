#pragma once
// The story levels laid on the mode map: one button per level on the
// authored anchor points, and two path lines through the anchors, one
// through the open levels and one from the last open level to the end.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILineRenderer.h"
#include "game/race/StoryMode.h"

class UiMenuMap_LevelButton : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::GameObject> _imgDisabled;
  engine::Ref<engine::GameObject> _imgAvailable;
  engine::Ref<engine::GameObject> _imgCompleted;
  engine::Ref<engine::GameObject> _imgMode_Race;
  engine::Ref<engine::GameObject> _imgMode_EndlessOneWay;
  engine::Ref<engine::GameObject> _imgMode_EndlessTwoWay;
  engine::Ref<engine::GameObject> _img_bgSelected;

  int Level() const { return _level; }
  const StoryModeLevel& StoryLevel() const { return _StoryLevel; }

  // Shows the level's state (disabled when forced), its mode icon and no
  // highlight.
  void SetValues(const StoryModeLevel& level, bool forcedisabled);
  void SetSelected(bool selected);
  // Asks the map to select this level.
  void OnPress();

 private:
  StoryModeLevel _StoryLevel;
  int _level = 0;
};

class UiMenuMap_LevelButtonsManager : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::GameObject> _buttonPrefab;  // carries UiMenuMap_LevelButton
  engine::Ref<engine::GameObject> _PositionsParent;
  engine::Ref<engine::UILineRenderer> _lineActiveLevels;
  engine::Ref<engine::UILineRenderer> _lineInactiveLevels;

  const std::vector<engine::Ref<UiMenuMap_LevelButton>>& ButtonList() const { return _ButtonList; }

  // Makes a button for each level that has an anchor, and draws the lines.
  void Init(bool forcedisabled);

 private:
  std::vector<engine::Ref<UiMenuMap_LevelButton>> _ButtonList;
};
