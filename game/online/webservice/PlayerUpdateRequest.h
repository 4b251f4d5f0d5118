#pragma once
// The fields of a player to change on "UpdatePlayer.aspx", in the order of
// the builder calls; an empty value is left out.
#include <string>

#include "game/online/webservice/HttpRequest.h"
#include "game/online/webservice/PlayerSocial.h"

namespace Orv::Social {

class PlayerUpdateRequest : public Util::HttpRequest {
 public:
  explicit PlayerUpdateRequest(const std::string& playerId) { PlayerId(playerId); }

  PlayerUpdateRequest& PlayerId(const std::string& id);
  PlayerUpdateRequest& CustomData(const std::string& data);
  PlayerUpdateRequest& Nickname(const std::string& nickname);
  // "platform_ids" (compact JSON), then "platform_ids_replace".
  PlayerUpdateRequest& PlatformIdCollection(const Model::PlayerPlatformIdCollection& ids, bool replace);
};

}  // namespace Orv::Social
