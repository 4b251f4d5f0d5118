/*
 * Finds UI objects by path, turns spots on their rects into screen points and plays touches there,
 * running world frames in between. Press and Drag chain these steps and stop with a logged error
 * when the path gives no rect; PressAt and DragScreen take screen points and look nothing up. Each
 * gesture ends its touch before returning, so the same finger id can serve the next one.
 */
#include "engine/ui/UiTestDriver.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

UiTestDriver::UiTestDriver(World& world, float frameSeconds) : world_(world), dt_(frameSeconds) {
  world_.GetService<EventSystem>();
}

namespace {

constexpr std::string_view kAnyChain = "**";

// Empty parts are dropped, so "/Canvas//Title/" gives Canvas and Title. The views point into the
// caller's characters, which must outlive them.
std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    if (!part.empty()) parts.push_back(part);
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return parts;
}

bool Searchable(const Transform* t) { return !t->gameObject()->destroyed() && t->gameObject()->activeInHierarchy(); }

// The first object at or under `t` that matches parts[i..] with `t` standing
// for parts[i].
GameObject* Match(Transform* t, const std::vector<std::string_view>& parts, size_t i) {
  // An inactive or destroyed object rules out everything below it as well.
  if (!Searchable(t)) return nullptr;
  if (parts[i] == kAnyChain) {
    if (i + 1 == parts.size()) return t->gameObject();
    // The chain is empty here, or takes this object and goes on below it.
    if (GameObject* found = Match(t, parts, i + 1)) return found;
    for (Transform* child : t->children())
      if (GameObject* found = Match(child, parts, i)) return found;
    return nullptr;
  }
  if (t->gameObject()->name() != parts[i]) return nullptr;
  // Nothing left, or only chains that may be empty: this is the object.
  if (std::all_of(parts.begin() + static_cast<long>(i) + 1, parts.end(),
                  [](std::string_view p) { return p == kAnyChain; }))
    return t->gameObject();
  for (Transform* child : t->children())
    if (GameObject* found = Match(child, parts, i + 1)) return found;
  return nullptr;
}

}  // namespace

GameObject* UiTestDriver::Find(std::string_view path) {
  if (path.find(kAnyChain) == std::string_view::npos) return GameObject::Find(path);
  std::vector<std::string_view> parts = SplitPath(path);
  // Match reads parts[0] unchecked, so an empty list has to stop here.
  if (parts.empty()) return nullptr;
  World& world = World::current();
  std::vector<Scene*> scenes;
  for (auto& scene : world.loadedScenes()) scenes.push_back(scene.get());
  // Added last, so a match in a loaded scene wins over one in here.
  scenes.push_back(&world.dontDestroyOnLoadScene());
  for (Scene* scene : scenes)
    for (GameObject* root : scene->GetRootGameObjects())
      if (GameObject* found = Match(root->transform(), parts, 0)) return found;
  return nullptr;
}

std::optional<Vector2> UiTestDriver::ScreenPoint(const GameObject* go, Vector2 normalized) {
  if (!go) return std::nullopt;
  auto* rt = dynamic_cast<const RectTransform*>(go->transform());
  if (!rt) return std::nullopt;
  Canvas::ForceUpdateCanvases();
  Rect r = rt->rect();
  // Fractions aren't clamped: 1.2 on a rect with xMin -50 and width 100 gives 70, beyond the right
  // edge at 50.
  Vector3 local{r.xMin() + r.width * normalized.x, r.yMin() + r.height * normalized.y, 0.0f};
  Camera* cam = nullptr;
  if (Canvas* c = go->GetComponentInParent<Canvas>()) cam = c->eventCamera();
  return RectTransformUtility::WorldToScreenPoint(cam, rt->TransformPoint(local));
}

std::optional<Vector2> UiTestDriver::ScreenCenter(const GameObject* go) { return ScreenPoint(go, {0.5f, 0.5f}); }

bool UiTestDriver::Press(std::string_view path) {
  auto at = ScreenCenter(Find(path));
  if (!at) {
    Debug::LogError("UiTestDriver: no active rect at \"" + std::string(path) + "\"");
    return false;
  }
  PressAt(*at);
  return true;
}

void UiTestDriver::PressAt(Vector2 p) {
  InputInjector::TouchBegin(fingerId, p);
  // This frame lets the touch be seen as down before it ends.
  world_.Frame(dt_);
  InputInjector::TouchEnd(fingerId, p);
  world_.Frame(dt_);
}

bool UiTestDriver::Drag(std::string_view path, Vector2 from, Vector2 to, int frames) {
  GameObject* go = Find(path);
  // Both ends are fixed before the touch begins, so content that moves during the drag doesn't
  // change its path.
  auto a = ScreenPoint(go, from);
  auto b = ScreenPoint(go, to);
  if (!a || !b) {
    Debug::LogError("UiTestDriver: no active rect at \"" + std::string(path) + "\"");
    return false;
  }
  DragScreen(*a, *b, frames);
  return true;
}

void UiTestDriver::DragScreen(Vector2 from, Vector2 to, int frames) {
  // Ensures at least one move and keeps the division below from dividing by zero.
  frames = std::max(frames, 1);
  InputInjector::TouchBegin(fingerId, from);
  world_.Frame(dt_);
  // Counting from 1 makes the last move land on `to`: 4 frames give 0.25, 0.5, 0.75 and 1, six
  // world frames in all with those for touch down and touch up.
  for (int i = 1; i <= frames; ++i) {
    InputInjector::TouchMove(fingerId, Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    world_.Frame(dt_);
  }
  InputInjector::TouchEnd(fingerId, to);
  world_.Frame(dt_);
}

}  // namespace engine
