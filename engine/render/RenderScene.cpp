#include "engine/render/RenderScene.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "engine/core/FileWrite.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// Cameras, lights and particle systems are few; their lists keep the order
// they were added in.
template <class T> void addOrdered(std::vector<T*>& list, T* item, RenderSlot& slot) {
  if (slot.registered()) return;
  slot.index = 0;
  list.push_back(item);
}
template <class T> void removeOrdered(std::vector<T*>& list, T* item, RenderSlot& slot) {
  if (!slot.registered()) return;
  std::erase(list, item);
  slot.index = -1;
}

bool onLayer(uint32_t mask, const Component* c) {
  const int layer = c->gameObject()->layer();
  return layer >= 0 && layer < 32 && ((mask >> layer) & 1u) != 0;
}

// The six planes of a view-projection matrix, each (a, b, c, d) with
// a x + b y + c z + d >= 0 inside.
struct Frustum {
  Vector4 planes[6];
  explicit Frustum(const Matrix4x4& vp) {
    auto row = [&](int r) { return Vector4{vp.m(r, 0), vp.m(r, 1), vp.m(r, 2), vp.m(r, 3)}; };
    const Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    planes[0] = r3 + r0;
    planes[1] = r3 - r0;
    planes[2] = r3 + r1;
    planes[3] = r3 - r1;
    planes[4] = r3 + r2;
    planes[5] = r3 - r2;
  }
  bool overlaps(const Bounds& b) const { return overlaps(planes, b); }
  static bool overlaps(const Vector4 (&planes)[6], const Bounds& b) {
    for (const Vector4& p : planes) {
      const float s = p.x * b.center.x + p.y * b.center.y + p.z * b.center.z + p.w;
      const float r = std::fabs(p.x) * b.extents.x + std::fabs(p.y) * b.extents.y + std::fabs(p.z) * b.extents.z;
      if (s + r < 0.0f) return false;
    }
    return true;
  }
};

bool drawsBefore(const DrawItem& a, const DrawItem& b) {
  if (a.renderQueue != b.renderQueue) return a.renderQueue < b.renderQueue;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
  // See-through things are blended back to front, solid ones front to back.
  const bool transparent = a.renderQueue > 2500;
  if (a.depth != b.depth) return transparent ? a.depth > b.depth : a.depth < b.depth;
  if (a.sequence != b.sequence) return a.sequence < b.sequence;
  return a.listOrder < b.listOrder;
}

// The cameras in drawing order, into `order` (its storage is kept, so a
// steady frame allocates nothing). Cameras drawing into textures go first,
// so their pictures are ready for the screen cameras; then by depth, in
// the order they were enabled among equals.
void camerasInDrawingOrder(const std::vector<Camera*>& cameras, std::vector<Camera*>& order) {
  order.assign(cameras.begin(), cameras.end());
  auto before = [](const Camera* a, const Camera* b) {
    const bool ta = a->targetTexture() != nullptr, tb = b->targetTexture() != nullptr;
    if (ta != tb) return ta;
    return a->depth() < b->depth();
  };
  // Insertion sort: stable, and there are only a few cameras.
  for (size_t i = 1; i < order.size(); ++i)
    for (size_t j = i; j > 0 && before(order[j], order[j - 1]); --j) std::swap(order[j], order[j - 1]);
}

// The frame-wide part of the lists, with room for `cameras` camera lists
// (kept from frame to frame, so their item vectors keep their capacity).
void startLists(FrameDrawLists& out, const std::vector<Light*>& lights, size_t cameras) {
  out.screenWidth = Screen::width();
  out.screenHeight = Screen::height();
  out.frame = Time::frameCount();
  out.lights.assign(lights.begin(), lights.end());
  if (out.cameras.size() < cameras) out.cameras.resize(cameras);
  out.cameraCount = 0;
}

}  // namespace

RenderScene::RenderScene() : backend_(RenderBackend::Make()) {
  hookId_ = World::current().AddHook(HookPhase::Render, [this] { RenderFrame(); });
}

// The world removes its hooks and services together; nothing to undo here.
RenderScene::~RenderScene() = default;

RenderScene& RenderScene::Get() { return World::current().GetService<RenderScene>(); }

RenderScene* RenderScene::Find() {
  World* w = World::currentOrNull();
  return w ? w->FindService<RenderScene>() : nullptr;
}

