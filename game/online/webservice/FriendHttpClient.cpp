/*
 * Adds friends and reads the friend list for the session's own player. Both calls pass Admit, add
 * their parameters, sign with SignFull and hand the reply to a lambda. That lambda can turn a
 * received reply into an error, which goes to the callback and back to Send alike.
 */
#include "game/online/webservice/FriendHttpClient.h"

#include "game/online/webservice/PlayerSerializer.h"

using namespace Orv::Util;

namespace Orv::Social {

void FriendHttpClient::AddFriend(const std::string& friendId, ErrorCallback callback) {
  if (!Admit(m_addFriendUrl, [&](const OrvError& e) { if (callback) callback(e); })) return;
  HttpRequest request(Address(m_addFriendUrl));
  request.Parameter("player_id", SessionPlayerId()).Parameter("friend_id", friendId);
  SignFull(request);
  Send(Verb::Get, m_addFriendUrl, request, [callback](const Json* root, std::optional<OrvError> error) {
    // A reply can arrive and still be a refusal: unless "result" reads as true, the caller gets
    // kFriendRefusedCode.
    if (root && !AsBool(Member(*root, "result"))) error = OrvError{"", kFriendRefusedCode};
    if (callback) callback(error);
    return error;
  });
}

void FriendHttpClient::GetFriendList(int from, int count, FriendListCallback callback) {
  if (!Admit(m_getFriendListUrl, [&](const OrvError& e) { if (callback) callback(nullptr, e); })) return;
  HttpRequest request(Address(m_getFriendListUrl));
  request.Parameter("player_id", SessionPlayerId())
      .Parameter("from", std::to_string(from))
      .Parameter("count", std::to_string(count));
  SignFull(request);
  Send(Verb::Get, m_getFriendListUrl, request, [callback](const Json* root, std::optional<OrvError> error) {
    std::shared_ptr<Model::FriendList> friends;
    if (root) {
      const Json& node = Member(*root, "friends");
      // A missing node is an error with a null list; one that is present, even if empty, gives a
      // list.
      if (node.is_null()) {
        error = OrvError{"Missing friends node", kMissingFriendsCode};
      } else {
        friends = std::make_shared<Model::FriendList>();
        PlayerSerializer::Deserialize(node, *friends);
      }
    }
    if (callback) callback(friends, error);
    return error;
  });
}

}  // namespace Orv::Social
