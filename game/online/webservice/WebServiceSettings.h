#pragma once
// The settings of the web-service client, read on every use so that tests and
// the settings file can change them:
//   webservice.url              base of every endpoint (default where
//                               scripts/serve listens)
//   webservice.signing_key      secret, no default: the text appended to the
//                               values hashed into "icc"; must equal the
//                               service's
//   webservice.timeout_seconds  time-out of every request (default 20)
#include <cstddef>
#include <string>

namespace Orv {

struct WebServiceSettings {
  static constexpr const char* kUrlKey = "webservice.url";
  static constexpr const char* kSigningKeyKey = "webservice.signing_key";
  static constexpr const char* kTimeoutKey = "webservice.timeout_seconds";
  static constexpr const char* kDefaultUrl = "http://127.0.0.1:8475";
  static constexpr double kDefaultTimeoutSeconds = 20.0;
  // Replies are outside input: a longer one ends as a transport error.
  static constexpr size_t kMaxReplyBytes = 2 * 1024 * 1024;

  static std::string Url();
  // "" when not set.
  static std::string SigningKey();
  static double TimeoutSeconds();
};

}  // namespace Orv
