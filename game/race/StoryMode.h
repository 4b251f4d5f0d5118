#pragma once
// The story campaign: numbered levels, each a fixed race set-up (game mode,
// road landscape, weather, day or night, distance, time, opponents of race
// levels) with a coin reward. The list is authored; each level's progress
// lives in the preferences ("story_mode_level_state" + its 0-based index).
// The component sits under the persistent root, reached through
// Main::StoryMode().
//
// Levels go disabled -> available -> finished. The first level is always
// playable; finishing a level stores it finished and makes the next one
// available. A finished level pays a share of its authored reward when it is
// played again (10 % by default), computed from the authored figure, so the
// reduction happens once however often the progress is rebuilt.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/core/eBikeCategory.h"
#include "game/core/eGameMode.h"
#include "game/core/eWeather.h"
#include "game/world/eRoadType.h"

// Stored in the preferences; the numbers never change.
enum class eStoryLevelState : int {
  disabled = 0,
  available = 1,
  finished = 2,
};

struct StoryModeLevel {
  int Level = 0;  // 1-based, from the list order
  eStoryLevelState State = eStoryLevelState::disabled;
  eGameMode GameMode = eGameMode::OneWay;
  eRoadType RoadType = eRoadType::campo;
  eWeather Weather = eWeather::cleared;
  bool Night = false;
  int Distance = 0;  // m: the checkpoint of OneWay/TwoWay levels, the race length of Race levels
  int Time = 0;      // s: the clock of OneWay/TwoWay levels, the ghosts' time of Race levels
  int RaceOpponentsCount = 0;
  eBikeCategory RaceOpponentsCategory = eBikeCategory::initial;
  int Reward = 0;  // coins for finishing the level
};

class StoryMode : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  float _levelFinishedRewardFactor = 0.1f;  // share of the reward a finished level pays again

  // The authored list, in level order. A row that no race could be set up
  // from (see LevelFault) is refused with a logged error.
  void SetLevels(std::vector<StoryModeLevel> levels);
  // Why a row cannot be a level: a road type outside 0..25, a weather
  // outside 0..3, a distance or time of 0 or less, or a Race level without
  // opponents; "" for a good row.
  static std::string LevelFault(const StoryModeLevel& level);

  // Numbers the levels and loads their progress from the preferences; the
  // first level is available at least (in memory only). Runs when first
  // enabled and again after a cloud-save restore.
  void Init();

  // The level at the current index; a neutral level (number 0, reward 0)
  // when the list is empty.
  StoryModeLevel GetStoryLevel() const;
  // The last level in list order with that number, or none.
  std::optional<StoryModeLevel> GetStoryLevel(int level) const;
  // Makes the last available level current and answers its number.
  int GetLastLevelAvailable();
  // Makes the last level with that number current; an unknown number
  // changes nothing.
  void SetLevel(int level);
  void SetNextLevel();
  // Marks the current level finished, reduces its reward and makes the next
  // disabled level available, in memory and in the preferences. A level
  // that is not available is left alone.
  void SetLevelStateFinished();
  // Finished levels in percent of all, rounded down; 0 without levels.
  int GetProgress() const;
  int GetLevelsCount() const { return static_cast<int>(_storyModeLevels.size()); }

  void Start() override;

 private:
  // True when there is no level, logged once.
  bool NoLevels() const;
  int ReducedReward(size_t index) const;

  std::vector<StoryModeLevel> _storyModeLevels;
  std::vector<int> _authoredRewards;  // Reward of each row as authored
  int _currentLevelIndex = 0;
  int _lastAvailableLevelIndex = 0;
  mutable bool _emptyLogged = false;
};
