#pragma once
// Friends of the session's player on the web service.
#include <string>

#include "game/online/webservice/OrvHttpClient.h"
#include "game/online/webservice/PlayerSocial.h"

namespace Orv::Social {

class FriendHttpClient : public OrvHttpClient {
 public:
  using FriendListCallback = RecordCallback<Model::FriendList>;
  static constexpr int kFriendRefusedCode = 1000;
  static constexpr int kMissingFriendsCode = 0;

  std::string m_addFriendUrl = "AddFriend.aspx";
  std::string m_getFriendListUrl = "GetFriendList.aspx";

  // Success only when "result" reads true; otherwise 1000 with no message.
  void AddFriend(const std::string& friendId, ErrorCallback callback);
  // The reply's "friends" object; without it 0 "Missing friends node".
  void GetFriendList(int from, int count, FriendListCallback callback);
};

}  // namespace Orv::Social
