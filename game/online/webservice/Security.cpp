/*
 * Adds the parameters that sign a request. Session data and timestamp must go in before
 * FillRequestWithICC, because the hash covers the values held at that moment. The timestamp builds
 * on the session's CreationDate, so that must have been read first.
 */
#include "game/online/webservice/Security.h"

#include "engine/format/Md5.h"
#include "game/online/webservice/WebServiceSettings.h"

using namespace engine;

namespace Orv::Util {
namespace {

const DateTime& TimestampOrigin() {
  static const DateTime origin = *DateTime::Make(2016, 1, 1);
  return origin;
}

}  // namespace

HttpRequest& Security::FillRequestWithSessionData(HttpRequest& builder, const Social::Model::UserSession& session) {
  builder.Parameter("auth_player_id", session.Player ? session.Player->PlayerId : std::string());
  return builder.Parameter("token", session.Token);
}

HttpRequest& Security::FillRequestWithTimestamp(HttpRequest& builder, const Social::Model::UserSession& session) {
  return builder.Parameter("timestamp", std::to_string(GenerateRequestTimestamp(session)));
}

int64_t Security::GenerateRequestTimestamp(const Social::Model::UserSession& session) {
  return GenerateRequestTimestamp(session.CreationDate.AddMilliseconds(session.Elapsed().TotalMilliseconds()));
}

int64_t Security::GenerateRequestTimestamp(const DateTime& time) {
  // One day after the origin, 2016-01-02 00:00:00, gives 86400000.
  return (time - TimestampOrigin()).Ticks() / TimeSpan::TicksPerMillisecond;
}

HttpRequest& Security::FillRequestWithICC(HttpRequest& builder) {
  return builder.Parameter("icc", GenerateRequestICCHash(builder));
}

std::string Security::GenerateRequestICCHash(const HttpRequest& builder) {
  // Values alone are joined, in parameter order: player_id=7 and count=3 give "73" before the key.
  // Skipping "icc" lets a request that already has one be hashed again with the same result.
  std::string text;
  for (const auto& [key, value] : builder.Parameters)
    if (key != "icc") text += value;
  return GenerateMD5Hash(text + WebServiceSettings::SigningKey());
}

std::string Security::GenerateMD5Hash(std::string_view key) { return Md5Hex(key); }

}  // namespace Orv::Util
