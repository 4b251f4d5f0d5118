#pragma once
// The error record of the web-service client: what failed, as a code and a
// message. Every failed web call reaches its caller as one of these; nothing
// is thrown.
//   -1     the transport failed (no connection, time-out, HTTP error status),
//          the reply was malformed, or the signing key is not set
//   20003  a signed call made before a session was accepted; nothing is sent
//   1000   a friend request the service did not accept (no message)
//   0      a friend-list reply without its list
//   other  the service's own error object ("c", "m")
#include <string>

namespace Orv::Util {

struct OrvError {
  std::string Message;  // empty when the code carries no message
  int Code = 0;
};

}  // namespace Orv::Util

// The daily gift and the challenge facade name it without the namespace.
using Orv::Util::OrvError;
