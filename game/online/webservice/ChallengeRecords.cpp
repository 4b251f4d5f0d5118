/*
 * Books a win or a loss by player id in just two counters: one player's defeat raises the other's
 * victories, so no defeat count is stored.
 */
#include "game/online/webservice/ChallengeRecords.h"

namespace Orv::ChallangeMatchmaking::Model {

void ChallengeStats::LogVictory(const std::string& playerId) {
  if (IsPlayer1(playerId)) {
    ++Player1VictoryCount;
  } else if (IsPlayer2(playerId)) {
    ++Player2VictoryCount;
  }
}

void ChallengeStats::LogDefeat(const std::string& playerId) {
  if (IsPlayer1(playerId)) {
    ++Player2VictoryCount;
  } else if (IsPlayer2(playerId)) {
    ++Player1VictoryCount;
  }
}

}  // namespace Orv::ChallangeMatchmaking::Model
