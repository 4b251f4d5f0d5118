#pragma once
// What a web request answered.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture2D;

struct WebResponse {
  // The HTTP status; 0 when no reply arrived (network error, time-out).
  long status = 0;
  // Empty on success. A network error or time-out sets it (with status 0);
  // an HTTP error status alone does not: its body is kept as usual.
  std::string error;
  bool timedOut = false;
  // The reply body, as text and as bytes (the same content).
  std::string text;
  std::vector<uint8_t> bytes;
  // Reply headers, names in lower case; repeated headers joined with ", ".
  std::map<std::string, std::string> headers;
  // The decoded picture, for a texture request whose reply was one.
  std::shared_ptr<Texture2D> texture;

  // A reply with a 2xx status and no error.
  bool ok() const { return error.empty() && status >= 200 && status < 300; }
};

}  // namespace engine
