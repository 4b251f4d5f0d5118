#pragma once
// Recorded runs (matches) on the web service.
#include <string>

#include "game/online/webservice/ChallengeRecords.h"
#include "game/online/webservice/OrvHttpClient.h"

namespace Orv::ChallangeMatchmaking {

class MatchHttpClient : public OrvHttpClient {
 public:
  std::string m_requestMatchInfoUrl = "GetMatch.aspx";

  void RequestMatchInfo(const std::string& matchId, RecordCallback<Model::Match> callback);
};

}  // namespace Orv::ChallangeMatchmaking
