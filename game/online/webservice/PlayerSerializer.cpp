/*
 * Converts players, friend lists and platform ids between JSON and the model types. The overloads
 * build on each other: text is parsed and passed to the JSON reader, a player hands its
 * "platform_ids" to the collection reader, and a friend list reads each element as a player.
 * Writing nests the same way but also includes the friends, which reading a player leaves
 * untouched.
 */
#include "game/online/webservice/PlayerSerializer.h"

#include "engine/core/Log.h"

using namespace Orv::Util;

namespace Orv::Social {

using Model::FriendList;
using Model::PlayerPlatformIdCollection;
using Model::PlayerSocial;

PlayerSocial& PlayerSerializer::Deserialize(const Json& root, PlayerSocial& player) {
  player.PlayerId = AsText(Member(root, "player_id"));
  player.Nickname = AsText(Member(root, "nickname"));
  player.DeviceId = AsText(Member(root, "device_id"));
  player.Data = AsText(Member(root, "custom_data"));
  const Json& ids = Member(root, "platform_ids");
  // The collection reader only adds or overwrites entries, so a fresh collection is needed to drop
  // ids the reply no longer has.
  if (ids.is_object()) {
    PlayerPlatformIdCollection fresh;
    player.PlayerIdCollection = std::move(Deserialize(ids, fresh));
  }
  return player;
}

PlayerSocial& PlayerSerializer::Deserialize(std::string_view data, PlayerSocial& player) {
  if (std::optional<Json> root = ParseReply(data)) Deserialize(*root, player);
  return player;
}

FriendList& PlayerSerializer::Deserialize(const Json& root, FriendList& friends) {
  // Taken from the reply, not counted, so it can differ from the size of Players when entries are
  // skipped or share an id.
  friends.Count = AsInt(Member(root, "count"));
  const Json& list = Member(root, "list");
  if (!list.is_array()) return friends;
  for (const Json& element : list) {
    auto player = std::make_shared<PlayerSocial>();
    Deserialize(element, *player);
    if (player->PlayerId.empty()) {
      // Such an entry could not be told apart from another one.
      engine::Debug::LogWarning("PlayerSerializer: a friend without \"player_id\" was skipped");
      continue;
    }
    // std::move is only a cast here; the pointer is given up in the assignment, after its PlayerId
    // has served as the key.
    friends.Players[player->PlayerId] = std::move(player);
  }
  return friends;
}

PlayerPlatformIdCollection& PlayerSerializer::Deserialize(const Json& root, PlayerPlatformIdCollection& ids) {
  if (!root.is_object()) return ids;
  for (const auto& [key, value] : root.items()) ids.Ids[key] = AsText(value);
  return ids;
}

Json PlayerSerializer::Serialize(const PlayerSocial* player) {
  Json out = Json::object();
  if (!player) return out;
  // The id, the platform ids and the friends are written even when empty; the three texts between
  // them are left out.
  out["player_id"] = player->PlayerId;
  if (!player->Nickname.empty()) out["nickname"] = player->Nickname;
  if (!player->DeviceId.empty()) out["device_id"] = player->DeviceId;
  if (!player->Data.empty()) out["custom_data"] = player->Data;
  out["platform_ids"] = Serialize(player->PlayerIdCollection);
  out["friends"] = Serialize(player->Friends);
  return out;
}

Json PlayerSerializer::Serialize(const FriendList& friends) {
  Json out = Json::object();
  out["count"] = friends.Count;
  Json list = Json::array();
  // Comes out sorted by player id. A null entry becomes {}, which the reader would skip for want
  // of an id.
  for (const auto& [id, player] : friends.Players) list.push_back(Serialize(player.get()));
  out["list"] = std::move(list);
  return out;
}

Json PlayerSerializer::Serialize(const PlayerPlatformIdCollection& ids) {
  Json out = Json::object();
  for (const auto& [key, value] : ids.Ids) out[key] = value;
  return out;
}

}  // namespace Orv::Social
