#pragma once
// The holder of the six web-service clients, which sit on its own object.
// The challenge facade reaches them through `instance()` and hands each the
// session after a successful authentication.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/online/webservice/ChallengeHttpClient.h"
#include "game/online/webservice/FriendHttpClient.h"
#include "game/online/webservice/MatchHttpClient.h"
#include "game/online/webservice/MultiPlatformAuthClient.h"
#include "game/online/webservice/NotificationsHttpClient.h"
#include "game/online/webservice/PlayerHttpClient.h"

namespace Orv {

class OrvClient : public engine::MonoBehaviour {
 public:
  // The cached holder, else the first one in the loaded scenes; none when
  // the scenes have none.
  static OrvClient* instance();

  engine::Ref<ChallangeMatchmaking::ChallengeHttpClient> challenges;
  engine::Ref<ChallangeMatchmaking::MatchHttpClient> matches;
  engine::Ref<Social::MultiPlatformAuthClient> authentication;
  engine::Ref<Social::PlayerHttpClient> players;
  engine::Ref<Social::FriendHttpClient> friends;
  engine::Ref<ChallangeMatchmaking::NotificationsHttpClient> notifications;

  // The same session for all six.
  void AcceptSession(const std::shared_ptr<Social::Model::UserSession>& session);

 protected:
  void Awake() override;
};

}  // namespace Orv
