#include "engine/ui/UiTestDriver.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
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

GameObject* UiTestDriver::Find(std::string_view path) { return GameObject::Find(path); }

std::optional<Vector2> UiTestDriver::ScreenPoint(const GameObject* go, Vector2 normalized) {
  if (!go) return std::nullopt;
  auto* rt = dynamic_cast<const RectTransform*>(go->transform());
  if (!rt) return std::nullopt;
  Canvas::ForceUpdateCanvases();
  Rect r = rt->rect();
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
  world_.Frame(dt_);
  InputInjector::TouchEnd(fingerId, p);
  world_.Frame(dt_);
}

bool UiTestDriver::Drag(std::string_view path, Vector2 from, Vector2 to, int frames) {
  GameObject* go = Find(path);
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
  frames = std::max(frames, 1);
  InputInjector::TouchBegin(fingerId, from);
  world_.Frame(dt_);
  for (int i = 1; i <= frames; ++i) {
    InputInjector::TouchMove(fingerId, Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    world_.Frame(dt_);
  }
  InputInjector::TouchEnd(fingerId, to);
  world_.Frame(dt_);
}

}  // namespace engine
