#pragma once
// Achievement and leaderboard reports, screens and reads of the games
// service. Reports and reads are dropped while the service has no signed-in
// player (the screens open regardless); report results are not looked at.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/GamesService.h"
#include "game/services/sLeaderboardUserInfo.h"

class GooglePlayServicesAchievements {
 public:
  void ReportScore(std::int64_t score, const std::string& id);
  void IncrementAchievement(const std::string& id, int steps);
  void UnlockingAchievement(const std::string& id);
  void ShowAchievements();
  void ShowLeaderboard();
  void ShowAchievementsDescriptions(std::function<void(const std::vector<engine::GamesAchievementDescription>&)> callback);
  // The player's achievement of that id, when the service answered before
  // the request returned.
  std::optional<engine::GamesAchievement> getAchievement(const std::string& id);
  // `rowCount` rows around the player (rows without a score stay empty);
  // no answer without internet or sign-in. The internet probe runs on the
  // worker pool; the answer comes on the main thread in a later frame.
  void GetLeaderboardDescriptions(const std::string& leaderboardId, int rowCount,
                                  std::function<void(const std::vector<sLeaderboardUserInfo>&)> callback);
  // The request once the probe said the player is online (main thread).
  void LoadLeaderboardRows(const std::string& leaderboardId, int rowCount,
                           std::function<void(const std::vector<sLeaderboardUserInfo>&)> callback);
  int getLeaderboardKey() const { return key; }

  int key = 0;
};
