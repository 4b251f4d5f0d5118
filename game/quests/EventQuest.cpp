/*
 * Tracks one goal, with its points in the preferences and its completion both there and in
 * _complete. initEvent must run first, since both preference keys contain the quest's id. Once
 * met, a goal ignores further points until resetEventQuest.
 */
#include "game/quests/EventQuest.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/prefs/PlayerPrefs.h"

using engine::PlayerPrefs;

void EventQuest::initEvent(std::string_view questKey) {
  _questKey = std::string(questKey);
  _complete = PlayerPrefs::GetInt(CompleteKey(), 0) == 1;
}

void EventQuest::resetEventQuest() {
  _complete = false;
  PlayerPrefs::SetInt(CompleteKey(), 0);
  PlayerPrefs::SetInt(PointsKey(), 0);
}

bool EventQuest::addPoints(int pPoints) {
  return _isIncrementalEvent ? incrementPoints(pPoints) : unlockEvent(pPoints);
}

bool EventQuest::incrementPoints(int pPoints) {
  if (_complete) return true;
  // Kept within an int, like the preference it is stored in.
  const int64_t sum = static_cast<int64_t>(getActualPoints()) + pPoints;
  // The sum is taken in 64 bits, so 2147483647 plus 5 stays at 2147483647 instead of overflowing.
  const int points = static_cast<int>(
      std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  PlayerPrefs::SetInt(PointsKey(), points);
  if (points >= _pointsToComplete) MarkComplete();
  return _complete;
}

bool EventQuest::unlockEvent(int pPoints) {
  if (_complete) return true;
  // With a target of 10, a report of 9 stores nothing, however often it comes; a report of 12
  // stores 10.
  if (pPoints >= _pointsToComplete) {
    PlayerPrefs::SetInt(PointsKey(), _pointsToComplete);
    MarkComplete();
  }
  return _complete;
}

int EventQuest::getActualPoints() const { return PlayerPrefs::GetInt(PointsKey(), 0); }

void EventQuest::MarkComplete() {
  _complete = true;
  PlayerPrefs::SetInt(CompleteKey(), 1);
}
