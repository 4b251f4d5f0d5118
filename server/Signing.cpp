/*
 * Checks a request's "icc" against an MD5 computed here, and makes hex texts from random bytes and
 * SHA-256 digests. A bad request goes out through Refuse, while a failing digest or generator
 * throws std::runtime_error.
 */
#include "server/Signing.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/format/Md5.h"
#include "server/Protocol.h"
#include "server/RequestParams.h"

namespace challengeserver {
namespace {

// Two digits a byte, high half first: 0x3F gives "3f".
std::string Hex(const unsigned char* data, size_t size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(size * 2);
  for (size_t i = 0; i < size; ++i) {
    out += kDigits[data[i] >> 4];
    out += kDigits[data[i] & 0x0F];
  }
  return out;
}

// An empty result means malformed, as a good one has 32 characters. Lowering the case first lets
// "AB" and "ab" compare equal.
std::string LowerHex32(std::string_view text) {
  if (text.size() != 32) return {};
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return {};
  }
  return out;
}

}  // namespace

void CheckSignature(const RequestParams& params, std::string_view signingKey) {
  const std::string* sent = params.Find("icc");
  std::string icc = sent ? LowerHex32(*sent) : std::string();
  if (icc.empty()) Refuse(kBadParameter, "missing or malformed \"icc\"");
  // Values are joined without names or separators: a=1&b=23 with key "K" gives "123K".
  std::string signedText;
  for (const auto& [name, value] : params.fields())
    if (name != "icc") signedText += value;
  signedText += signingKey;
  std::string expected = engine::Md5Hex(signedText);
  if (expected.empty()) throw std::runtime_error("the MD5 digest failed");
  // The sizes go first because CRYPTO_memcmp reads icc.size() bytes of both texts; its time does
  // not depend on where they differ.
  if (expected.size() != icc.size() || CRYPTO_memcmp(expected.data(), icc.data(), icc.size()) != 0)
    Refuse(kBadSignature, "bad signature");
}

std::string RandomHex(size_t bytes) {
  std::vector<unsigned char> buffer(bytes);
  if (RAND_bytes(buffer.data(), static_cast<int>(buffer.size())) != 1)
    throw std::runtime_error("the random generator failed");
  return Hex(buffer.data(), buffer.size());
}

std::string Sha256Hex(std::string_view data) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(data.data(), data.size(), digest, &length, EVP_sha256(), nullptr) != 1)
    throw std::runtime_error("the SHA-256 digest failed");
  return Hex(digest, length);
}

}  // namespace challengeserver
