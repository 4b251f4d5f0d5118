#include "game/online/webservice/OrvClient.h"

#include "engine/core/GameObject.h"

namespace Orv {
namespace {

engine::Ref<OrvClient>& Cached() {
  static engine::Ref<OrvClient> cached;
  return cached;
}

template <class T> void SetSession(const engine::Ref<T>& client, const std::shared_ptr<Social::Model::UserSession>& s) {
  if (client) client->session = s;
}

}  // namespace

OrvClient* OrvClient::instance() {
  if (!Cached()) Cached() = engine::FindObjectOfType<OrvClient>();
  return Cached().get();
}

void OrvClient::Awake() {
  challenges = gameObject()->GetComponent<ChallangeMatchmaking::ChallengeHttpClient>();
  matches = gameObject()->GetComponent<ChallangeMatchmaking::MatchHttpClient>();
  authentication = gameObject()->GetComponent<Social::MultiPlatformAuthClient>();
  players = gameObject()->GetComponent<Social::PlayerHttpClient>();
  friends = gameObject()->GetComponent<Social::FriendHttpClient>();
  notifications = gameObject()->GetComponent<ChallangeMatchmaking::NotificationsHttpClient>();
}

void OrvClient::AcceptSession(const std::shared_ptr<Social::Model::UserSession>& session) {
  SetSession(challenges, session);
  SetSession(notifications, session);
  SetSession(matches, session);
  SetSession(authentication, session);
  SetSession(players, session);
  SetSession(friends, session);
}

}  // namespace Orv
