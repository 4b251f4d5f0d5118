#pragma once
// Everything the challenge service keeps, in one SQLite database: players
// and their platform ids, sessions, friendships, challenges with their
// matches, statistics per pair of players and notification counts.
// Not thread-safe: the service holds one lock around each request.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "server/Database.h"

namespace challengeserver {

// Platform name to id, in the order the player's record lists them.
using PlatformIds = std::vector<std::pair<std::string, std::string>>;

struct PlayerRecord {
  std::string id;
  std::string nickname;
  std::string deviceId;
  std::string customData;
  PlatformIds platformIds;
};

struct MatchRecord {
  std::string id;
  std::string creatorId;
  std::string rawData;  // filled only by FindMatch
  int64_t filter = 0;
  int64_t createdMs = 0;
};

struct ChallengeRecord {
  std::string id;
  int64_t createdMs = 0;
  int status = 0;
  std::string result;
  std::string customData;
  std::string senderId;                       // player 1
  std::string receiverId;                     // player 2
  std::optional<MatchRecord> match1, match2;  // without their raw data
  bool player1Acknowledged = false;
  bool player2Acknowledged = false;
};

// Counts of one pair seen from player1's side.
struct PairStats {
  std::string player1, player2;
  int64_t player1Wins = 0;
  int64_t player2Wins = 0;
  int64_t draws = 0;
};

// A result as player 1 logs it against player 2.
enum class MatchResult { Draw = 0, Win = 1, Defeat = 2 };

struct SessionRecord {
  std::string playerId;
  int64_t expiresMs = 0;
};

class ChallengeStore {
 public:
  // Opens or creates the database and its tables; throws StoreFailure.
  explicit ChallengeStore(const std::filesystem::path& file);

  // Runs `work` in one transaction: committed when it returns, rolled back
  // when it throws (a refusal included).
  void Write(const std::function<void()>& work);

  // Players.
  std::optional<PlayerRecord> FindPlayer(std::string_view id);
  bool PlayerExists(std::string_view id);
  std::optional<std::string> FindPlayerBySocialId(std::string_view platform, std::string_view value);
  // Makes a player with a new id and answers it.
  std::string AddPlayer(const PlayerRecord& fields, int64_t nowMs);
  void SetNickname(std::string_view id, std::string_view nickname);
  void SetDeviceId(std::string_view id, std::string_view deviceId);
  void SetCustomData(std::string_view id, std::string_view customData);
  void SetPlatformIds(std::string_view id, const PlatformIds& ids);
  // The player and everything that is its: sessions, friendships, the
  // challenges it sent or received with their matches, statistics and counts.
  void RemovePlayer(std::string_view id);

  // Friends, both ways at once.
  void AddFriendship(std::string_view a, std::string_view b, int64_t nowMs);
  int64_t FriendCount(std::string_view id);
  std::vector<std::string> FriendIds(std::string_view id, int64_t from, int64_t count);
  // Up to `count` players in random order, neither `id` nor its friends.
  std::vector<std::string> RandomStrangers(std::string_view id, int64_t count);

  // Sessions, by the digest of their token.
  void AddSession(std::string_view tokenDigest, std::string_view playerId, int64_t createdMs, int64_t expiresMs);
  std::optional<SessionRecord> FindSession(std::string_view tokenDigest);
  void DropSessionsExpiredBy(int64_t nowMs);

  // Matches and challenges.
  std::string AddMatch(std::string_view creatorId, std::string_view rawData, int64_t nowMs);
  std::optional<MatchRecord> FindMatch(std::string_view id);
  // True when `playerId` made the match or takes part in a challenge that holds it.
  bool MayReadMatch(std::string_view playerId, std::string_view matchId);
  std::string AddChallenge(const ChallengeRecord& fields, int64_t nowMs);
  std::optional<ChallengeRecord> FindChallenge(std::string_view id);
  // The player's challenges at `status`, newest first.
  std::vector<ChallengeRecord> ListChallenges(std::string_view playerId, int status, int64_t from, int64_t count);
  void EndChallenge(const ChallengeRecord& ended);
  void AcknowledgeResult(std::string_view challengeId, bool ofPlayer1);

  // Statistics.
  PairStats Stats(std::string_view player1, std::string_view player2);
  void LogResult(std::string_view player, std::string_view opponent, MatchResult result, int64_t nowMs);
  // Every pair `player` belongs to, as player 1, most recently changed first.
  std::vector<PairStats> StatList(std::string_view player, int64_t from, int64_t count);

  // Notification counts.
  int64_t NotificationCount(std::string_view playerId);
  void AddNotification(std::string_view playerId);
  void ClearNotifications(std::string_view playerId);

 private:
  PlatformIds ReadPlatformIds(std::string_view id);

  Database db_;
};

}  // namespace challengeserver
