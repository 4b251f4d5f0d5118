#pragma once
// The share sheet on the desktop. A text share becomes a mail draft
// (a mailto: address with the subject and the text); an image share opens
// the file with the desktop's viewer, the text going to the log. Without a
// desktop (see DesktopLauncher) both are logged.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class DesktopShare {
 public:
  static void ShareText(std::string_view subject, std::string_view text);
  // Answers false (with an error line) when no regular file is at `file`.
  static bool ShareFile(const std::filesystem::path& file, std::string_view text,
                        std::string_view mimeType = "image/png");

  // The mail draft address of a text share: percent-encoded subject and body.
  static std::string MailtoFor(std::string_view subject, std::string_view text);
};

}  // namespace engine
