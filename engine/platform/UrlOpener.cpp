#include "engine/platform/UrlOpener.h"

#include <cctype>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/DesktopLauncher.h"

namespace engine {

namespace {

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
  for (char c : url) {
    auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7f) return false;
  }
  if (StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://")) {
    // A host must follow the scheme.
    size_t start = url[4] == ':' ? 7 : 8;
    return url.size() > start && url[start] != '/';
  }
  return StartsWithNoCase(url, "mailto:");
}

bool UrlOpener::OpenURL(std::string_view url) {
  if (!IsAllowed(url)) {
    Debug::LogError("OpenURL: refused an address that is not http, https or mailto");
    return false;
  }
  std::string address(url);
  if (DesktopLauncher::Available()) {
    DesktopLauncher::Open(address);
  } else {
    Debug::Log("OpenURL: " + address);
  }
  return true;
}

}  // namespace engine
