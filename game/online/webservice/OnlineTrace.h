#pragma once
// One line per finished web-service call, for `redline --trace-online`:
//   online <file> result=ok|error code=<c> ms=<n>
// Never a parameter, a reply value or a message: they may carry ids, tokens
// or the player's data.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/online/webservice/OrvError.h"

namespace Orv::Util {

class OnlineTrace {
 public:
  using Sink = std::function<void(const std::string&)>;
  static void Enable(Sink sink);
  static void Disable();
  static bool Enabled();
  static void Write(const std::string& file, const std::optional<OrvError>& error, int64_t ms);
  static std::string Line(const std::string& file, const std::optional<OrvError>& error, int64_t ms);
};

}  // namespace Orv::Util
