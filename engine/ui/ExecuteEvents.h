#pragma once
// Sending a notice to the handlers on an object, or to the nearest object up
// the parent chain that has one. Handlers may destroy objects or add
// components while they run: the handlers are gathered first and each is
// checked for liveness before it is called.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class ExecuteEvents {
 public:
  template <class H> static bool HasHandler(const GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    for (auto& c : go->components())
      if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
  }

  // The nearest object, `go` or a parent, with an enabled handler for H.
  template <class H> static GameObject* GetEventHandler(GameObject* go) {
    for (GameObject* g = go; g;) {
      if (HasHandler<H>(g)) return g;
      Transform* p = g->transform()->parent();
      g = p ? p->gameObject() : nullptr;
    }
    return nullptr;
  }

  // Calls fn(handler) for every enabled H on `go`; answers whether any ran.
  template <class H, class F> static bool Execute(GameObject* go, F&& fn) {
    if (!go || !go->activeInHierarchy()) return false;
    std::vector<Ref<Component>> found;
    for (auto& c : go->components())
      if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) found.emplace_back(c.get());
    bool any = false;
    for (auto& r : found) {
      Component* c = r.get();
      if (!c || !c->isActiveAndEnabled()) continue;
      fn(dynamic_cast<H*>(c));
      any = true;
    }
    return any;
  }

  // Execute on the nearest handler object; answers that object.
  template <class H, class F> static GameObject* ExecuteHierarchy(GameObject* go, F&& fn) {
    GameObject* target = GetEventHandler<H>(go);
    if (target) Execute<H>(target, fn);
    return target;
  }
};

}  // namespace engine
