/*
 * Combines the enabled groups on an object and its ancestors into one alpha or one yes/no answer.
 * The three queries share one upward walk and cache nothing, so each call reflects the current
 * settings.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Walks the enabled groups from `go` upwards until one ignores its parents.
template <class F> void forEachGroup(const GameObject* go, F&& f) {
  for (const GameObject* g = go; g;) {
    // The flag is read only after the inner loop, so the other groups on the same object still
    // apply.
    bool stop = false;
    for (CanvasGroup* group : g->GetComponents<CanvasGroup>()) {
      if (!group->enabled()) continue;
      f(*group);
      if (group->ignoreParentGroups()) stop = true;
    }
    if (stop) return;
    Transform* p = g->transform()->parent();
    g = p ? p->gameObject() : nullptr;
  }
}

}  // namespace

void CanvasGroup::setAlpha(float a) { alpha_ = Mathf::Clamp01(a); }

float CanvasGroup::GroupAlpha(const GameObject* go) {
  float a = 1.0f;
  // Two nested groups at 0.5 give 0.25; with no groups, or a null object, the result stays 1.
  forEachGroup(go, [&](const CanvasGroup& g) { a *= g.alpha(); });
  return a;
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject* go) {
  bool ok = true;
  forEachGroup(go, [&](const CanvasGroup& g) { ok = ok && g.interactable(); });
  return ok;
}

bool CanvasGroup::GroupsBlockRaycasts(const GameObject* go) {
  bool ok = true;
  forEachGroup(go, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts(); });
  return ok;
}

}  // namespace engine
