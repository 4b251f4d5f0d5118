#pragma once
// Request signing. A signed request carries, after its own parameters, the
// session's "auth_player_id" and "token", a "timestamp" on the server's clock
// (milliseconds since 2016-01-01 00:00:00) and "icc": the MD5 of every other
// value in order, followed by the signing key (webservice.signing_key), which
// is never sent.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/format/DateTime.h"
#include "game/online/webservice/HttpRequest.h"
#include "game/online/webservice/UserSession.h"

namespace Orv::Util {

struct Security {
  static HttpRequest& FillRequestWithSessionData(HttpRequest& builder, const Social::Model::UserSession& session);
  static HttpRequest& FillRequestWithTimestamp(HttpRequest& builder, const Social::Model::UserSession& session);
  // The session's creation date plus the time since its reply was read.
  static int64_t GenerateRequestTimestamp(const Social::Model::UserSession& session);
  // Cut toward zero: 0.5 ms before the origin is 0.
  static int64_t GenerateRequestTimestamp(const engine::DateTime& time);
  // Sets "icc" (in place when present).
  static HttpRequest& FillRequestWithICC(HttpRequest& builder);
  static std::string GenerateRequestICCHash(const HttpRequest& builder);
  // 32 lower-case hex digits.
  static std::string GenerateMD5Hash(std::string_view key);
};

}  // namespace Orv::Util
