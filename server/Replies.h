#pragma once
// The JSON objects of the service's replies, shaped as the game's record
// readers read them: dates in UTC, "MM/dd/yyyy HH:mm:ss" in a session and
// "MM/dd/yyyy HH:mm" in challenges and matches.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "server/ChallengeStore.h"

namespace challengeserver {

using Json = nlohmann::ordered_json;

std::string SessionDate(int64_t unixMs);
std::string RecordDate(int64_t unixMs);

// {"error":{"c":code,"m":message}}
Json ErrorObject(int code, std::string_view message);

// Writes the objects of one reply, reading each player it names once.
class ReplyWriter {
 public:
  explicit ReplyWriter(ChallengeStore& store) : store_(store) {}

  static Json Player(const PlayerRecord& player);
  // A player removed since gives an object with its id alone.
  const Json& PlayerById(const std::string& id);
  Json Match(const MatchRecord& match, bool withRawData);
  Json Challenge(const ChallengeRecord& challenge);
  Json Stats(const PairStats& stats);

 private:
  ChallengeStore& store_;
  std::map<std::string, Json> players_;
};

}  // namespace challengeserver
