#pragma once
// What every endpoint of the challenge service shares: the error codes of its
// error object {"error":{"c":N,"m":"text"}}, the size bounds of what it
// stores, and the rule for the ids it issues and accepts.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace challengeserver {

enum ErrorCode : int {
  kBadParameter = 1,    // missing or malformed parameter
  kBadSignature = 2,    // "icc" does not match the values and the key
  kNoSession = 3,       // "auth_player_id" and "token" name no live session
  kStaleTimestamp = 4,  // "timestamp" too far from the service clock
  kNotFound = 5,
  kNotAllowed = 6,
  kTooLarge = 7,
  kIdTaken = 8,  // a social id that another player already holds
};

// Bounds on what a request may carry; beyond them the request is refused
// with kTooLarge and nothing is stored.
inline constexpr size_t kMaxBodyBytes = 2 * 1024 * 1024;
inline constexpr size_t kMaxMatchDataBytes = 3 * 512 * 1024;  // 1.5 MB
inline constexpr size_t kMaxCustomDataBytes = 4 * 1024;
inline constexpr size_t kMaxPlatformIds = 8;
inline constexpr size_t kMaxPlatformIdCharacters = 256;
inline constexpr size_t kMaxNicknameCharacters = 64;
inline constexpr int64_t kMaxListCount = 50;
inline constexpr int64_t kMaxRandomPlayers = 20;

// A refusal: the request is answered with this code and message, and
// whatever it had begun to write is rolled back.
class ServiceError : public std::runtime_error {
 public:
  ServiceError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
  int code() const { return code_; }

 private:
  int code_;
};

[[noreturn]] inline void Refuse(int code, const std::string& message) { throw ServiceError(code, message); }

// Player, challenge, match and social ids: 1 to 64 of A-Z a-z 0-9 '-' '_',
// the characters an invite link carries unescaped.
bool IsValidId(std::string_view id);

// Characters (code points) of a text already known to be UTF-8.
size_t Utf8Length(std::string_view text);
bool IsUtf8(std::string_view text);

}  // namespace challengeserver
