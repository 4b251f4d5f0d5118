#pragma once
// What the game asks of the running application: quitting, where its files
// live, whether a window is shown.
#include <string>

namespace engine {

class Application {
 public:
  // Asks the frame loop to stop after the current frame.
  static void Quit();
  // The data directory (created on first use).
  static std::string persistentDataPath();
  static bool isHeadless();
  static void setHeadless(bool headless);
  static bool isFocused();
  static void setFocused(bool focused);
  // The game's package identifier (setting "package_id").
  static std::string identifier();
  // The project's version, as CMake knows it ("1.0.0").
  static std::string version();
};

}  // namespace engine
