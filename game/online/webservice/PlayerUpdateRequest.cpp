/*
 * Stores each field to change as a request parameter under the service's name for it and returns
 * the same request, so calls can be chained.
 */
#include "game/online/webservice/PlayerUpdateRequest.h"

#include "game/online/webservice/PlayerSerializer.h"

namespace Orv::Social {

PlayerUpdateRequest& PlayerUpdateRequest::PlayerId(const std::string& id) {
  Parameter("player_id", id);
  return *this;
}

PlayerUpdateRequest& PlayerUpdateRequest::CustomData(const std::string& data) {
  Parameter("custom_data", data);
  return *this;
}

PlayerUpdateRequest& PlayerUpdateRequest::Nickname(const std::string& nickname) {
  Parameter("nickname", nickname);
  return *this;
}

PlayerUpdateRequest& PlayerUpdateRequest::PlatformIdCollection(const Model::PlayerPlatformIdCollection& ids,
                                                               bool replace) {
  // Even an empty collection is sent, as an object without entries, since its JSON text is not
  // empty.
  Parameter("platform_ids", Util::Compact(PlayerSerializer::Serialize(ids)));
  Parameter("platform_ids_replace", replace ? "true" : "false");
  return *this;
}

}  // namespace Orv::Social
