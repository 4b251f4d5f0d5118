#include "engine/platform/DesktopShare.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/net/UrlEncoding.h"
#include "engine/platform/DesktopLauncher.h"
#include "engine/platform/UrlOpener.h"

namespace engine {

// Only the unreserved characters stay as they are, so the text cannot add
// fields or break the address.
std::string DesktopShare::MailtoFor(std::string_view subject, std::string_view text) {
  return "mailto:?subject=" + UrlEscape(subject) + "&body=" + UrlEscape(text);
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
