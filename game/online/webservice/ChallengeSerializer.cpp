/*
 * Converts challenges, matches, statistics and notification counts between records and JSON.
 * Reading a challenge or match merges into the record passed in: TakeText and TakeDate leave a
 * field alone when its member is missing, while nested players and matches are replaced by newly
 * read ones. Statistics are overwritten whole. The text overloads parse with ParseReply and then
 * call the Json ones. Writing a null record gives an empty object.
 */
#include "game/online/webservice/ChallengeSerializer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/online/webservice/PlayerSerializer.h"

using namespace engine;
using namespace Orv::Util;
using Orv::Social::PlayerSerializer;
using Orv::Social::Model::PlayerSocial;

namespace Orv::ChallangeMatchmaking {

using Model::Challenge;
using Model::ChallengeStats;
using Model::Match;
using Model::NotificationCount;

namespace {

// An empty text counts as missing, so a reply cannot clear a field that is already set.
void TakeText(const Json& root, const char* key, std::string& field) {
  std::string text = AsText(Member(root, key));
  if (!text.empty()) field = std::move(text);
}

// record is only the name put in the warning. A missing date is passed over silently; a malformed
// one is logged.
void TakeDate(const Json& root, const char* record, DateTime& field) {
  std::string text = AsText(Member(root, "created"));
  if (text.empty()) return;
  if (std::optional<DateTime> date = DateTime::ParseExact(text, kRecordDateFormat)) {
    field = *date;
  } else {
    Debug::LogWarning(std::string(record) + ": \"created\" is not of the form " + kRecordDateFormat +
                      "; kept the earlier date");
  }
}

std::shared_ptr<PlayerSocial> ReadPlayer(const Json& node) {
  auto player = std::make_shared<PlayerSocial>();
  PlayerSerializer::Deserialize(node, *player);
  return player;
}

std::shared_ptr<Match> ReadMatch(const Json& node) {
  auto match = std::make_shared<Match>();
  MatchSerializer::Deserialize(node, *match);
  return match;
}

}  // namespace

Match& MatchSerializer::Deserialize(const Json& root, Match& match) {
  TakeText(root, "match_id", match.MatchId);
  TakeDate(root, "MatchSerializer", match.CreationDate);
  // The text is tested first because the number alone would not tell a missing filter from a 0.
  if (!AsText(Member(root, "filter")).empty()) match.FilterBitmask = AsLong(Member(root, "filter"));
  TakeText(root, "raw_data", match.RawData);
  // A new player replaces the old one, so fields the reply leaves out are not carried over from
  // the earlier Creator.
  if (const Json& creator = Member(root, "creator_player"); creator.is_object()) match.Creator = ReadPlayer(creator);
  return match;
}

Json MatchSerializer::Serialize(const Match* match) {
  Json out = Json::object();
  if (!match || match->MatchId.empty()) return out;
  out["match_id"] = match->MatchId;
  // The format ends at minutes: 12:34:56 is written as 12:34, so the seconds do not survive a
  // round trip.
  out["created"] = match->CreationDate.ToString(kRecordDateFormat);
  out["filter"] = match->FilterBitmask;
  if (!match->RawData.empty()) out["raw_data"] = match->RawData;
  if (match->Creator) out["creator_player"] = PlayerSerializer::Serialize(match->Creator.get());
  return out;
}

Challenge& ChallengeSerializer::Deserialize(const Json& root, Challenge& challenge) {
  TakeText(root, "challenge_id", challenge.ChallangeId);
  TakeDate(root, "ChallengeSerializer", challenge.CreatedTime);
  TakeText(root, "result", challenge.Result);
  if (!AsText(Member(root, "status")).empty()) challenge.Status = AsInt(Member(root, "status"));
  TakeText(root, "custom_data", challenge.CustomData);
  if (const Json& p = Member(root, "player1"); p.is_object()) challenge.Player1 = ReadPlayer(p);
  if (const Json& p = Member(root, "player2"); p.is_object()) challenge.Player2 = ReadPlayer(p);
  if (const Json& m = Member(root, "match1"); m.is_object()) challenge.Player1Match = ReadMatch(m);
  if (const Json& m = Member(root, "match2"); m.is_object()) challenge.Player2Match = ReadMatch(m);
  // Unlike the fields above, the flags are assigned on every read, with no test for a missing
  // member.
  challenge.Player1AcknowledgedResult = AsBool(Member(root, "p1_acknowledged_result"));
  challenge.Player2AcknowledgedResult = AsBool(Member(root, "p2_acknowledged_result"));
  return challenge;
}

Challenge& ChallengeSerializer::Deserialize(std::string_view data, Challenge& challange) {
  if (std::optional<Json> root = ParseReply(data)) Deserialize(*root, challange);
  return challange;
}

ChallengeStats& ChallengeSerializer::Deserialize(const Json& root, ChallengeStats& stats) {
  // There is no is_object test here, so neither player pointer is null after a read.
  stats.Player1 = ReadPlayer(Member(root, "p1"));
  stats.Player2 = ReadPlayer(Member(root, "p2"));
  // Clamping before the cast keeps an out-of-range number from wrapping: -3 becomes 0 and
  // 5000000000 becomes 4294967295.
  auto count = [&](const char* key) { return static_cast<uint32_t>(std::clamp<int64_t>(AsLong(Member(root, key)), 0, UINT32_MAX)); };
  stats.DrawCount = count("draws");
  stats.Player1VictoryCount = count("p1_wins");
  // A defeat of player 1 is a victory of player 2, so it lands in the other player's counter.
  stats.Player2VictoryCount = count("p1_defeats");
  stats.Player2VictoryCount = count("p2_wins");
  // With "p1_wins" 3 and "p2_defeats" 4, Player1VictoryCount ends as 4.
  stats.Player1VictoryCount = count("p2_defeats");
  return stats;
}

Json ChallengeSerializer::Serialize(const Challenge* challenge) {
  Json out = Json::object();
  if (!challenge) return out;
  out["challenge_id"] = challenge->ChallangeId;
  out["created"] = challenge->CreatedTime.ToString(kRecordDateFormat);
  out["result"] = challenge->Result;
  out["status"] = challenge->Status;
  out["custom_data"] = challenge->CustomData;
  // Written as the texts "true" and "false", not as JSON booleans.
  out["p1_acknowledged_result"] = challenge->Player1AcknowledgedResult ? "true" : "false";
  out["p2_acknowledged_result"] = challenge->Player2AcknowledgedResult ? "true" : "false";
  if (challenge->Player1) out["player1"] = PlayerSerializer::Serialize(challenge->Player1.get());
  if (challenge->Player2) out["player2"] = PlayerSerializer::Serialize(challenge->Player2.get());
  // A match without an id becomes {} here, which reads back as a blank Match and not as a missing
  // one.
  if (challenge->Player1Match) out["match1"] = MatchSerializer::Serialize(challenge->Player1Match.get());
  if (challenge->Player2Match) out["match2"] = MatchSerializer::Serialize(challenge->Player2Match.get());
  return out;
}

Json ChallengeSerializer::Serialize(const ChallengeStats* stats) {
  Json out = Json::object();
  if (!stats) return out;
  out["p1"] = PlayerSerializer::Serialize(stats->Player1.get());
  out["p2"] = PlayerSerializer::Serialize(stats->Player2.get());
  out["draws"] = stats->DrawCount;
  // Derived from the three counters: 3 victories of player 1, 2 of player 2 and 1 draw give
  // "matches" 6, "p1_defeats" 2 and "p2_defeats" 3.
  out["matches"] = stats->TotalMatches();
  out["p1_wins"] = stats->Player1VictoryCount;
  out["p1_defeats"] = stats->Player2VictoryCount;
  out["p2_wins"] = stats->Player2VictoryCount;
  out["p2_defeats"] = stats->Player1VictoryCount;
  return out;
}

NotificationCount NotificationsSerializer::Deserialize(const Json& root) {
  return NotificationCount{AsText(Member(root, "player_id")), AsInt(Member(root, "count"))};
}

NotificationCount NotificationsSerializer::Deserialize(std::string_view data) {
  std::optional<Json> root = ParseReply(data);
  // Text that does not parse gives a record with an empty player id and a count of 0.
  return root ? Deserialize(*root) : NotificationCount{};
}

Json NotificationsSerializer::Serialize(const NotificationCount* notification) {
  Json out = Json::object();
  if (!notification || notification->PlayerId.empty()) return out;
  out["player_id"] = notification->PlayerId;
  out["count"] = notification->Count;
  return out;
}

}  // namespace Orv::ChallangeMatchmaking
