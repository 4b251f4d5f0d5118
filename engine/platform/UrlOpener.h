#pragma once
// Opening an address in the desktop's browser or mail program. Only http,
// https and mailto addresses are accepted; anything else is refused with an
// error line. Without a desktop (see DesktopLauncher) the address is logged.
#include <string_view>

namespace engine {

class UrlOpener {
 public:
  // Answers whether the address was accepted (opened or logged).
  static bool OpenURL(std::string_view url);
  // http://, https:// or mailto: (any letter case), with no control
  // characters or blanks.
  static bool IsAllowed(std::string_view url);
};

}  // namespace engine
