#pragma once
// One goal of a quest: points of one event name towards a target. An
// incremental goal adds up its reports; any other goal is met only by a
// single report that reaches the target. Its points and whether it is met
// live in the preferences under the quest's id and the event name
// ("drive_100_km" + "drive" + "Points").
#include <string>
#include <string_view>

class EventQuest {
 public:
  // ---- authored ----
  std::string _eventKey;  // compared without regard to case
  int _pointsToComplete = 0;
  bool _isIncrementalEvent = true;

  // ---- state ----
  bool _complete = false;
  std::string _questKey;  // the owning quest's id, set by initEvent

  const std::string& EventKey() const { return _eventKey; }
  int PointsToComplete() const { return _pointsToComplete; }
  bool IsIncrementalEvent() const { return _isIncrementalEvent; }
  bool Complete() const { return _complete; }

  // Takes the owning quest's id and reads whether the goal is met.
  void initEvent(std::string_view questKey);
  // Stored points 0 and the goal not met.
  void resetEventQuest();
  // Feeds one report; answers whether the goal is met.
  bool addPoints(int pPoints);
  bool incrementPoints(int pPoints);
  bool unlockEvent(int pPoints);
  int getActualPoints() const;

  std::string PointsKey() const { return _questKey + _eventKey + "Points"; }
  std::string CompleteKey() const { return _questKey + _eventKey + "Complete"; }

 private:
  void MarkComplete();
};
