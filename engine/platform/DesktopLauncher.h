#pragma once
// Hands files and addresses to the desktop's opener (`xdg-open`), started
// with an argument vector (never through a shell) and not waited for.
//
// Launching is off until the desktop front end switches it on, and even then
// happens only when a desktop session is present (DISPLAY or WAYLAND_DISPLAY
// set); headless runs and tests only log. Tests can put a recorder in place
// of the process start.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class DesktopLauncher {
 public:
  static void SetEnabled(bool enabled);
  static bool enabled();
  // Switched on and a desktop session present.
  static bool Available();

  // Starts `xdg-open target`; answers whether it was started. Nothing is
  // started (and false answered) unless Available().
  static bool Open(const std::string& target);

  // Replaces the process start with `runner` (argument vector in); an empty
  // function puts the real one back.
  using Runner = std::function<bool(const std::vector<std::string>& argv)>;
  static void SetRunnerForTests(Runner runner);
};

}  // namespace engine
