#pragma once
// The web service's records of challenges, matches and their statistics.
// A challenge is a race sent from Player1 to Player2: the sender's run
// travels as Player1Match, the receiver's as Player2Match.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/format/DateTime.h"
#include "game/online/webservice/PlayerSocial.h"

namespace Orv::ChallangeMatchmaking {

// The "result" numbers of "LogChallengeStats.aspx".
enum class ChallengeResultType { Draw = 0, Win = 1, Defeat = 2 };

}  // namespace Orv::ChallangeMatchmaking

namespace Orv::ChallangeMatchmaking::Model {

using Social::Model::PlayerSocial;

struct Match {
  std::string MatchId;
  std::string RawData;  // the recorded run, as the game's ghost text
  int64_t FilterBitmask = 0;
  engine::DateTime CreationDate;
  std::shared_ptr<PlayerSocial> Creator;
};

struct Challenge {
  std::string ChallangeId;
  engine::DateTime CreatedTime;
  int32_t Status = 0;
  std::string Result;
  std::shared_ptr<PlayerSocial> Player1;
  std::shared_ptr<PlayerSocial> Player2;
  std::shared_ptr<Match> Player1Match;
  std::shared_ptr<Match> Player2Match;
  bool Player1AcknowledgedResult = false;
  bool Player2AcknowledgedResult = false;
  std::string CustomData;  // the game's own JSON text
};

class ChallengeStats {
 public:
  std::shared_ptr<PlayerSocial> Player1;
  std::shared_ptr<PlayerSocial> Player2;
  uint32_t DrawCount = 0;
  uint32_t Player1VictoryCount = 0;
  uint32_t Player2VictoryCount = 0;

  uint32_t TotalMatches() const { return Player1VictoryCount + Player2VictoryCount + DrawCount; }
  // One player's defeat is the other's victory.
  uint32_t Player1DefeatCount() const { return Player2VictoryCount; }
  void Player1DefeatCount(uint32_t count) { Player2VictoryCount = count; }
  uint32_t Player2DefeatCount() const { return Player1VictoryCount; }
  void Player2DefeatCount(uint32_t count) { Player1VictoryCount = count; }

  // By player id; an id that is neither player's changes nothing.
  void LogVictory(const std::string& playerId);
  void LogDraw() { ++DrawCount; }
  void LogDefeat(const std::string& playerId);

 private:
  bool IsPlayer1(const std::string& id) const { return Player1 && Player1->PlayerId == id; }
  bool IsPlayer2(const std::string& id) const { return Player2 && Player2->PlayerId == id; }
};

struct NotificationCount {
  std::string PlayerId;
  int32_t Count = 0;
};

}  // namespace Orv::ChallangeMatchmaking::Model
