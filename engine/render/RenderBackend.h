#pragma once
// The drawing side of rendering. The render step builds the frame's draw
// lists from the loaded scenes and hands them to whichever backend runs (the
// null backend in headless runs and tests, an OpenGL one in a window); game
// code never sees which.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/render/DrawList.h"

namespace engine {

class RenderTexture;
struct RenderSettingsState;
struct LightmapData;

// The scene-wide state a frame is drawn with (valid during the frame).
struct FrameContext {
  int screenWidth = 0;
  int screenHeight = 0;
  int frame = 0;
  const RenderSettingsState* settings = nullptr;  // fog, ambient, skybox
  const std::vector<LightmapData>* lightmaps = nullptr;
  // Global shader values by property id (Shader::PropertyToID).
  const std::unordered_map<int, Vector4>* globalVectors = nullptr;
  const std::unordered_map<int, float>* globalFloats = nullptr;
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual std::string name() const = 0;

  virtual void beginFrame(const FrameContext& frame) = 0;
  // One camera's list; called in drawing order between beginFrame and
  // endFrame. A list with a target texture draws into that texture.
  virtual void renderCamera(const CameraDrawList& list, const FrameDrawLists& frame) = 0;
  // Presents the frame.
  virtual void endFrame() = 0;

  // Pixels of a rectangle of `target` (nullptr: the screen), bottom row
  // first, width x height entries; parts outside the target read as
  // transparent black.
  virtual std::vector<Color32> readPixels(const RenderTexture* target, int x, int y, int width,
                                          int height) = 0;

  // The whole screen as last presented.
  std::vector<Color32> readScreen(int width, int height) { return readPixels(nullptr, 0, 0, width, height); }

  // Makes the backend that each new world's render scene starts with; the
  // runner installs its choice at start-up. Without one, worlds use the null
  // backend.
  using Factory = std::function<std::unique_ptr<RenderBackend>()>;
  static void SetFactory(Factory factory);
  static std::unique_ptr<RenderBackend> Make();

 protected:
  // readPixels over the CPU copy of `target` (transparent black where it
  // has none).
  static std::vector<Color32> CopyTexturePixels(const RenderTexture& target, int x, int y, int width, int height);
};

}  // namespace engine
