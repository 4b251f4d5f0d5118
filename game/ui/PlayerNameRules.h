#pragma once
// The player's display name goes into ghosts, records and other players'
// screens, so it is kept plain: letters of any script, digits, space, "-",
// "_" and "."; at most kMaxLength characters; no white space at its ends.
#include <string>
#include <string_view>

namespace playername {

inline constexpr int kMaxLength = 20;

// The typed text without the characters a name may not hold (invalid UTF-8
// included), cut to kMaxLength characters. Inner and outer spaces stay, so
// that typing "John " before "Smith" works.
std::string Filter(std::string_view typed);
// The name to store: Filter, then trimmed; "" when nothing is left, which
// is refused.
std::string Clean(std::string_view typed);

}  // namespace playername
