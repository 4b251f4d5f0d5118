#pragma once
// Screenshots: the screen as a PNG file, written at the end of the frame's
// render step (a request made after rendering is written the next frame).
// Relative file names go to the output directory the runner sets (the game's
// data directory); render does not know where that is by itself.
#include <filesystem>
#include <string_view>

namespace engine {

class ScreenCapture {
 public:
  static void CaptureScreenshot(std::string_view fileName);

  // Where relative file names are written; empty (the default) means the
  // working directory.
  static void setOutputDirectory(std::filesystem::path directory);
  static std::filesystem::path outputDirectory();
  // The full path a file name is written to.
  static std::filesystem::path ResolvePath(std::string_view fileName);
};

}  // namespace engine
