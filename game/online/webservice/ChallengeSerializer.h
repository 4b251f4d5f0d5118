#pragma once
// JSON of challenges, matches, statistics and notification counts. Text
// members of a challenge or match are taken only when not empty, so a reply
// that holds a few members fills in the record that was sent. Dates are
// "MM/dd/yyyy HH:mm"; one not in that form leaves its field, with a log line.
#include <string_view>

#include "game/online/webservice/ChallengeRecords.h"
#include "game/online/webservice/JsonReader.h"

namespace Orv::ChallangeMatchmaking {

inline constexpr const char* kRecordDateFormat = "MM/dd/yyyy HH:mm";

struct MatchSerializer {
  using Json = Util::Json;
  static Model::Match& Deserialize(const Json& root, Model::Match& match);
  // No match, or one without an id: {}.
  static Json Serialize(const Model::Match* match);
};

struct ChallengeSerializer {
  using Json = Util::Json;
  static Model::Challenge& Deserialize(const Json& root, Model::Challenge& challenge);
  // A text that is no JSON object leaves the challenge as it was.
  static Model::Challenge& Deserialize(std::string_view data, Model::Challenge& challange);
  // The counters overwrite in reply order: "draws", "p1_wins", "p1_defeats",
  // "p2_wins", "p2_defeats" (so the last two decide the victories).
  static Model::ChallengeStats& Deserialize(const Json& root, Model::ChallengeStats& stats);
  static Json Serialize(const Model::Challenge* challenge);
  static Json Serialize(const Model::ChallengeStats* stats);
};

struct NotificationsSerializer {
  using Json = Util::Json;
  static Model::NotificationCount Deserialize(const Json& root);
  static Model::NotificationCount Deserialize(std::string_view data);
  // No record, or one without a player id: {}.
  static Json Serialize(const Model::NotificationCount* notification);
};

}  // namespace Orv::ChallangeMatchmaking
