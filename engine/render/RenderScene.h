#pragma once
// The render side of a running world (a per-world service): the cameras,
// renderers, lights and particle systems that are enabled on active objects
// of the loaded scenes, the scene-wide render settings and shader globals,
// the backend, and the render step that runs in the world's Render phase.
//
// The render step, each frame: build the draw lists (cameras with a target
// texture first, then by depth; per camera the renderers on its layers that
// lie in its view, sorted for drawing), hand them to the backend, run each
// camera's post-render listeners, present, then write the screenshots asked
// for during the frame.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/Vector4.h"
#include "engine/render/DrawList.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSettings.h"

namespace engine {

class Camera;
class Renderer;
class Light;
class ParticleSystem;
class TextMesh;

class RenderScene {
 public:
  // Registers the render step with the current world.
  RenderScene();
  ~RenderScene();
  RenderScene(const RenderScene&) = delete;
  RenderScene& operator=(const RenderScene&) = delete;

  // The current world's render scene (made on first use).
  static RenderScene& Get();
  // The current world's render scene if one exists (never makes one).
  static RenderScene* Find();

  // ---- registration (components call these from OnEnable/OnDisable) ----
  void add(Camera* camera);
  void remove(Camera* camera);
  void add(Renderer* renderer);
  void remove(Renderer* renderer);
  void add(Light* light);
  void remove(Light* light);
  void add(ParticleSystem* system);
  void remove(ParticleSystem* system);
  void add(TextMesh* text);
  void remove(TextMesh* text);

  const std::vector<Camera*>& cameras() const { return cameras_; }
  const std::vector<Renderer*>& renderers() const { return renderers_; }
  const std::vector<Light*>& lights() const { return lights_; }
  const std::vector<ParticleSystem*>& particleSystems() const { return particles_; }
  const std::vector<TextMesh*>& texts() const { return texts_; }

  // ---- scene-wide state ----
  RenderSettingsState& settings() { return settings_; }
  std::vector<LightmapData>& lightmaps() { return lightmaps_; }
  std::unordered_map<int, Vector4>& globalVectors() { return globalVectors_; }
  std::unordered_map<int, float>& globalFloats() { return globalFloats_; }

  // ---- backend ----
  RenderBackend& backend() { return *backend_; }
  void setBackend(std::unique_ptr<RenderBackend> backend);

  // Whether an enabled camera has the renderer on its layers and in view.
  bool seenByACamera(const Renderer& renderer) const;

  // Fills `out` with this frame's draw lists (reusing its storage).
  void BuildDrawLists(FrameDrawLists& out) const;
  // The render step (the Render hook runs it once per frame).
  void RenderFrame();
  // The lists of the last render step.
  const FrameDrawLists& lastDrawLists() const { return frame_; }

  // A screenshot written at the end of the next render step; `done`, when
  // given, hears whether the file was written.
  using CaptureDone = std::function<void(bool written)>;
  void RequestCapture(std::filesystem::path path, CaptureDone done = {});

 private:
  void buildCameraList(Camera& camera, CameraDrawList& list) const;
  void writeCaptures();

  std::vector<Camera*> cameras_;
  std::vector<Renderer*> renderers_;
  std::vector<Light*> lights_;
  std::vector<ParticleSystem*> particles_;
  std::vector<TextMesh*> texts_;
  uint64_t nextSequence_ = 1;

  RenderSettingsState settings_;
  std::vector<LightmapData> lightmaps_;
  std::unordered_map<int, Vector4> globalVectors_;
  std::unordered_map<int, float> globalFloats_;

  std::unique_ptr<RenderBackend> backend_;
  // The view volume of a camera, as six planes, kept for seenByACamera.
  struct CameraVolume {
    const Camera* camera = nullptr;
    int frame = -1;
    uint32_t moves = 0;  // the camera transform's change count
    Vector4 planes[6];
  };
  const CameraVolume& viewOf(const Camera& camera) const;
  mutable std::vector<CameraVolume> volumes_;

  FrameDrawLists frame_;
  struct Capture {
    std::filesystem::path path;
    CaptureDone done;
  };
  std::vector<Capture> captures_;
  std::vector<Camera*> order_;  // this frame's cameras in drawing order
  int hookId_ = 0;
};

}  // namespace engine
