/*
 * Fills a session from the service's JSON and writes one back, leaving the nested player to
 * PlayerSerializer. Reading does not touch the device-side clock: Elapsed counts from the
 * session's construction or its last Start, so Start belongs right after a reply is read into an
 * existing session.
 */
#include "game/online/webservice/SessionSerializer.h"

#include "engine/core/Log.h"
#include "game/online/webservice/PlayerSerializer.h"

using namespace engine;
using namespace Orv::Util;

namespace Orv::Social {

using Model::UserSession;

UserSession& SessionSerializer::Deserialize(const Json& root, UserSession& session) {
  // Key and token are overwritten whatever the reply holds, while the duration, the date and the
  // player keep their earlier values when absent.
  session.Key = AsText(Member(root, "key"));
  session.Token = AsText(Member(root, "token"));
  if (const Json& duration = Member(root, "duration"); !duration.is_null()) {
    if (std::optional<TimeSpan> span = TimeSpan::Parse(AsText(duration))) {
      session.Duration = *span;
    } else {
      Debug::LogWarning("SessionSerializer: \"duration\" is not a time span; kept the earlier one");
    }
  }
  if (const Json& created = Member(root, "created"); !created.is_null()) {
    if (std::optional<DateTime> date = DateTime::ParseExact(AsText(created), kCreatedFormat)) {
      session.CreationDate = *date;
    } else {
      Debug::LogWarning(std::string("SessionSerializer: \"created\" is not of the form ") + kCreatedFormat +
                        "; kept the earlier date");
    }
  }
  if (const Json& player = Member(root, "player"); player.is_object()) {
    // A new record replaces the pointer, so other holders of the earlier player see no change.
    auto fresh = std::make_shared<Model::PlayerSocial>();
    PlayerSerializer::Deserialize(player, *fresh);
    session.Player = std::move(fresh);
  }
  return session;
}

std::shared_ptr<UserSession> SessionSerializer::Deserialize(std::string_view data,
                                                            std::shared_ptr<UserSession> session) {
  std::optional<Json> root = ParseReply(data);
  // An unreadable text gives null but leaves the caller's session as it was.
  if (!root || !session) return nullptr;
  Deserialize(*root, *session);
  return session;
}

Json SessionSerializer::Serialize(const UserSession* session, bool includeToken) {
  Json out = Json::object();
  if (!session || !session->Player) return out;
  out["key"] = session->Key;
  if (includeToken) out["token"] = session->Token;
  // The format has no fraction of a second, so a date read back has whole seconds only.
  out["created"] = session->CreationDate.ToString(kCreatedFormat);
  out["duration"] = session->Duration.ToString();
  out["player"] = PlayerSerializer::Serialize(session->Player.get());
  return out;
}

}  // namespace Orv::Social
