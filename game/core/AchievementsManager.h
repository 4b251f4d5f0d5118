#pragma once
// Turns game events into the player's achievements and the distance
// leaderboard of the games service. It counts the metres ridden, the
// checkpoints of the current race and whether a fast overtake (above
// 150 km/h), a fast crash, a bike purchase or a paint change happened, and
// reports them every 5 s of game time (so not while the game is paused)
// and at the end of each race, when the leaderboard gets the kilometres of
// the race too.
//
// It lives under the persistent root for the whole run, so purchases and
// paints in the menu count as well as rides.
//
// While the player is not signed in a report sends nothing and keeps what
// it would have sent: kilometres and flags wait for a report after sign-in.
// The metres not yet reported ("distancemts") are saved at every report and
// when the manager goes, so a stopped game loses at most the last 5 s.
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Messenger.h"

class AchievementsManager : public engine::MonoBehaviour {
 public:
  static constexpr float kReportSeconds = 5.0f;
  static constexpr float kFastOvertakeKph = 150.0f;
  static constexpr const char* kDistanceKey = "distancemts";

  AchievementsManager() = default;
  // Subscriptions are not copied; the copy makes its own when it starts.
  AchievementsManager(const AchievementsManager& other) : MonoBehaviour(other) {}

  // The speedometer of the player's bike in km/h, none outside a race. The
  // race controller is asked when none is set.
  using SpeedSource = std::function<std::optional<float>()>;
  static void SetPlayerSpeedSource(SpeedSource source);

  void Init();
  void ReportAchievements();
  void ReportLeaderboards();

  int distancemts() const { return _distancemts; }
  std::int64_t totaldistancemts() const { return _totaldistancemts; }
  int checkpoints() const { return _checkpoints; }

  void Start() override;
  void OnDestroy() override;

 private:
  void onEndIngame();
  void ondistance(int metres);
  void oncheckpoint();
  void onovertake(int count);
  void onextremedie();
  void onbuybike();
  void onchangepaint();
  engine::Routine iReport();
  // Writes "distancemts" and flushes when it changed since the last write.
  void SaveDistance();

  int _distancemts = 0;
  std::int64_t _totaldistancemts = 0;
  int _checkpoints = 0;
  bool _firstOvertake = false;
  bool _extremedie = false;
  bool _buybike = false;
  bool _ChangePaint = false;

  std::optional<int> _savedDistance;
  engine::Subscriptions _subs;
};
