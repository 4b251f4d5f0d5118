#include "game/online/webservice/MatchHttpClient.h"

#include "game/online/webservice/ChallengeSerializer.h"

namespace Orv::ChallangeMatchmaking {

void MatchHttpClient::RequestMatchInfo(const std::string& matchId, RecordCallback<Model::Match> callback) {
  SignedRecord<Model::Match>(
      Verb::Get, m_requestMatchInfoUrl, [&](HttpRequest& r) { r.Parameter("match_id", matchId); },
      [](const Json& root, Model::Match& match) { MatchSerializer::Deserialize(root, match); }, std::move(callback));
}

}  // namespace Orv::ChallangeMatchmaking
