/*
 * Turns each player operation into one signed request to the web service and hands the outcome to
 * a callback. The methods differ mainly in the lambda that fills in their parameters; the rest
 * goes through the inherited SignedFlag, SignedRecord and SignedList, with ReadPlayer as the
 * shared reader of a record. CreatePlayer is the exception: it builds, signs and sends its request
 * itself and reads the reply into the record it was given.
 */
#include "game/online/webservice/PlayerHttpClient.h"

#include "game/online/webservice/PlayerSerializer.h"

using namespace Orv::Util;

namespace Orv::Social {

using Model::PlayerPlatformIdCollection;
using Model::PlayerSocial;

namespace {

void ReadPlayer(const Json& root, PlayerSocial& player) { PlayerSerializer::Deserialize(root, player); }

// The comma is added only once the text has content, so "a" and "b" give "a,b" and an empty list
// gives "".
std::string Joined(const std::vector<std::string>& ids) {
  std::string text;
  for (const std::string& id : ids) text += (text.empty() ? "" : ",") + id;
  return text;
}

}  // namespace

void PlayerHttpClient::UpdatePlayerInfo(const PlayerUpdateRequest& request, BoolCallback callback) {
  SignedFlag(Verb::Post, m_updatePlayerInfoUrl, [&](HttpRequest& r) { r.Parameters = request.Parameters; },
             std::move(callback));
}

// Passes true for replace, so the ids go out with "platform_ids_replace" set to "true". The device
// id and the friends are not sent.
void PlayerHttpClient::UpdatePlayerInfo(const PlayerSocial& player, BoolCallback callback) {
  PlayerUpdateRequest request(player.PlayerId);
  request.CustomData(player.Data).Nickname(player.Nickname).PlatformIdCollection(player.PlayerIdCollection, true);
  UpdatePlayerInfo(request, std::move(callback));
}

void PlayerHttpClient::GetOrCreatePlayer(const std::string& playerId, PlayerCallback callback) {
  SignedRecord<PlayerSocial>(
      Verb::Get, m_getOrCreatePlayerUrl, [&](HttpRequest& r) { r.Parameter("player_id", playerId); }, ReadPlayer,
      std::move(callback));
}

// Uses the same endpoint as the overload above. Only the two named ids are sent; other entries of
// the collection, such as a push token, stay behind.
void PlayerHttpClient::GetOrCreatePlayer(const PlayerPlatformIdCollection& ids, PlayerCallback callback) {
  SignedRecord<PlayerSocial>(
      Verb::Get, m_getOrCreatePlayerUrl,
      [&](HttpRequest& r) { r.Parameter("fb_id", ids.FacebookId()).Parameter("gplus_id", ids.GooglePlus()); },
      ReadPlayer, std::move(callback));
}

void PlayerHttpClient::CreatePlayer(PlayerCallback callback, const std::string& nickname, const std::string& deviceId,
                                    const PlayerPlatformIdCollection& ids, const std::string& customData) {
  auto player = std::make_shared<PlayerSocial>();
  player->Nickname = nickname;
  player->DeviceId = deviceId;
  player->PlayerIdCollection = ids;
  player->Data = customData;
  CreatePlayer(std::move(player), std::move(callback));
}

void PlayerHttpClient::CreatePlayer(std::shared_ptr<PlayerSocial> player, PlayerCallback callback) {
  // When Admit answers false, nothing is built or sent. An error reported here comes with a null
  // record, whereas a failed reply below still hands the record back.
  if (!Admit(m_createPlayerUrl, [&](const OrvError& e) { if (callback) callback(nullptr, e); })) return;
  // A null player counts as an empty record, so the dereferences below hold.
  if (!player) player = std::make_shared<PlayerSocial>();
  HttpRequest request(Address(m_createPlayerUrl));
  request.Parameter("nickname", player->Nickname).Parameter("device_id", player->DeviceId);
  // An empty collection is skipped by hand, because its JSON is still a non-empty text.
  if (!player->PlayerIdCollection.Ids.empty())
    request.Parameter("platform_ids", Compact(PlayerSerializer::Serialize(player->PlayerIdCollection)));
  request.Parameter("custom_data", player->Data);
  // Signing stays after the last parameter: the "icc" hash covers the values present when it is
  // computed.
  SignFull(request);
  // The lambda holds its own reference to the record, which keeps it alive until the reply
  // arrives.
  Send(Verb::Post, m_createPlayerUrl, request, [player, callback](const Json* root, const std::optional<OrvError>& error) {
    if (root) PlayerSerializer::Deserialize(*root, *player);
    if (callback) callback(player, error);
    return error;
  });
}

void PlayerHttpClient::GetPlayerList(const std::vector<std::string>& ids, PlayerListCallback callback) {
  SignedList<PlayerSocial>(
      Verb::Get, m_getPlayerListUrl, [&](HttpRequest& r) { r.Parameter("player_ids", Joined(ids)); }, "player_list",
      ReadPlayer, std::move(callback));
}

void PlayerHttpClient::GetRandomPlayerList(int count, PlayerListCallback callback) {
  SignedList<PlayerSocial>(
      Verb::Get, m_getRandomPlayerListUrl,
      [&](HttpRequest& r) { r.Parameter("player_id", SessionPlayerId()).Parameter("count", std::to_string(count)); },
      "player_list", ReadPlayer, std::move(callback));
}

void PlayerHttpClient::RemovePlayerData(const PlayerSocial& player, BoolCallback callback) {
  SignedFlag(Verb::Get, m_removePlayerDataUrl, [&](HttpRequest& r) { r.Parameter("player_id", player.PlayerId); },
             std::move(callback));
}

}  // namespace Orv::Social
