/*
 * Keeps the list of story levels, the level selected for play and each level's state, and unlocks
 * the next level when one is finished. SetLevels fills the list, then Init merges in the stored
 * states; selection and finishing work on the result. Levels and authored rewards sit in two
 * vectors that share one 0-based index, which is also the key of the stored state, while level
 * numbers start at 1.
 */
#include "game/race/StoryMode.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "game/core/Configuration.h"

using namespace engine;

namespace {

GameModeConfiguration& Progress() { return Configuration::Instance().GameMode(); }

}  // namespace

// Replaces the whole list. A refused row leaves no gap: if row 2 of 3 is refused, row 3 becomes
// level 2 and uses stored state 1. Stored states are not read here, so Init has to follow.
void StoryMode::SetLevels(std::vector<StoryModeLevel> levels) {
  _storyModeLevels.clear();
  _authoredRewards.clear();
  for (size_t row = 0; row < levels.size(); ++row) {
    StoryModeLevel& level = levels[row];
    if (std::string fault = LevelFault(level); !fault.empty()) {
      Debug::LogError("StoryMode: level row " + std::to_string(row + 1) + " refused: " + fault);
      continue;
    }
    level.Level = static_cast<int>(_storyModeLevels.size()) + 1;
    // Pushed together with the level, so both vectors keep the same length and order.
    _authoredRewards.push_back(level.Reward);
    _storyModeLevels.push_back(level);
  }
  _currentLevelIndex = 0;
  _lastAvailableLevelIndex = 0;
  _emptyLogged = false;
}

// Returns the first fault found, or an empty string for a usable level. The ranges in the texts
// are written out by hand and do not follow kRoadTypeCount or eWeather.
std::string StoryMode::LevelFault(const StoryModeLevel& level) {
  const int road = static_cast<int>(level.RoadType);
  if (road < 0 || road >= kRoadTypeCount) return "road type " + std::to_string(road) + " is outside 0..25";
  const int weather = static_cast<int>(level.Weather);
  if (weather < 0 || weather > static_cast<int>(eWeather::snow))
    return "weather " + std::to_string(weather) + " is outside 0..3";
  if (level.Distance <= 0) return "distance " + std::to_string(level.Distance) + " is not above 0";
  if (level.Time <= 0) return "time " + std::to_string(level.Time) + " is not above 0";
  if (level.GameMode == eGameMode::Race && level.RaceOpponentsCount < 1) return "a race level without opponents";
  return {};
}

void StoryMode::Start() { Init(); }

// Can be repeated: states are read afresh and rewards are worked out from the authored figures.
void StoryMode::Init() {
  if (NoLevels()) return;
  for (size_t i = 0; i < _storyModeLevels.size(); ++i) {
    StoryModeLevel& level = _storyModeLevels[i];
    level.Level = static_cast<int>(i) + 1;
    level.State = static_cast<eStoryLevelState>(Progress().GetStoryModeLevelState(static_cast<int>(i)));
    // Always from the authored figure: rebuilding the progress (a restart, a
    // restore) must not reduce a finished level's reward again.
    level.Reward = level.State == eStoryLevelState::finished ? ReducedReward(i) : _authoredRewards[i];
    // The loop runs upwards, so the highest available level wins. With none available the index
    // keeps its earlier value.
    if (level.State == eStoryLevelState::available) _lastAvailableLevelIndex = static_cast<int>(i);
  }
  // A new player can always play the first level; nothing is stored until
  // it is finished.
  if (_storyModeLevels.front().State == eStoryLevelState::disabled)
    _storyModeLevels.front().State = eStoryLevelState::available;
}

// Returns a copy. Without a valid selection it is a default level with number 0, which no listed
// level has.
StoryModeLevel StoryMode::GetStoryLevel() const {
  if (NoLevels() || _currentLevelIndex < 0 || _currentLevelIndex >= GetLevelsCount()) return StoryModeLevel{};
  return _storyModeLevels[static_cast<size_t>(_currentLevelIndex)];
}

std::optional<StoryModeLevel> StoryMode::GetStoryLevel(int level) const {
  std::optional<StoryModeLevel> found;
  for (const StoryModeLevel& l : _storyModeLevels)
    if (l.Level == level) found = l;
  return found;
}

// Also selects that level, so calling it changes what GetStoryLevel() returns. The result is the
// 1-based number, or 0 with an empty list.
int StoryMode::GetLastLevelAvailable() {
  _currentLevelIndex = _lastAvailableLevelIndex;
  return GetStoryLevel().Level;
}

// An unknown number leaves the selection as it was. The state is not checked, so a disabled level
// can be selected.
void StoryMode::SetLevel(int level) {
  for (size_t i = 0; i < _storyModeLevels.size(); ++i)
    if (_storyModeLevels[i].Level == level) _currentLevelIndex = static_cast<int>(i);
}

// Stays on the last level instead of running past the end.
void StoryMode::SetNextLevel() {
  if (_currentLevelIndex + 1 < GetLevelsCount()) ++_currentLevelIndex;
}

void StoryMode::SetLevelStateFinished() {
  if (NoLevels() || _currentLevelIndex < 0 || _currentLevelIndex >= GetLevelsCount()) return;
  const size_t index = static_cast<size_t>(_currentLevelIndex);
  StoryModeLevel& level = _storyModeLevels[index];
  // Only an available level can become finished, so replaying one changes neither its reward nor
  // the stored progress.
  if (level.State != eStoryLevelState::available) return;
  level.State = eStoryLevelState::finished;
  level.Reward = ReducedReward(index);
  Progress().SetStoryModeLevelState(_currentLevelIndex, static_cast<int>(eStoryLevelState::finished));

  // Finishing level 3, index 2, makes index 3 available and stores it. A next level that is
  // already available or finished is left alone, and the selection does not move; SetNextLevel
  // does that.
  const size_t next = index + 1;
  if (next < _storyModeLevels.size() && _storyModeLevels[next].State == eStoryLevelState::disabled) {
    _storyModeLevels[next].State = eStoryLevelState::available;
    Progress().SetStoryModeLevelState(static_cast<int>(next), static_cast<int>(eStoryLevelState::available));
    _lastAvailableLevelIndex = static_cast<int>(next);
  }
}

int StoryMode::GetProgress() const {
  // Also keeps the division below from having a zero divisor.
  if (NoLevels()) return 0;
  int finished = 0;
  for (const StoryModeLevel& l : _storyModeLevels)
    if (l.State == eStoryLevelState::finished) ++finished;
  // Single precision, the division first: 3 of 7 gives 42.
  const float share = static_cast<float>(finished) / static_cast<float>(GetLevelsCount());
  return Mathf::FloorToInt(share * 100.0f);
}

// Logs once per list, as these methods may be called often; SetLevels re-arms the message.
bool StoryMode::NoLevels() const {
  if (!_storyModeLevels.empty()) return false;
  if (!_emptyLogged) {
    _emptyLogged = true;
    Debug::LogError("StoryMode: the level list is empty");
  }
  return true;
}

// Rounded down: a factor of 0.5 turns 75 into 37. The index must be valid, as it is not checked
// here.
int StoryMode::ReducedReward(size_t index) const {
  return Mathf::FloorToInt(_levelFinishedRewardFactor * static_cast<float>(_authoredRewards[index]));
}
