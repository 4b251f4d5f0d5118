#pragma once
// Where the game keeps what it writes: preferences, saved games, logs.
// `$XDG_DATA_HOME/redline`, else `~/.local/share/redline`; `--data-dir`
// replaces it through Set().
#include <filesystem>
#include <string_view>

namespace engine {

class DataDir {
 public:
  // Replaces the directory for the rest of the run (or until the next Set).
  static void Set(const std::filesystem::path& path);
  // The directory, created with its parents the first time it is asked for
  // (after each Set).
  // A directory that cannot be created is logged and still answered, so
  // callers fail at their own open with their own message.
  static std::filesystem::path Get();
  // Get() / fileName.
  static std::filesystem::path PathFor(std::string_view fileName);
  // Forgets Set(), so the next Get() reads the environment again.
  static void ResetForTests();
};

}  // namespace engine
