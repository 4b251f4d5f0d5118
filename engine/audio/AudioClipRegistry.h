#pragma once
// Clips by resource path ("Sounds/Ui/Click"). Content code registers
// the clips it builds; AudioClip::Load also keeps each decoded file here so a
// path is read once. Registrations last for the whole run.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioClip;

class AudioClipRegistry {
 public:
  // Replaces any clip registered at the path.
  static void Register(std::string path, std::shared_ptr<AudioClip> clip);
  static std::shared_ptr<AudioClip> Find(std::string_view path);
  static bool Contains(std::string_view path);
  // Forgets every clip and every path already reported missing (tests).
  static void Clear();

  // The folder Load reads files from: the one set here, else the
  // REDLINE_ASSETS_DIR environment variable, else "assets".
  static void setAssetsDirectory(std::filesystem::path directory);
  static std::filesystem::path assetsDirectory();

  // True the first time a path is reported missing, false afterwards.
  static bool NoteMissing(std::string_view path);
};

}  // namespace engine
