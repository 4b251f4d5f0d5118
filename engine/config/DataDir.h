#pragma once
// Where the game keeps what it writes: preferences, saved games, logs.
// `$XDG_DATA_HOME/redline`, else `~/.local/share/redline`; `--data-dir`
// replaces it through Set().
#include <filesystem>
#include <string>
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

  static constexpr const char* kLockFile = "redline.lock";

  // Makes the directory this run's own before anything else uses it:
  // creates it, takes an exclusive lock on kLockFile inside it, held until
  // the process ends, and checks that it can be written. Two runs on one
  // directory would each overwrite what the other saved. Answers false with
  // one line for the player in `error` (naming the directory and the reason)
  // when another run holds the lock or the directory cannot be created or
  // written; the directory is then left as it was found.
  static bool Claim(std::string& error);
};

}  // namespace engine
