#pragma once
// MD5 digests for request signatures and file checks, through OpenSSL.
#include <string>
#include <string_view>

namespace engine {

// Lower-case hex digest of the bytes; "" (and a logged line) if OpenSSL fails.
std::string Md5Hex(std::string_view data);

}  // namespace engine
