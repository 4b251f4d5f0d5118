#pragma once
// The backend of headless runs and tests: draws nothing, records what each
// frame asked for, and keeps the screen and render textures filled with the
// clear colour of the cameras that drew into them, so that captures and
// read-backs give pictures of the right size.
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

class NullRenderBackend : public RenderBackend {
 public:
  struct FrameStats {
    int frame = 0;
    int cameras = 0;
    int drawItems = 0;
    int lights = 0;
    int particleSystems = 0;
    std::vector<int> itemsPerCamera;
  };

  std::string name() const override { return "null"; }
  void beginFrame(const FrameContext& frame) override;
  void renderCamera(const CameraDrawList& list, const FrameDrawLists& frame) override;
  void endFrame() override;
  std::vector<Color32> readPixels(const RenderTexture* target, int x, int y, int width,
                                  int height) override;

  // The last finished frame.
  const FrameStats& lastFrame() const { return last_; }
  int framesRendered() const { return framesRendered_; }
  Color screenColor() const { return screenColor_; }

 private:
  FrameStats current_;
  FrameStats last_;
  int framesRendered_ = 0;
  int screenWidth_ = 0;
  int screenHeight_ = 0;
  Color screenColor_ = Color::black();
};

}  // namespace engine
