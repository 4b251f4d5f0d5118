#pragma once
// The per-world UI event system: each frame (in the Input hook phase, right
// after the input state is updated) it turns touches, or the mouse when no
// finger is down, into pointer notices on the top-most raycast target under
// each pointer (see EventHandlers.h):
//   press    PointerDown on the nearest down handler; that object (or else
//            the nearest click handler) takes the press
//   move     Enter/Exit as the pointer crosses objects; once the pointer has
//            moved pixelDragThreshold pixels from the press, BeginDrag on the
//            nearest drag handler, then Drag on every move. A drag taken by
//            another object ends the press: PointerUp, and no click
//   release  PointerUp on the pressed object; PointerClick when the pointer
//            is still over that object and no drag took the press; EndDrag.
//            A cancelled touch never clicks.
// The top-most target: root canvases in drawing order from the top (overlays,
// then higher sortingOrder, then the later created), and within a canvas the
// last-drawn graphic (later siblings and children draw over earlier ones)
// that is active, enabled, a raycast target, contains the point, is not
// clipped by a Mask or RectMask2D above it and is not below a CanvasGroup
// that lets raycasts through. Only the left mouse button presses.
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class World;

class EventSystem {
 public:
  EventSystem();
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  // The current world's event system (made on first use).
  static EventSystem& current();

  // Pointer processing runs only while enabled.
  bool enabled = true;
  // Pixels a pointer must move from its press before a drag begins.
  float pixelDragThreshold = 10.0f;

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  // Sends OnDeselect to the old selection and OnSelect to the new one.
  void SetSelectedGameObject(GameObject* go);

  // Every raycast target under the point, top-most first.
  std::vector<RaycastResult> RaycastAll(const Vector2& screenPoint) const;
  // The top-most one (empty when none).
  RaycastResult Raycast(const Vector2& screenPoint) const;
  // Whether the pointer (a finger id, or -1 for the mouse) is over a raycast
  // target.
  bool IsPointerOverGameObject(int pointerId = -1) const;

  // One frame of pointer processing (run by the frame hook).
  void Process();

 private:
  struct PointerState {
    PointerEventData data;
    bool pressed = false;
    bool seen = false;  // has a position
    std::vector<Ref<GameObject>> hovered;  // the entered object and its parents
  };
  void processPointer(PointerState& s, const Vector2& position, bool pressedNow, bool releasedNow, bool canceled);
  void press(PointerState& s, GameObject* over);
  void drag(PointerState& s);
  void release(PointerState& s, GameObject* over, bool canceled);
  void enterExit(PointerState& s, GameObject* over);

  World* world_ = nullptr;
  int hookId_ = 0;
  std::map<int, PointerState> pointers_;
  Ref<GameObject> selected_;
  bool selecting_ = false;
};

}  // namespace engine
