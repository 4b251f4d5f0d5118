/*
 * Builds the story path: level buttons placed on the anchors, and two lines that split the path at
 * the last open level. Init pairs anchors and levels by number, fills the buttons through
 * SetValues and keeps them in _ButtonList, where UiMenuMap finds the one to mark as selected. A
 * press is handed to the UiMenuMap above the button in the hierarchy, which decides whether the
 * level may be chosen.
 */
#include "game/ui/UiMenuMap_LevelButtonsManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/Main.h"
#include "game/ui/UiMenuMap.h"

using namespace engine;

namespace {
void Show(const Ref<GameObject>& go, bool shown) {
  if (GameObject* g = go.get()) g->SetActive(shown);
}
}  // namespace

void UiMenuMap_LevelButton::SetValues(const StoryModeLevel& level, bool forcedisabled) {
  _StoryLevel = level;
  _level = level.Level;
  const eStoryLevelState state = level.State;
  // A forced lock changes only the state picture: an available level shows the disabled one, while
  // its mode icon stays visible and the stored record keeps its real state.
  Show(_imgDisabled, state == eStoryLevelState::disabled || forcedisabled);
  Show(_imgAvailable, state == eStoryLevelState::available && !forcedisabled);
  Show(_imgCompleted, state == eStoryLevelState::finished && !forcedisabled);
  Show(_imgMode_Race, level.GameMode == eGameMode::Race);
  Show(_imgMode_EndlessOneWay, level.GameMode == eGameMode::OneWay);
  Show(_imgMode_EndlessTwoWay, level.GameMode == eGameMode::TwoWay);
  // The pressed look shows on the picture of the level's state.
  const Ref<GameObject>& look = state == eStoryLevelState::finished    ? _imgCompleted
                                : state == eStoryLevelState::available ? _imgAvailable
                                                                       : _imgDisabled;
  if (Button* button = GetComponent<Button>())
    if (GameObject* picture = look.get())
      if (Image* image = picture->GetComponent<Image>()) button->setTargetGraphic(image);
  SetSelected(false);
}

void UiMenuMap_LevelButton::SetSelected(bool selected) { Show(_img_bgSelected, selected); }

void UiMenuMap_LevelButton::OnPress() {
  if (UiMenuMap* map = GetComponentInParent<UiMenuMap>()) map->SelectStoryLevel(_level);
}

void UiMenuMap_LevelButtonsManager::Init(bool forcedisabled) {
  _ButtonList.clear();
  GameObject* prefab = _buttonPrefab.get();
  GameObject* anchors = _PositionsParent.get();
  Main* main = Main::Instance();
  StoryMode* story = main ? main->StoryMode() : nullptr;
  if (!prefab || !anchors || !story) return;
  std::vector<Vector2> points;
  int lastOpen = 1;
  Transform* parent = anchors->transform();
  // Stops at the smaller count: 25 anchors and 20 levels give 20 rounds. Levels count from 1,
  // children from 0.
  for (int level = 1; level <= parent->childCount() && level <= story->GetLevelsCount(); ++level) {
    Transform* anchor = parent->GetChild(level - 1);
    GameObject* copy = Instantiate(prefab, anchor);
    copy->setName("Level" + std::to_string(level));
    copy->transform()->setLocalPosition({0.0f, 0.0f, 0.0f});
    copy->transform()->setLocalRotation(Quaternion::identity());
    copy->SetActive(true);
    auto* button = copy->GetComponent<UiMenuMap_LevelButton>();
    const std::optional<StoryModeLevel> record = story->GetStoryLevel(level);
    if (button && record) {
      _ButtonList.emplace_back(button);
      button->SetValues(*record, forcedisabled);
      if (record->State != eStoryLevelState::disabled) lastOpen = level;
    }
    const Vector3 at = anchor->localPosition();
    points.push_back({at.x, at.y});
  }
  // lastOpen starts at 1, so the first point belongs to the active line even when every level is
  // disabled; min keeps the range valid when there are no points.
  const size_t open = std::min(static_cast<size_t>(lastOpen), points.size());
  if (UILineRenderer* line = _lineActiveLevels.get()) {
    line->setPoints(std::vector<Vector2>(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(open)));
    line->transform()->setLocalPosition({50.0f, 50.0f, 50.0f});
  }
  if (UILineRenderer* line = _lineInactiveLevels.get()) {
    // Starts on the last open point, which both lines share, so the path has no gap. With ten
    // points and levels 1 to 4 open, the active line takes indices 0 to 3 and this one 3 to 9.
    const size_t from = open > 0 ? open - 1 : 0;
    line->setPoints(std::vector<Vector2>(points.begin() + static_cast<std::ptrdiff_t>(from), points.end()));
    line->transform()->setLocalPosition({50.0f, 50.0f, 50.0f});
  }
}
