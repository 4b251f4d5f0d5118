#pragma once
// Opens a session on the web service ("Authenticate.aspx", a GET carrying
// its own parameters and "icc"). On success the new session replaces the one
// this client held; on failure the callback gets the session it already held
// (or none) with the error, and keeps it.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/online/webservice/OrvHttpClient.h"
#include "game/online/webservice/PlayerSocial.h"

namespace Orv::Social {

class MultiPlatformAuthClient : public OrvHttpClient {
 public:
  using Callback = std::function<void(std::shared_ptr<Model::UserSession>, std::optional<OrvError>)>;

  std::string m_authenticateUrl = "Authenticate.aspx";

  void Authenticate(const std::string& playerId, Callback callback);
  // "fb_id", then "gplus_id", each when not empty.
  void Authenticate(const Model::PlayerPlatformIdCollection& ids, Callback callback);
  // Adds "icc" to an addressed request and sends it.
  void Authenticate(Util::HttpRequest request, Callback callback);
};

}  // namespace Orv::Social
