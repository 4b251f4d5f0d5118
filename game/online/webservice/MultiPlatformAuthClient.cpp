#include "game/online/webservice/MultiPlatformAuthClient.h"

#include "engine/core/Ref.h"
#include "game/online/webservice/Security.h"
#include "game/online/webservice/SessionSerializer.h"

using namespace Orv::Util;

namespace Orv::Social {

using Model::UserSession;

void MultiPlatformAuthClient::Authenticate(const std::string& playerId, Callback callback) {
  HttpRequest request(Address(m_authenticateUrl));
  request.Parameter("player_id", playerId);
  Authenticate(std::move(request), std::move(callback));
}

void MultiPlatformAuthClient::Authenticate(const Model::PlayerPlatformIdCollection& ids, Callback callback) {
  HttpRequest request(Address(m_authenticateUrl));
  request.Parameter("fb_id", ids.FacebookId()).Parameter("gplus_id", ids.GooglePlus());
  Authenticate(std::move(request), std::move(callback));
}

void MultiPlatformAuthClient::Authenticate(HttpRequest request, Callback callback) {
  if (std::optional<OrvError> refused = Refusal(m_authenticateUrl, false)) {
    if (callback) callback(session, refused);
    return;
  }
  Security::FillRequestWithICC(request);
  engine::Ref<MultiPlatformAuthClient> self(this);
  Send(Verb::Get, m_authenticateUrl, request,
       [self, callback](const Json* root, const std::optional<OrvError>& error) -> std::optional<OrvError> {
         // The routine runs on this component, so it is alive here.
         MultiPlatformAuthClient& client = *self;
         if (error) {
           if (callback) callback(client.session, error);
           return error;
         }
         auto fresh = std::make_shared<UserSession>();
         SessionSerializer::Deserialize(*root, *fresh);
         fresh->Start();
         if (fresh->Token.empty()) fresh->Token = Security::GenerateMD5Hash(fresh->Key);
         client.session = fresh;
         if (callback) callback(fresh, std::nullopt);
         return std::nullopt;
       });
}

}  // namespace Orv::Social
