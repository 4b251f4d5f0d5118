#pragma once
// Turns the race's ride events into quest events: it gathers distance,
// fast overtakes (above 150 km/h), seconds flat out (above 200 km/h),
// checkpoints and won races, and reports them to the scene's quest manager
// at once, every 5 s of game time and at the end of each race, under the
// event names the quest goals listen to ("drive", "overtake", ...).
//
// Speeds are the player's speedometer when the event arrives (0 with no
// race or no player bike). Whole kilometres are reported and the metres
// left wait; groups of five checkpoints count once per report and start
// again at each race end.
#include "engine/core/Behaviour.h"
#include "engine/core/Messenger.h"

class QuestEventsManager : public engine::MonoBehaviour {
 public:
  static constexpr float kReportSeconds = 5.0f;

  QuestEventsManager() = default;
  // Subscriptions are not copied; the copy makes its own when it starts.
  QuestEventsManager(const QuestEventsManager& other) : MonoBehaviour(other) {}

  void ReportEvents();
  // The checkpoint groups of the race start again.
  void Reset();

  void Start() override;
  void OnDestroy() override;

  // ---- counters not yet reported ----
  int _distanceMts = 0;
  int _Overtakes = 0;
  int _badDirectionOvertakes = 0;
  int _highSpeedSeconds = 0;
  int _checkpoints = 0;
  int _checkpoints5 = 0;
  int _nightcheckpoints5 = 0;
  int _badDirectionSeconds = 0;
  bool _winRace = false;
  bool _winNightRace = false;

 private:
  static float PlayerKph();
  void OnEndIngame();
  engine::Routine iReport();

  engine::Subscriptions _subs;
};
