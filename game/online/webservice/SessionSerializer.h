#pragma once
// JSON of a session: "key", "token", "duration" ([-][d.]hh:mm[:ss[.f]] or a
// bare number of days), "created" ("MM/dd/yyyy HH:mm:ss", the server's
// clock) and "player". A date or span not in its form leaves its field as it
// was, with a log line.
#include <memory>
#include <string_view>

#include "game/online/webservice/JsonReader.h"
#include "game/online/webservice/UserSession.h"

namespace Orv::Social {

struct SessionSerializer {
  using Json = Util::Json;
  static constexpr const char* kCreatedFormat = "MM/dd/yyyy HH:mm:ss";

  static Model::UserSession& Deserialize(const Json& root, Model::UserSession& session);
  // None for an empty text or one that is no JSON object.
  static std::shared_ptr<Model::UserSession> Deserialize(std::string_view data,
                                                         std::shared_ptr<Model::UserSession> session);
  // No session, or one without a player: {}.
  static Json Serialize(const Model::UserSession* session, bool includeToken);
};

}  // namespace Orv::Social
