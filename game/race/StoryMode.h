#pragma once
// The story campaign: numbered levels, each a fixed race set-up, with their
// progress in the preferences.
//
// STAND-IN until story mode is made: the level list is empty, so no level
// is found.
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/core/eBikeCategory.h"
#include "game/core/eGameMode.h"
#include "game/core/eWeather.h"

struct StoryModeLevel {
  int Level = 0;  // 1-based
  eGameMode GameMode = eGameMode::OneWay;
  eWeather Weather = eWeather::cleared;
  bool Night = false;
  int Distance = 0;  // metres
  int Time = 0;      // seconds
  int RaceOpponentsCount = 0;
  eBikeCategory RaceOpponentsCategory = eBikeCategory::initial;
  int Reward = 0;  // coins
};

class StoryMode : public engine::MonoBehaviour {
 public:
  // The level being played; none when there is no level.
  std::optional<StoryModeLevel> GetStoryLevel() const {
    if (_currentLevelIndex < 0 || _currentLevelIndex >= static_cast<int>(_storyModeLevels.size())) return std::nullopt;
    return _storyModeLevels[static_cast<size_t>(_currentLevelIndex)];
  }
  // The last level with that number, or none.
  std::optional<StoryModeLevel> GetStoryLevel(int level) const {
    std::optional<StoryModeLevel> found;
    for (const StoryModeLevel& l : _storyModeLevels)
      if (l.Level == level) found = l;
    return found;
  }
  void SetLevel(int level) {
    for (size_t i = 0; i < _storyModeLevels.size(); ++i)
      if (_storyModeLevels[i].Level == level) _currentLevelIndex = static_cast<int>(i);
  }
  void SetLevelStateFinished() {}
  int GetLevelsCount() const { return static_cast<int>(_storyModeLevels.size()); }
  // Builds the in-memory progress; nothing to build without levels.
  void Init() {}

 private:
  std::vector<StoryModeLevel> _storyModeLevels;
  int _currentLevelIndex = 0;
};
