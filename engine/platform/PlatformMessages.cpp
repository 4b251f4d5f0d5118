#include "engine/platform/PlatformMessages.h"

#include <any>
#include <exception>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

namespace {

struct Pending {
  std::string objectName;
  std::string method;
  std::string text;
  float delay = 0.0f;
  double due = -1.0;  // unscaled time, set once on the main thread
};

// Runs once per frame until the message is due; re-posting from inside a
// drain waits for the next frame's drain.
void Tick(std::shared_ptr<Pending> p) {
  if (World::currentOrNull() == nullptr) return;
  double now = Time::unscaledTimeAsDouble();
  if (p->due < 0.0) p->due = now + p->delay;
  if (now + 1e-9 < p->due) {
    MainThreadQueue::Instance().Post([p] { Tick(p); });
    return;
  }
  PlatformMessages::Deliver(p->objectName, p->method, p->text);
}

}  // namespace

void PlatformMessages::Send(std::string_view objectName, std::string_view method, std::string_view text) {
  MainThreadQueue::Instance().Post(
      [o = std::string(objectName), m = std::string(method), t = std::string(text)] { Deliver(o, m, t); });
}

void PlatformMessages::SendAfter(float seconds, std::string_view objectName, std::string_view method,
                                 std::string_view text) {
  if (!(seconds > 0.0f)) {
    Send(objectName, method, text);
    return;
  }
  auto p = std::make_shared<Pending>();
  p->objectName = std::string(objectName);
  p->method = std::string(method);
  p->text = std::string(text);
  p->delay = seconds;
  MainThreadQueue::Instance().Post([p] { Tick(p); });
}

bool PlatformMessages::Deliver(std::string_view objectName, std::string_view method, std::string_view text) {
  if (World::currentOrNull() == nullptr) return false;
  GameObject* target = GameObject::Find(objectName);
  if (target == nullptr) return false;
  // A failing handler is reported here, as the platform's delivery would,
  // and never unwinds into the frame loop.
  try {
    target->SendMessage(method, std::any(std::string(text)));
  } catch (const std::exception& e) {
    Debug::LogError("PlatformMessages: " + std::string(objectName) + "." + std::string(method) + " failed: " + e.what());
  } catch (...) {
    Debug::LogError("PlatformMessages: " + std::string(objectName) + "." + std::string(method) + " failed");
  }
  return true;
}

}  // namespace engine
