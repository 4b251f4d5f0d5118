/*
 * Reduces typed text to a permitted player name, one code point at a time. Clean trims after
 * filtering because a dropped character can bare a space: "John !" becomes "John " and then
 * "John".
 */
#include "game/ui/PlayerNameRules.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "engine/core/AsciiText.h"

namespace playername {

namespace {

bool Allowed(UChar32 c) {
  return u_isalpha(c) || u_isdigit(c) || c == ' ' || c == '-' || c == '_' || c == '.';
}

}  // namespace

std::string Filter(std::string_view typed) {
  std::string out;
  int kept = 0;
  const auto* bytes = reinterpret_cast<const uint8_t*>(typed.data());
  const int32_t length = static_cast<int32_t>(typed.size());
  int32_t at = 0;
  while (at < length && kept < kMaxLength) {
    const int32_t start = at;
    UChar32 c = 0;
    // Moves `at` forward even over invalid bytes, where `c` turns negative, so `continue` cannot
    // loop forever.
    U8_NEXT(bytes, at, length, c);
    if (c < 0 || !Allowed(c)) continue;
    out.append(typed.substr(static_cast<size_t>(start), static_cast<size_t>(at - start)));
    ++kept;
  }
  return out;
}

std::string Clean(std::string_view typed) {
  const std::string kept = Filter(typed);
  return std::string(engine::TrimAscii(kept));
}

}  // namespace playername
