#include "engine/platform/DesktopShare.h"

#include <cstdio>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/DesktopLauncher.h"
#include "engine/platform/UrlOpener.h"

namespace engine {

namespace {

// Everything but the unreserved characters of an address is escaped, so
// the text cannot add fields or break the address.
std::string PercentEncode(std::string_view s) {
  std::string out;
  for (char c : s) {
    auto u = static_cast<unsigned char>(c);
    bool unreserved = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-' ||
                      u == '_' || u == '.' || u == '~';
    if (unreserved) {
      out += c;
    } else {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", u);
      out += buf;
    }
  }
  return out;
}

}  // namespace

std::string DesktopShare::MailtoFor(std::string_view subject, std::string_view text) {
  return "mailto:?subject=" + PercentEncode(subject) + "&body=" + PercentEncode(text);
}

void DesktopShare::ShareText(std::string_view subject, std::string_view text) {
  Debug::Log("Share: " + std::string(subject) + " | " + std::string(text));
  if (DesktopLauncher::Available()) UrlOpener::OpenURL(MailtoFor(subject, text));
}

bool DesktopShare::ShareFile(const std::filesystem::path& file, std::string_view text, std::string_view mimeType) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    Debug::LogError("Share: no file to share at " + file.string());
    return false;
  }
  std::filesystem::path absolute = std::filesystem::absolute(file, ec);
  if (ec) absolute = file;
  Debug::Log("Share file: " + absolute.string() + " (" + std::string(mimeType) + ") | " + std::string(text));
  // An absolute path never reads as an option of the opener.
  if (DesktopLauncher::Available()) DesktopLauncher::Open(absolute.string());
  return true;
}

}  // namespace engine
