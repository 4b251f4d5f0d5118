/*
 * Hands out a random id of 32 hex digits that is made on first need and then kept in the
 * preferences. A stored text of any other shape is replaced by a new id.
 */
#include "game/online/ChallengeSocialId.h"

#include <sys/random.h>

#include <array>
#include <cctype>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

using namespace engine;

namespace {

bool IsSocialId(const std::string& id) {
  if (id.size() != 32) return false;
  for (char c : id)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// "" when the system's random source fails.
std::string MakeSocialId() {
  std::array<uint8_t, 16> bytes{};
  size_t got = 0;
  while (got < bytes.size()) {
    // The call may deliver fewer bytes than asked for, so the loop continues behind those already
    // filled.
    ssize_t n = getrandom(bytes.data() + got, bytes.size() - got, 0);
    if (n <= 0) return "";
    got += static_cast<size_t>(n);
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  for (uint8_t b : bytes) {
    // High half first: byte 0x3f becomes "3f", and 16 bytes give the 32 digits IsSocialId expects.
    id += kHex[b >> 4];
    id += kHex[b & 0xF];
  }
  return id;
}

}  // namespace

std::string ChallengeSocialId::Get() {
  std::string id = PlayerPrefs::GetString(kPreferenceKey);
  if (IsSocialId(id)) return id;
  id = MakeSocialId();
  // Nothing is stored on failure, so the next call tries again.
  if (id.empty()) {
    Debug::LogError("ChallengeSocialId: the system's random source failed; no social id");
    return id;
  }
  PlayerPrefs::SetString(kPreferenceKey, id);
  PlayerPrefs::Save();
  return id;
}
