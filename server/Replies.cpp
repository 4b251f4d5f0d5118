/*
 * Turns stored records into the JSON objects that the endpoints answer with. ReplyWriter builds
 * challenges, matches and stats out of smaller objects and embeds the players they name through
 * PlayerById, which keeps each player it has read. That cache is never refreshed, so a writer
 * should serve one reply and be made after the changes it has to show.
 */
#include "server/Replies.h"

#include "engine/format/DateTime.h"

namespace challengeserver {
namespace {

// A time outside DateTime's range gives an empty text.
std::string Date(int64_t unixMs, std::string_view format) {
  std::optional<engine::DateTime> date = engine::DateTime::FromUnixTimeMilliseconds(unixMs);
  return date ? date->ToString(format) : std::string();
}

}  // namespace

std::string SessionDate(int64_t unixMs) { return Date(unixMs, "MM/dd/yyyy HH:mm:ss"); }
std::string RecordDate(int64_t unixMs) { return Date(unixMs, "MM/dd/yyyy HH:mm"); }

Json ErrorObject(int code, std::string_view message) {
  Json error;
  error["c"] = code;
  error["m"] = message;
  Json reply;
  reply["error"] = std::move(error);
  return reply;
}

Json ReplyWriter::Player(const PlayerRecord& player) {
  Json out;
  out["player_id"] = player.id;
  // Empty texts are left out of the object, while "platform_ids" is written even when there are
  // none; starting from Json::object() makes that {} and not null.
  if (!player.nickname.empty()) out["nickname"] = player.nickname;
  if (!player.deviceId.empty()) out["device_id"] = player.deviceId;
  if (!player.customData.empty()) out["custom_data"] = player.customData;
  Json ids = Json::object();
  for (const auto& [platform, value] : player.platformIds) ids[platform] = value;
  out["platform_ids"] = std::move(ids);
  return out;
}

// The reference stays valid while the writer lives, because adding to a std::map doesn't move its
// other entries.
const Json& ReplyWriter::PlayerById(const std::string& id) {
  auto it = players_.find(id);
  if (it == players_.end()) {
    std::optional<PlayerRecord> player = store_.FindPlayer(id);
    // The stand-alone id object is cached too, so a missing player is also looked up once.
    it = players_.emplace(id, player ? Player(*player) : Json{{"player_id", id}}).first;
  }
  return it->second;
}

Json ReplyWriter::Match(const MatchRecord& match, bool withRawData) {
  Json out;
  out["match_id"] = match.id;
  out["created"] = RecordDate(match.createdMs);
  out["filter"] = match.filter;
  if (withRawData) out["raw_data"] = match.rawData;
  out["creator_player"] = PlayerById(match.creatorId);
  return out;
}

Json ReplyWriter::Challenge(const ChallengeRecord& challenge) {
  Json out;
  out["challenge_id"] = challenge.id;
  out["created"] = RecordDate(challenge.createdMs);
  out["result"] = challenge.result;
  out["status"] = challenge.status;
  out["custom_data"] = challenge.customData;
  out["p1_acknowledged_result"] = challenge.player1Acknowledged;
  out["p2_acknowledged_result"] = challenge.player2Acknowledged;
  out["player1"] = PlayerById(challenge.senderId);
  out["player2"] = PlayerById(challenge.receiverId);
  // A match not played yet has no key at all. Raw data is left out, as one match can hold up to
  // 1.5 MB.
  if (challenge.match1) out["match1"] = Match(*challenge.match1, false);
  if (challenge.match2) out["match2"] = Match(*challenge.match2, false);
  return out;
}

// The game's reader takes player 1's wins from "p2_defeats" and player 2's
// from "p2_wins", after "p1_wins" and "p1_defeats"; all four are written so
// that either reading gives the same counts.
Json ReplyWriter::Stats(const PairStats& stats) {
  // With 3 wins for player 1, 1 for player 2 and 2 draws, "matches" is 6, "p1_wins" and
  // "p2_defeats" are 3, "p1_defeats" and "p2_wins" are 1.
  Json out;
  out["p1"] = PlayerById(stats.player1);
  out["p2"] = PlayerById(stats.player2);
  out["draws"] = stats.draws;
  out["matches"] = stats.player1Wins + stats.player2Wins + stats.draws;
  out["p1_wins"] = stats.player1Wins;
  out["p1_defeats"] = stats.player2Wins;
  out["p2_wins"] = stats.player2Wins;
  out["p2_defeats"] = stats.player1Wins;
  return out;
}

}  // namespace challengeserver
