#pragma once
// The web service's player records: find or create by social id, create,
// update, list, random opponents, and removal of a player's data.
#include <string>
#include <vector>

#include "game/online/webservice/OrvHttpClient.h"
#include "game/online/webservice/PlayerSocial.h"
#include "game/online/webservice/PlayerUpdateRequest.h"

namespace Orv::Social {

class PlayerHttpClient : public OrvHttpClient {
 public:
  using PlayerCallback = RecordCallback<Model::PlayerSocial>;
  using PlayerListCallback = ListCallback<Model::PlayerSocial>;

  std::string m_createPlayerUrl = "CreatePlayer.aspx";
  std::string m_updatePlayerInfoUrl = "UpdatePlayer.aspx";
  std::string m_getOrCreatePlayerUrl = "GetOrCreatePlayer.aspx";
  std::string m_getPlayerListUrl = "GetPlayerList.aspx";
  std::string m_getRandomPlayerListUrl = "GetRandomPlayerList.aspx";
  std::string m_removePlayerDataUrl = "RemovePlayerData.aspx";

  void UpdatePlayerInfo(const PlayerUpdateRequest& request, BoolCallback callback);
  void UpdatePlayerInfo(const Model::PlayerSocial& player, BoolCallback callback);
  void GetOrCreatePlayer(const std::string& playerId, PlayerCallback callback);
  void GetOrCreatePlayer(const Model::PlayerPlatformIdCollection& ids, PlayerCallback callback);
  void CreatePlayer(PlayerCallback callback, const std::string& nickname, const std::string& deviceId,
                    const Model::PlayerPlatformIdCollection& ids, const std::string& customData);
  // Fills in `player` from the reply; on failure hands it back as sent.
  void CreatePlayer(std::shared_ptr<Model::PlayerSocial> player, PlayerCallback callback);
  void GetPlayerList(const std::vector<std::string>& ids, PlayerListCallback callback);
  void GetRandomPlayerList(int count, PlayerListCallback callback);
  void RemovePlayerData(const Model::PlayerSocial& player, BoolCallback callback);
};

}  // namespace Orv::Social