void RenderScene::add(Camera* camera) { addOrdered(cameras_, camera, camera->slot_); }
void RenderScene::remove(Camera* camera) {
  removeOrdered(cameras_, camera, camera->slot_);
  std::erase_if(volumes_, [camera](const CameraVolume& v) { return v.camera == camera; });
}

void RenderScene::add(Light* light) { addOrdered(lights_, light, light->slot_); }
void RenderScene::remove(Light* light) { removeOrdered(lights_, light, light->slot_); }

void RenderScene::add(ParticleSystem* system) { addOrdered(particles_, system, system->slot_); }
void RenderScene::remove(ParticleSystem* system) { removeOrdered(particles_, system, system->slot_); }
void RenderScene::add(TextMesh* text) { addOrdered(texts_, text, text->slot_); }
void RenderScene::remove(TextMesh* text) { removeOrdered(texts_, text, text->slot_); }

// Renderers can number in thousands and road pieces come and go all the
// time, so they leave their list by swapping with the last entry; drawing
// order comes from sorting, not from this list.
void RenderScene::add(Renderer* renderer) {
  if (renderer->slot_.registered()) return;
  renderer->slot_.index = static_cast<int>(renderers_.size());
  renderer->sequence_ = nextSequence_++;
  renderers_.push_back(renderer);
}

void RenderScene::remove(Renderer* renderer) {
  const int i = renderer->slot_.index;
  if (i < 0 || i >= static_cast<int>(renderers_.size()) || renderers_[static_cast<size_t>(i)] != renderer) return;
  Renderer* last = renderers_.back();
  renderers_[static_cast<size_t>(i)] = last;
  last->slot_.index = i;
  renderers_.pop_back();
  renderer->slot_.index = -1;
}

void RenderScene::setBackend(std::unique_ptr<RenderBackend> backend) {
  backend_ = backend ? std::move(backend) : RenderBackend::Make();
}

void RenderScene::buildCameraList(Camera& camera, CameraDrawList& list) const {
  CameraView& v = list.view;
  v.camera = &camera;
  v.worldToCamera = camera.worldToCameraMatrix();
  v.projection = camera.projectionMatrix();
  v.position = camera.transform()->position();
  v.pixelRect = camera.pixelRect();
  v.clearFlags = camera.clearFlags();
  v.backgroundColor = camera.backgroundColor();
  v.target = camera.targetTexture().get();

  list.items.clear();
  list.particles.clear();
  list.texts.clear();
  const uint32_t mask = camera.cullingMask();
  const Frustum frustum(v.projection * v.worldToCamera);
  const Vector3 forward = camera.transform()->forward();

  for (Renderer* r : renderers_) {
    if (!onLayer(mask, r)) continue;
    const Mesh* mesh = r->meshToDraw();
    const SpriteRenderer* spriteRenderer = mesh ? nullptr : r->spriteToDraw();
    if (mesh) {
      if (mesh->triangles().empty()) continue;
    } else if (!spriteRenderer || !spriteRenderer->sprite()) {
      continue;
    }
    const Matrix4x4 objectToWorld = r->transform()->localToWorldMatrix();
    const Bounds world = Renderer::toWorld(objectToWorld, r->localBounds());
    if (!frustum.overlaps(world)) continue;

    DrawItem item;
    item.renderer = r;
    item.mesh = mesh;
    item.sprite = spriteRenderer ? spriteRenderer->sprite() : nullptr;
    item.objectToWorld = objectToWorld;
    if (spriteRenderer) {
      item.color = spriteRenderer->color();
      item.flipX = spriteRenderer->flipX();
      item.flipY = spriteRenderer->flipY();
    }
    item.sortingOrder = r->sortingOrder();
    item.depth = Vector3::Dot(world.center - v.position, forward);
    item.lightmapIndex = r->lightmapIndex();
    item.lightmapScaleOffset = r->lightmapScaleOffset();
    item.sequence = r->sequence_;
    const int defaultQueue = spriteRenderer ? Material::kTransparentQueue : Material::kGeometryQueue;
    if (r->materials_.empty()) {
      item.renderQueue = defaultQueue;
      item.listOrder = static_cast<uint32_t>(list.items.size());
      list.items.push_back(item);
      continue;
    }
    for (const auto& m : r->materials_) {
      item.material = m.get();
      item.renderQueue = m ? m->renderQueue() : defaultQueue;
      item.listOrder = static_cast<uint32_t>(list.items.size());
      list.items.push_back(item);
    }
  }
  // A total order (the list order breaks the last ties), so the plain sort
  // keeps equal items as they came without the stable sort's buffer.
  std::sort(list.items.begin(), list.items.end(), drawsBefore);

  for (const ParticleSystem* ps : particles_)
    if (onLayer(mask, ps) && ps->particleCount() > 0) list.particles.push_back(ps);
  for (const TextMesh* text : texts_)
    if (onLayer(mask, text) && !text->text().empty()) list.texts.push_back(text);
}

