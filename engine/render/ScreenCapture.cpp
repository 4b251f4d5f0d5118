/*
 * Turns a file name into a path and queues a capture with the RenderScene. The path is resolved at
 * request time, so a later change of output directory does not move a capture already requested.
 */
#include "engine/render/ScreenCapture.h"

#include "engine/render/RenderScene.h"

namespace engine {

namespace {
std::filesystem::path& directory() {
  static std::filesystem::path d;
  return d;
}
}  // namespace

void ScreenCapture::setOutputDirectory(std::filesystem::path dir) { directory() = std::move(dir); }
std::filesystem::path ScreenCapture::outputDirectory() { return directory(); }

std::filesystem::path ScreenCapture::ResolvePath(std::string_view fileName) {
  std::filesystem::path p{std::string(fileName)};
  if (p.is_absolute() || directory().empty()) return p;
  return directory() / p;
}

void ScreenCapture::CaptureScreenshot(std::string_view fileName) {
  RenderScene::Get().RequestCapture(ResolvePath(fileName));
}

}  // namespace engine
