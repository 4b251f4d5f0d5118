/*
 * Turns touch or mouse input into hover, press, drag, release and click calls on UI objects. Each
 * frame Process hands a pointer to processPointer, which raycasts, updates hover, then runs press
 * or drag, and lastly release. What a pointer did earlier stays in its PointerState in pointers_,
 * so drag and release act on what press stored. Raycasts go through Walk, which gathers hits in
 * drawing order for RaycastAll to reverse. Handlers may destroy objects, so targets are held as
 * Ref and read again after calls.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <array>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

constexpr int kMousePointerId = -1;
// Presses on the same object this close together count as a multi-click.
constexpr float kMultiClickSeconds = 0.3f;

// A node's components sorted once per visit: the raycast walk runs every
// frame, so each component is cast only until its kind is known.
struct NodeParts {
  // A node with 33 components does not fit and takes the visitLarge path instead.
  static constexpr size_t kMax = 32;
  Canvas* canvas = nullptr;
  bool clips = false;
  size_t count = 0;                    // components seen, in order
  // Not initialised, so only entries below count may be read.
  std::array<Graphic*, kMax> graphic;  // per component, or null
};

// False when the node has more components than NodeParts holds.
bool sortParts(const GameObject* go, NodeParts& parts, bool& blocks) {
  const auto& components = go->components();
  if (components.size() > NodeParts::kMax) return false;
  for (const auto& c : components) {
    Component* comp = c.get();
    Graphic* g = dynamic_cast<Graphic*>(comp);
    // Non-graphics take a slot too, because hit counts every component into the depth.
    parts.graphic[parts.count++] = g;
    if (g || comp->destroyed()) continue;
    if (auto* canvas = dynamic_cast<Canvas*>(comp)) {
      if (!parts.canvas) parts.canvas = canvas;
    } else if (auto* group = dynamic_cast<CanvasGroup*>(comp)) {
      // Groups apply top-down, in component order; ignoreParentGroups
      // restarts from this group.
      if (group->enabled())
        blocks = group->ignoreParentGroups() ? group->blocksRaycasts() : (blocks && group->blocksRaycasts());
    } else if (comp->enabled() && (dynamic_cast<Mask*>(comp) || dynamic_cast<RectMask2D*>(comp))) {
      parts.clips = true;
    }
  }
  return true;
}

bool clipsOut(const GameObject* go, bool clips, const Vector2& p, const Camera* cam) {
  if (!clips) return false;
  auto* rt = dynamic_cast<const RectTransform*>(go->transform());
  return rt && !RectTransformUtility::RectangleContainsScreenPoint(rt, p, cam);
}

// One raycast through one root canvas, depth first, parent before children and earlier siblings
// first, so the last hit is the top-most. order and hits build up over the walk, so each canvas
// needs its own Walk.
struct Walk {
  Vector2 point;
  const Camera* cam;
  Canvas* canvas;
  int order = 0;
  std::vector<RaycastResult> hits;  // in drawing order

  // blocks is a copy: a group changes it for this node and its subtree, while siblings still get
  // the parent's value.
  void visit(Transform* t, bool blocks) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy() || go->destroyed()) return;
    NodeParts parts;
    if (!sortParts(go, parts, blocks)) {
      visitLarge(t, blocks);
      return;
    }
    // A disabled nested canvas draws nothing of its subtree.
    if (go != canvas->gameObject() && parts.canvas && !parts.canvas->enabled()) return;
    // Tested before the node's own graphics, so a point outside the mask skips those as well as
    // the children.
    if (clipsOut(go, parts.clips, point, cam)) return;
    for (size_t i = 0; i < parts.count; ++i) hit(go, parts.graphic[i], blocks);
    visitChildren(t, blocks);
  }

  // The same for a node with more components than NodeParts holds.
  void visitLarge(Transform* t, bool blocks) {
    GameObject* go = t->gameObject();
    if (go != canvas->gameObject()) {
      if (Canvas* nested = go->GetComponent<Canvas>(); nested && !nested->enabled()) return;
    }
    for (CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      // If a parent group passed false, a blocking group here keeps it false, unless it ignores
      // parent groups, which makes it true again.
      blocks = g->ignoreParentGroups() ? g->blocksRaycasts() : (blocks && g->blocksRaycasts());
    }
    bool clips = false;
    for (auto& c : go->components())
      if (c->enabled() && (dynamic_cast<const Mask*>(c.get()) || dynamic_cast<const RectMask2D*>(c.get()))) clips = true;
    if (clipsOut(go, clips, point, cam)) return;
    for (auto& c : go->components()) hit(go, dynamic_cast<Graphic*>(c.get()), blocks);
    visitChildren(t, blocks);
  }

  void hit(GameObject* go, Graphic* g, bool blocks) {
    // Counted before any test, so null and missed components advance it too. If the second of
    // three components on the first node is a graphic, its depth is 2 and the next node starts at
    // 4.
    ++order;
    if (!g || !blocks || !g->isActiveAndEnabled() || !g->raycastTarget()) return;
    if (!g->Raycast(point, cam)) return;
    RaycastResult r;
    r.gameObject = go;
    r.graphic = g;
    r.canvas = canvas;
    r.screenPosition = point;
    Vector3 world;
    if (RectTransformUtility::ScreenPointToWorldPointInRectangle(g->rectTransform(), point, cam, world))
      r.worldPosition = world;
    r.depth = order;
    hits.push_back(r);
  }

  // Raycasts change nothing in the tree, so the children are walked in place.
  void visitChildren(Transform* t, bool blocks) {
    const auto& children = t->children();
    for (size_t i = 0; i < children.size(); ++i) visit(children[i], blocks);
  }
};

// The object, then its parents up to the root; a null object gives an empty chain. enterExit walks
// it in this order, so a child is told before its parent.
std::vector<Ref<GameObject>> chainOf(GameObject* go) {
  std::vector<Ref<GameObject>> out;
  for (GameObject* g = go; g;) {
    out.emplace_back(g);
    Transform* p = g->transform()->parent();
    g = p ? p->gameObject() : nullptr;
  }
  return out;
}

bool chainHas(const std::vector<Ref<GameObject>>& chain, const GameObject* go) {
  return std::any_of(chain.begin(), chain.end(), [&](const Ref<GameObject>& r) { return r.get() == go; });
}

}  // namespace

EventSystem::EventSystem() {
  world_ = &World::current();
  // The input state's hook must run first so this frame's input is seen.
  world_->GetService<InputState>();
  hookId_ = world_->AddHook(HookPhase::Input, [this] { Process(); });
}

EventSystem::~EventSystem() {
  // The hook captures this, so it must not outlive the object.
  if (world_) world_->RemoveHook(hookId_);
}

EventSystem& EventSystem::current() { return World::current().GetService<EventSystem>(); }

void EventSystem::SetSelectedGameObject(GameObject* go) {
  // While the notices below are going out, a handler's own attempt to change the selection is
  // ignored.
  if (selecting_ || selected_.get() == go) return;
  selecting_ = true;
  Ref<GameObject> old = selected_;
  selected_ = go;
  if (GameObject* o = old.get()) ExecuteEvents::Execute<IDeselectHandler>(o, [](IDeselectHandler* h) { h->OnDeselect(); });
  // Read again through the Ref, since OnDeselect may have destroyed the new object.
  if (GameObject* n = selected_.get()) ExecuteEvents::Execute<ISelectHandler>(n, [](ISelectHandler* h) { h->OnSelect(); });
  selecting_ = false;
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& screenPoint) const {
  std::vector<RaycastResult> out;
  for (Canvas* canvas : Canvas::rootCanvasesTopFirst()) {
    Walk w{screenPoint, canvas->eventCamera(), canvas, 0, {}};
    w.visit(canvas->transform(), true);
    // Canvases come top first but hits bottom first, hence the reverse. Hits a, b on the top
    // canvas and c on the next give b, a, c.
    out.insert(out.end(), w.hits.rbegin(), w.hits.rend());
  }
  return out;
}

RaycastResult EventSystem::Raycast(const Vector2& screenPoint) const {
  auto all = RaycastAll(screenPoint);
  return all.empty() ? RaycastResult{} : all.front();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  // Casts again at the last known position instead of reading pointerEnter, so the answer follows
  // the tree as it is now.
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end() || !it->second.seen) return false;
  return Raycast(it->second.data.position).isValid();
}

void EventSystem::Process() {
  if (!enabled) return;
  Canvas::ForceUpdateCanvases();
  InputState& in = world_->GetService<InputState>();
  const auto& touches = in.touches();
  if (!touches.empty()) {
    // A copy: handlers may inject input, which only lands next frame anyway.
    std::vector<Touch> now(touches.begin(), touches.end());
    for (const Touch& t : now) {
      // A new finger gets a default state here, and erasing it at the end lets a reused id start
      // over. References into a std::map survive changes to other entries.
      PointerState& s = pointers_[t.fingerId];
      s.data.pointerId = t.fingerId;
      const bool began = t.phase == TouchPhase::Began;
      const bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
      processPointer(s, t.position, began, ended, t.phase == TouchPhase::Canceled);
      if (ended) pointers_.erase(t.fingerId);
    }
    return;
  }
  // Fingers that vanished without an end (the state was reset) let go.
  for (auto it = pointers_.begin(); it != pointers_.end();) {
    if (it->first != kMousePointerId) {
      // Passed as cancelled, so there is no click, but PointerUp, EndDrag and the exits still go
      // out before the state is erased.
      release(it->second, nullptr, true);
      enterExit(it->second, nullptr);
      it = pointers_.erase(it);
    } else {
      ++it;
    }
  }
  if (in.mouseSimulatedFromTouch()) return;
  PointerState& m = pointers_[kMousePointerId];
  m.data.pointerId = kMousePointerId;
  processPointer(m, in.mousePosition(), in.mouseButtonDown(0), in.mouseButtonUp(0), false);
}

// The order matters: handlers need the new position and raycast, and hover changes before the
// press. Press and release are separate tests, so both arriving in one frame still make a click.
void EventSystem::processPointer(PointerState& s, const Vector2& position, bool pressedNow, bool releasedNow,
                                 bool canceled) {
  PointerEventData& d = s.data;
  d.button = PointerEventData::InputButton::Left;
  d.delta = s.seen ? position - d.position : Vector2::zero();
  d.position = position;
  s.seen = true;
  d.pointerCurrentRaycast = Raycast(position);
  GameObject* over = d.pointerCurrentRaycast.gameObject.get();
  enterExit(s, over);
  if (pressedNow && !s.pressed) {
    press(s, over);
  } else if (s.pressed) {
    // The last stretch of a release still drags.
    if (!releasedNow || d.IsPointerMoving()) drag(s);
  }
  if (releasedNow && s.pressed) {
    // Read from the Ref again, as press or drag handlers may have destroyed the object found
    // above.
    release(s, d.pointerCurrentRaycast.gameObject.get(), canceled);
    // A lifted finger hovers nothing, while the mouse stays over its object.
    if (d.pointerId != kMousePointerId) enterExit(s, nullptr);
  }
}

void EventSystem::press(PointerState& s, GameObject* over) {
  PointerEventData& d = s.data;
  d.pressPosition = d.position;
  d.pointerPressRaycast = d.pointerCurrentRaycast;
  d.delta = Vector2::zero();
  d.eligibleForClick = true;
  d.dragging = false;
  s.pressed = true;

  // Pressing something that cannot be selected clears the selection.
  GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(over);
  // Runs before OnPointerDown, so an InputField losing the selection reports onEndEdit before the
  // new press is handled. Nothing is selected here.
  if (selectable != selected_.get()) SetSelectedGameObject(nullptr);

  GameObject* pressed =
      ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler* h) { h->OnPointerDown(d); });
  if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
  const float now = Time::unscaledTime();
  if (pressed && pressed == d.pointerPress.get() && now - d.clickTime < kMultiClickSeconds) {
    ++d.clickCount;
  } else {
    d.clickCount = 1;
  }
  d.clickTime = now;
  d.pointerPress = pressed;
  d.rawPointerPress = over;
  // Fixed at the press, so the drag keeps its target wherever the pointer goes. It may be a parent
  // of the pressed object, such as a list around a button.
  d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
}

void EventSystem::drag(PointerState& s) {
  PointerEventData& d = s.data;
  GameObject* target = d.pointerDrag.get();
  if (!target) return;
  if (!d.dragging) {
    const float thr = pixelDragThreshold;
    // Measured from the press and compared squared. With a threshold of 10, a move of (6, 8) gives
    // 100 and starts the drag; (6, 7) gives 85 and does not.
    if ((d.position - d.pressPosition).sqrMagnitude() < thr * thr) return;
    ExecuteEvents::Execute<IBeginDragHandler>(target, [&](IBeginDragHandler* h) { h->OnBeginDrag(d); });
    d.dragging = true;
    // When one object takes both press and drag, the press stands and a click may still follow.
    if (d.pointerPress.get() != target) {
      if (GameObject* p = d.pointerPress.get())
        ExecuteEvents::Execute<IPointerUpHandler>(p, [&](IPointerUpHandler* h) { h->OnPointerUp(d); });
      d.eligibleForClick = false;
      // Without this, release would send a second PointerUp.
      d.pointerPress.reset();
      d.rawPointerPress.reset();
    }
  }
  // OnBeginDrag or OnPointerUp may have destroyed the target. The frame that begins a drag also
  // sends its first OnDrag.
  target = d.pointerDrag.get();
  if (target && d.IsPointerMoving())
    ExecuteEvents::Execute<IDragHandler>(target, [&](IDragHandler* h) { h->OnDrag(d); });
}

// Sends up, click and end of drag in that order, and clears the fields only afterwards, so
// handlers still see the press and drag data.
void EventSystem::release(PointerState& s, GameObject* over, bool canceled) {
  PointerEventData& d = s.data;
  if (GameObject* p = d.pointerPress.get())
    ExecuteEvents::Execute<IPointerUpHandler>(p, [&](IPointerUpHandler* h) { h->OnPointerUp(d); });
  GameObject* clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
  GameObject* p = d.pointerPress.get();
  // Compares handlers, not the graphics hit: pressing a button's label and releasing on its icon
  // clicks, as both lead up to the button.
  if (!canceled && p && p == clickTarget && d.eligibleForClick)
    ExecuteEvents::Execute<IPointerClickHandler>(p, [&](IPointerClickHandler* h) { h->OnPointerClick(d); });
  // A press that never passed the threshold had no OnBeginDrag, so it gets no OnEndDrag.
  if (GameObject* dragged = d.pointerDrag.get(); dragged && d.dragging)
    ExecuteEvents::Execute<IEndDragHandler>(dragged, [&](IEndDragHandler* h) { h->OnEndDrag(d); });
  d.eligibleForClick = false;
  d.pointerPress.reset();
  d.rawPointerPress.reset();
  d.pointerDrag.reset();
  d.dragging = false;
  s.pressed = false;
}

void EventSystem::enterExit(PointerState& s, GameObject* over) {
  PointerEventData& d = s.data;
  // With nothing under the pointer, hovered must be empty too: if the entered object was
  // destroyed, pointerEnter reads null while its surviving parents still need their exit.
  if (d.pointerEnter.get() == over && (over || s.hovered.empty())) return;
  // Only the difference between the chains is told. Moving between two children of a panel exits
  // one and enters the other; the panel, in both chains, hears nothing.
  std::vector<Ref<GameObject>> next = over ? chainOf(over) : std::vector<Ref<GameObject>>{};
  for (auto& old : s.hovered)
    if (GameObject* o = old.get(); o && !chainHas(next, o))
      ExecuteEvents::Execute<IPointerExitHandler>(o, [&](IPointerExitHandler* h) { h->OnPointerExit(d); });
  // Set between the loops, so exit handlers see the object being left and enter handlers the new
  // one.
  d.pointerEnter = over;
  for (auto& n : next)
    if (GameObject* o = n.get(); o && !chainHas(s.hovered, o))
      ExecuteEvents::Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler* h) { h->OnPointerEnter(d); });
  // Replaced last, because the loop above compares against the old chain.
  s.hovered = std::move(next);
}

}  // namespace engine
