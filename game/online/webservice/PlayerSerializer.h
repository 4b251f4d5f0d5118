#pragma once
// JSON of player records, as the web service writes and reads them. Readers
// fill the record they are given and return it.
#include <string_view>

#include "game/online/webservice/JsonReader.h"
#include "game/online/webservice/PlayerSocial.h"

namespace Orv::Social {

struct PlayerSerializer {
  using Json = Util::Json;

  // "player_id", "nickname", "device_id", "custom_data" (absent: none);
  // "platform_ids" replaces the collection only when present as an object;
  // "friends" is not read.
  static Model::PlayerSocial& Deserialize(const Json& root, Model::PlayerSocial& player);
  // A text that is no JSON object leaves the player as it was.
  static Model::PlayerSocial& Deserialize(std::string_view data, Model::PlayerSocial& player);
  // "count", then each element of "list" under its id (a later one replaces
  // an earlier one; one without "player_id" is skipped).
  static Model::FriendList& Deserialize(const Json& root, Model::FriendList& friends);
  static Model::PlayerPlatformIdCollection& Deserialize(const Json& root, Model::PlayerPlatformIdCollection& ids);

  // No player: {}.
  static Json Serialize(const Model::PlayerSocial* player);
  static Json Serialize(const Model::FriendList& friends);
  static Json Serialize(const Model::PlayerPlatformIdCollection& ids);
};

}  // namespace Orv::Social
