#pragma once
// The count of challenge notices waiting for a player on the web service.
#include <string>

#include "game/online/webservice/ChallengeRecords.h"
#include "game/online/webservice/OrvHttpClient.h"

namespace Orv::ChallangeMatchmaking {

class NotificationsHttpClient : public OrvHttpClient {
 public:
  std::string m_requestNotificationCountUrl = "GetNotificationsCount.aspx";
  std::string m_requestClearNotificationCountUrl = "ClearNotificationsCount.aspx";

  void GetNotificationsCount(const std::string& playerId, RecordCallback<Model::NotificationCount> callback);
  // Any reply without an error object is a success.
  void ClearNotificationsCount(const std::string& playerId, ErrorCallback callback);
};

}  // namespace Orv::ChallangeMatchmaking
