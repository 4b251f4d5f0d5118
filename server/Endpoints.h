#pragma once
// The service's endpoints: each file name with its verb, how it is signed and
// the handler that answers it.
#include <cstdint>
#include <string>
#include <string_view>

#include "server/ChallengeStore.h"
#include "server/Replies.h"
#include "server/RequestParams.h"

namespace challengeserver {

enum class Signing {
  None,     // open to anyone
  KeyOnly,  // "icc" alone (authentication)
  Session,  // "auth_player_id", "token", "timestamp" and "icc"
};

struct ServiceInfo {
  bool healthy = true;
  std::string version = "1.0.0";
};

// What a handler is given. `player` is the signed-in player of a Session call.
struct Call {
  const RequestParams& params;
  ChallengeStore& store;
  const ServiceInfo& info;
  int64_t nowMs;
  std::string player;
};

struct Endpoint {
  std::string_view file;
  std::string_view method;  // "GET" or "POST"
  Signing signing;
  Json (*handle)(Call& call);
};

// nullptr for a name that is no endpoint.
const Endpoint* FindEndpoint(std::string_view file);

// How long a session lives.
inline constexpr int64_t kSessionMs = 24 * 60 * 60 * 1000;

}  // namespace challengeserver
