#pragma once
// What one frame draws, as the render step hands it to the backend: per
// camera (in drawing order) its view, the visible renderers sorted for
// drawing, and the particle systems it sees; the lights of the frame.
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/Camera.h"

namespace engine {

class Renderer;
class Mesh;
class Sprite;
class Material;
class Light;
class ParticleSystem;
class RenderTexture;
class TextMesh;

struct DrawItem {
  const Renderer* renderer = nullptr;
  const Mesh* mesh = nullptr;          // mesh renderers
  const Sprite* sprite = nullptr;      // sprite renderers
  const Material* material = nullptr;  // nullptr: the backend's default
  Matrix4x4 objectToWorld;
  Color color = Color::white();  // sprite tint
  bool flipX = false;
  bool flipY = false;
  int renderQueue = 0;
  int sortingOrder = 0;
  float depth = 0.0f;  // view-space distance of the bounds centre
  int lightmapIndex = -1;
  Vector4 lightmapScaleOffset{1.0f, 1.0f, 0.0f, 0.0f};
  uint64_t sequence = 0;
  uint32_t listOrder = 0;  // position in the list as built: the last tiebreak of the drawing order
};

struct CameraView {
  Camera* camera = nullptr;
  Matrix4x4 worldToCamera;
  Matrix4x4 projection;
  Vector3 position;
  Rect pixelRect;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor;
  RenderTexture* target = nullptr;  // nullptr: the screen
};

struct CameraDrawList {
  CameraView view;
  std::vector<DrawItem> items;  // in drawing order
  std::vector<const ParticleSystem*> particles;
  std::vector<const TextMesh*> texts;  // 3D texts on the camera's layers
};

struct FrameDrawLists {
  int screenWidth = 0;
  int screenHeight = 0;
  int frame = 0;
  std::vector<CameraDrawList> cameras;  // in drawing order
  std::vector<const Light*> lights;
  // Number of camera lists in use (the vectors are kept between frames).
  size_t cameraCount = 0;
};

}  // namespace engine
