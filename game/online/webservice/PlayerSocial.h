#pragma once
// The web service's record of a player: its id there, its ids on other
// platforms, a device id, a nickname, the game's custom data and a friend
// list. Empty texts stand for "none".
#include <map>
#include <memory>
#include <string>

#include "game/online/webservice/OrderedTextMap.h"

namespace Orv::Social::Model {

class PlayerSocial;

// Platform name -> id, in first-insertion order; "facebook" and "gplus" are
// named, others (the push token) stand beside them.
class PlayerPlatformIdCollection {
 public:
  using Map = Util::OrderedTextMap;

  PlayerPlatformIdCollection() = default;
  explicit PlayerPlatformIdCollection(Map ids) : Ids(std::move(ids)) {}

  std::string FacebookId() const { return Entry("facebook"); }
  void FacebookId(const std::string& id) { Ids["facebook"] = id; }
  std::string GooglePlus() const { return Entry("gplus"); }
  void GooglePlus(const std::string& id) { Ids["gplus"] = id; }

  // The same entries with equal texts (case-sensitive), in any order.
  bool Equals(const PlayerPlatformIdCollection& other) const;

  Map Ids;

 private:
  std::string Entry(const std::string& key) const;
};

struct FriendList {
  int32_t Count = 0;  // as the service states it
  std::map<std::string, std::shared_ptr<PlayerSocial>> Players;  // by player id
};

class PlayerSocial {
 public:
  std::string PlayerId;
  PlayerPlatformIdCollection PlayerIdCollection;
  std::string DeviceId;
  std::string Nickname;
  std::string Data;  // the game's own JSON text
  FriendList Friends;
};

}  // namespace Orv::Social::Model
