/*
 * Checks an address by its characters and scheme, then opens it through the desktop launcher or
 * logs it when there is none.
 */
#include "engine/platform/UrlOpener.h"

#include <string>

#include "engine/core/AsciiText.h"
#include "engine/core/Log.h"
#include "engine/platform/DesktopLauncher.h"

namespace engine {

bool UrlOpener::IsAllowed(std::string_view url) {
  for (char c : url) {
    // Where char is signed, bytes from 0x80 up would be negative and fail the blank test.
    auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7f) return false;
  }
  if (StartsWithIgnoreCaseAscii(url, "http://") || StartsWithIgnoreCaseAscii(url, "https://")) {
    // A host must follow the scheme.
    size_t start = url[4] == ':' ? 7 : 8;
    return url.size() > start && url[start] != '/';
  }
  return StartsWithIgnoreCaseAscii(url, "mailto:");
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
