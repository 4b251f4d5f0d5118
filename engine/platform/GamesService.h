#pragma once
// The stand-in of the phone's games service: local sign-in, the player's
// display name, achievements and leaderboards, the built-in screens (logged)
// and saved games (GamesServiceSavedGames.h).
//
// Settings:
//   "games.signin"        "ok" (default), "fail" (every sign-in is refused)
//                         or "never" (a sign-in never answers)
//   "games.display_name"  the signed-in player's name; else the user's login name
//
// Achievements and leaderboards live in "games_service.db" (SQLite) in the
// data directory. Being local, their reports and loads answer within the
// call; a sign-in answers on the main thread at the start of the next frame,
// as the phone's interactive sign-in does. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/GamesServiceSavedGames.h"

namespace engine {

class Texture2D;

struct GamesServiceConfig {
  bool enableSavedGames = false;
};

struct GamesAchievementDescription {
  std::string id;
  std::string title;
  std::string description;
  int totalSteps = 0;  // 0 for an achievement that is only unlocked
  int points = 0;      // what the achievement is worth to the player
};

struct GamesAchievement {
  std::string id;
  double percentCompleted = 0.0;
  bool completed = false;
  int currentSteps = 0;
  std::int64_t lastReportedMs = 0;  // unix ms, 0 when never reported
};

struct GamesScore {
  std::string leaderboardId;
  std::string userId;
  std::int64_t value = 0;
  int rank = 0;  // 1 for the best
  std::int64_t dateMs = 0;
};

struct GamesUserProfile {
  std::string id;
  std::string userName;
  std::shared_ptr<Texture2D> image;  // none here: no pictures are kept
};

enum class LeaderboardStart { PlayerCentered, TopScores };
enum class LeaderboardCollection { Public, Social };
enum class LeaderboardTimeSpan { Daily, Weekly, AllTime };

class GamesService {
 public:
  static constexpr const char* kStoreFile = "games_service.db";
  static constexpr const char* kSignInSetting = "games.signin";
  static constexpr const char* kDisplayNameSetting = "games.display_name";

  static GamesService& Instance();

  // ---- set-up ----
  void Initialize(const GamesServiceConfig& config);
  void SetDebugLogEnabled(bool enabled);
  // Makes the service the engine's social platform.
  void Activate();
  bool initialized() const { return initialized_; }

  // ---- sign-in ----
  // Refused (false) before Initialize. Signed in already: true.
  void Authenticate(std::function<void(bool success, const std::string& message)> done);
  bool IsAuthenticated() const { return authenticated_; }
  void SignOut();
  std::string LocalUserId() const;
  std::string LocalUserName() const;

  // ---- achievements (refused while signed out) ----
  // Known achievements; a report of an unknown id makes one titled by its id.
  void DefineAchievement(GamesAchievementDescription description);
  // 100 or more unlocks; less keeps the larger progress.
  void ReportProgress(std::string_view id, double percent, std::function<void(bool)> done = {});
  void IncrementAchievement(std::string_view id, int steps, std::function<void(bool)> done = {});
  void LoadAchievementDescriptions(std::function<void(const std::vector<GamesAchievementDescription>&)> done);
  void LoadAchievements(std::function<void(const std::vector<GamesAchievement>&)> done);
  void ShowAchievementsUI();
  // The built-in screens run what the game installs here (on this desktop
  // the game's own screens stand for them); none only logs.
  void SetBuiltInScreens(std::function<void()> achievements, std::function<void()> leaderboard);

  // ---- leaderboards (higher is better; each player keeps his best) ----
  void ReportScore(std::int64_t value, std::string_view leaderboardId, std::function<void(bool)> done = {});
  // Up to `rowCount` scores in rank order: around the player, or from the top
  // when the player has none there (or TopScores is asked).
  void LoadScores(std::string_view leaderboardId, LeaderboardStart start, int rowCount, LeaderboardCollection collection,
                  LeaderboardTimeSpan timeSpan, std::function<void(const std::vector<GamesScore>&)> done);
  // The profiles of the known ids, in the order asked.
  void LoadUsers(const std::vector<std::string>& userIds,
                 std::function<void(const std::vector<GamesUserProfile>&)> done);
  void ShowLeaderboardUI();

  GamesServiceSavedGames& savedGames() { return savedGames_; }

  // Closes the file that keeps the achievements and scores, its write-ahead
  // log folded back into it; the next use opens it again. Done at exit.
  void CloseStore();

  // ---- tests ----
  // Another player's score (and profile) on a leaderboard.
  void AddScoreForTests(std::string_view leaderboardId, std::string_view userId, std::string_view userName,
                        std::int64_t value);
  // Signed out, not initialised, the store closed (the next use opens the
  // current data directory's).
  void ResetForTests();

 private:
  GamesService() = default;
  struct Store;
  Store& store();
  bool RequireSignIn(std::string_view what) const;

  bool initialized_ = false;
  bool authenticated_ = false;
  bool debugLog_ = false;
  std::shared_ptr<Store> store_;
  GamesServiceSavedGames savedGames_;
  std::function<void()> achievementsScreen_;
  std::function<void()> leaderboardScreen_;
};

}  // namespace engine