bool RenderScene::seenByACamera(const Renderer& renderer) const {
  Bounds world;
  bool measured = false;
  for (Camera* camera : cameras_) {
    if (!onLayer(camera->cullingMask(), &renderer)) continue;
    if (!measured) {
      world = renderer.bounds();
      measured = true;
    }
    if (Frustum::overlaps(viewOf(*camera).planes, world)) return true;
  }
  return false;
}

const RenderScene::CameraVolume& RenderScene::viewOf(const Camera& camera) const {
  // Kept for the frame while the camera stays where it is: many renderers
  // ask in one frame. (A projection changed later in the same frame is seen
  // from the next frame on.)
  const int frame = Time::frameCount();
  const uint32_t moves = camera.transform()->changeCount();
  CameraVolume* slot = nullptr;
  for (CameraVolume& v : volumes_)
    if (v.camera == &camera) slot = &v;
  if (!slot) {
    volumes_.emplace_back();
    slot = &volumes_.back();
    slot->camera = &camera;
  } else if (slot->frame == frame && slot->moves == moves) {
    return *slot;
  }
  const Frustum f(camera.projectionMatrix() * camera.worldToCameraMatrix());
  for (int i = 0; i < 6; ++i) slot->planes[i] = f.planes[i];
  slot->frame = frame;
  slot->moves = moves;
  return *slot;
}

void RenderScene::BuildDrawLists(FrameDrawLists& out) const {
  std::vector<Camera*> order;
  camerasInDrawingOrder(cameras_, order);
  startLists(out, lights_, order.size());
  for (Camera* camera : order) buildCameraList(*camera, out.cameras[out.cameraCount++]);
}

void RenderScene::RenderFrame() {
  camerasInDrawingOrder(cameras_, order_);
  startLists(frame_, lights_, order_.size());

  FrameContext ctx;
  ctx.screenWidth = frame_.screenWidth;
  ctx.screenHeight = frame_.screenHeight;
  ctx.frame = frame_.frame;
  ctx.settings = &settings_;
  ctx.lightmaps = &lightmaps_;
  ctx.globalVectors = &globalVectors_;
  ctx.globalFloats = &globalFloats_;
  backend_->beginFrame(ctx);
  for (Camera* camera : order_) {
    // A post-render listener may have switched a later camera off; each
    // camera's list is built just before it draws, so it never holds
    // objects that an earlier listener removed.
    if (std::find(cameras_.begin(), cameras_.end(), camera) == cameras_.end()) continue;
    CameraDrawList& list = frame_.cameras[frame_.cameraCount++];
    buildCameraList(*camera, list);
    if (list.view.target) list.view.target->Create();
    backend_->renderCamera(list, frame_);
    RenderTexture* previous = RenderTexture::active();
    RenderTexture::setActive(list.view.target);
    camera->NotifyPostRender();
    RenderTexture::setActive(previous);
  }
  backend_->endFrame();
  writeCaptures();
}

void RenderScene::RequestCapture(std::filesystem::path path, CaptureDone done) {
  captures_.push_back({std::move(path), std::move(done)});
}

void RenderScene::writeCaptures() {
  if (captures_.empty()) return;
  std::vector<Capture> pending;
  pending.swap(captures_);
  const int w = Screen::width();
  const int h = Screen::height();
  Texture2D shot(w, h);
  shot.SetPixels32(backend_->readScreen(w, h));
  const std::vector<uint8_t> png = shot.EncodeToPNG();
  const std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
  for (const Capture& capture : pending) {
    std::string error;
    const bool written = WriteFileAtomically(capture.path, bytes, error);
    if (!written) Debug::LogError("ScreenCapture: cannot write " + capture.path.string() + " (" + error + ")");
    if (capture.done) capture.done(written);
  }
}

}  // namespace engine
