#pragma once
// The OpenGL 3.3 core backend: draws each camera's list into the screen or
// its render texture, then the UI over everything, then presents.
//
//   clearing     Skybox clears to the skybox colour (the skybox material's
//                "_Tint" when it has one), SolidColor to the camera's
//                background, Depth only the depth buffer, Nothing nothing
//   meshes       material "_Color" x "_MainTex" (offset and scale) x vertex
//                colours; shaders whose name starts with "Unlit", "UI",
//                "Sprites" or "Particles" are unlit, the others take one
//                directional light (the first enabled) plus ambient, and the
//                eight enabled point and spot lights nearest the camera
//                (colour x intensity, fading out at their range; spots
//                within their cone); a material's "_Color" x
//                "_EmissionStrength" is added as glow
//   3D text      TextMesh glyphs from the UI's atlas in the object's x-y
//                plane, tinted by the text and font material colours, drawn
//                after the rest; font materials queued above 4000 draw over
//                everything
//   see-through  items in the transparent queues (above 2500) are blended
//                and do not write depth
//   fog          linear, exponential or exponential squared, by distance in
//                front of the camera, when the render settings turn it on
//   curved world the global vector "_curveAxis" moves each vertex in view
//                space by (x, y) times the square of its distance in front
//                of the camera, so the road bends away with distance
//   sprites      quads in the object's x-y plane, blended, both sides drawn
//   particles    camera-facing round billboards, blended
//
// The screen is an off-screen frame buffer the size of Screen; presenting
// draws it over the whole window. Reading the screen back therefore gives
// the finished frame even after it was presented. With samples per pixel
// (Hooks::samples, the window's multisampling) the cameras and the UI draw
// into a multisampled buffer that is resolved into the screen before it is
// read or presented, so edges come out smooth. Needs a current GL context
// from construction to destruction.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlShader.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/render/gl/GlVertex.h"
#include "engine/render/gl/UiDrawList.h"

namespace engine {

class Material;

class GlRenderBackend : public RenderBackend {
 public:
  struct Hooks {
    // Fills the UI drawn over the cameras at the end of each frame.
    std::function<void(UiDrawList&)> overlay;
    // Shows the finished frame, which the backend has copied to the default
    // frame buffer (a window's swap). Without it nothing is copied.
    std::function<void()> present;
    // The default frame buffer's size in pixels (the window's drawable).
    std::function<void(int& width, int& height)> drawableSize;
    // Samples per pixel of the drawing buffer; 0 or 1 for none. More than
    // the driver allows is lowered to its limit.
    int samples = 0;
  };

  struct FrameStats {
    int cameras = 0;
    int drawCalls = 0;  // meshes, sprites, particle systems and UI batches
    int uiBatches = 0;
    int particles = 0;
  };

  GlRenderBackend();
  explicit GlRenderBackend(Hooks hooks);
  ~GlRenderBackend() override;

  // False when the shaders could not be built (logged); such a backend
  // only clears.
  bool ok() const { return ok_; }

  std::string name() const override { return "opengl"; }
  void beginFrame(const FrameContext& frame) override;
  void renderCamera(const CameraDrawList& list, const FrameDrawLists& frame) override;
  void endFrame() override;
  std::vector<Color32> readPixels(const RenderTexture* target, int x, int y, int width, int height) override;

  const FrameStats& lastFrame() const { return last_; }
  const GlMeshCache& meshes() const { return meshes_; }
  const GlTextureCache& textures() const { return textures_; }

 private:
  struct MeshUniforms {
    GLint model, view, proj, normalMatrix, curve, texST, color, lit, lightDir, lightColor, ambient, fogMode,
        fogColor, fogParams, mainTex, particle, lightCount, lightPos, lightColors, lightSpot, emission;
  };
  void ensureScreen(int width, int height);
  // The multisampled buffer at the screen's size, or none (logged once) when
  // the driver refuses it.
  void ensureMultisampled();
  // Where cameras without a target and the UI draw.
  GLuint drawBuffer() const { return msaaFbo_ ? msaaFbo_ : screenFbo_; }
  // Brings the screen up to date with the multisampled buffer.
  void resolve();
  void setCameraUniforms(const CameraDrawList& list, const FrameDrawLists& frame);
  void drawItem(const DrawItem& item);
  void drawParticles(const CameraDrawList& list);
  // The 3D texts of the list, after everything else; a font material in
  // the overlay queues (above 4000) draws over the scene.
  void drawTexts(const CameraDrawList& list);
  // Binds the texture to unit 0 with the sampler that suits it.
  void bindTexture(const Texture* texture, bool forUi);
  void setBlending(bool blend);
  void drawUi();
  void present();

  Hooks hooks_;
  bool ok_ = false;
  GlShader meshShader_;
  GlShader uiShader_;
  MeshUniforms mu_{};
  GLint uiScreen_ = -1;
  GLint uiTex_ = -1;

  GlMeshCache meshes_;
  GlTextureCache textures_;
  GLuint samplerRepeat_ = 0;  // 3D textures with mipmaps
  GLuint samplerClamp_ = 0;   // UI textures with mipmaps
  GLuint samplerPlain_ = 0;   // render textures (no mipmaps)
  GLuint particleTexture_ = 0;

  GLuint screenFbo_ = 0;
  GLuint screenColor_ = 0;
  GLuint screenDepth_ = 0;
  int screenWidth_ = 0;
  int screenHeight_ = 0;
  int samples_ = 0;
  GLuint msaaFbo_ = 0;
  GLuint msaaColor_ = 0;
  GLuint msaaDepth_ = 0;
  bool resolved_ = true;

  GLuint quadVao_ = 0;  // unit quad for sprites
  GLuint quadVbo_ = 0;
  GLuint streamVao_ = 0;  // particles, rebuilt per draw
  GLuint streamVbo_ = 0;
  std::vector<GlVertex> streamVertices_;
  GLuint uiVao_ = 0;
  GLuint uiVbo_ = 0;
  GLuint uiEbo_ = 0;
  UiDrawList ui_;

  FrameContext frame_;
  FrameStats current_;
  FrameStats last_;
  int curveId_ = 0;
  int colorId_ = 0;
  int alphaId_ = 0;
  int mainTexId_ = 0;
  int tintId_ = 0;
  int emissionId_ = 0;
};

}  // namespace engine
