#pragma once
// Request signing as the game's client does it, checked from the service's
// side, and the random texts the service issues.
#include <cstdint>
#include <string>
#include <string_view>

namespace challengeserver {

class RequestParams;

// Milliseconds since 2016-01-01 00:00:00 UTC: the origin of "timestamp".
inline constexpr int64_t kTimestampOriginUnixMs = 1'451'606'400'000;
// How far a "timestamp" may stand from the service clock, either way.
inline constexpr int64_t kTimestampToleranceMs = 10 * 60 * 1000;

// Refuses with code 1 when "icc" is absent or not 32 hex digits, with code 2
// when it is not the MD5 of every other value, in the order sent, followed
// by `signingKey`.
void CheckSignature(const RequestParams& params, std::string_view signingKey);

// `bytes` bytes from OpenSSL's random generator, as lower-case hex.
std::string RandomHex(size_t bytes);

// Session tokens are kept only as this digest, so the database never holds
// one that could be replayed.
std::string Sha256Hex(std::string_view data);

}  // namespace challengeserver
