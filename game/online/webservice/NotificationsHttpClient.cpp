#include "game/online/webservice/NotificationsHttpClient.h"

#include "game/online/webservice/ChallengeSerializer.h"

namespace Orv::ChallangeMatchmaking {

void NotificationsHttpClient::GetNotificationsCount(const std::string& playerId,
                                                    RecordCallback<Model::NotificationCount> callback) {
  SignedRecord<Model::NotificationCount>(
      Verb::Get, m_requestNotificationCountUrl, [&](HttpRequest& r) { r.Parameter("player_id", playerId); },
      [](const Json& root, Model::NotificationCount& count) { count = NotificationsSerializer::Deserialize(root); },
      std::move(callback));
}

void NotificationsHttpClient::ClearNotificationsCount(const std::string& playerId, ErrorCallback callback) {
  SignedNothing(Verb::Get, m_requestClearNotificationCountUrl,
                [&](HttpRequest& r) { r.Parameter("player_id", playerId); }, std::move(callback));
}

}  // namespace Orv::ChallangeMatchmaking
