#pragma once
// The root of a UI tree. A root canvas drives its own RectTransform:
//   ScreenSpaceOverlay  the rect covers the screen; its world space is screen
//                       pixels ((0, 0) bottom-left, y up): it sits at the
//                       screen centre with local scale = scaleFactor and
//                       size = screen size / scaleFactor.
//   ScreenSpaceCamera   the same rect, placed planeDistance in front of
//                       worldCamera and scaled to fill its view (without a
//                       camera it behaves as an overlay).
//   WorldSpace          the rect is left as authored; a camera projects it.
// Child order is drawing order: later siblings draw on top. Canvases are
// drawn (and hit) by render mode (overlays on top), then sortingOrder (higher
// on top), then creation order (later on top).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
 public:
  Canvas() = default;
  Canvas(const Canvas&) = default;

  RenderMode renderMode() const { return renderMode_; }
  void setRenderMode(RenderMode mode);
  Camera* worldCamera() const { return worldCamera_.get(); }
  void setWorldCamera(Camera* camera);
  float planeDistance() const { return planeDistance_; }
  void setPlaneDistance(float d);
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) { sortingOrder_ = order; }
  // Scale of a screen-space canvas without a CanvasScaler.
  void setScaleFactor(float s);

  // The scale from canvas units to screen pixels (from the CanvasScaler on
  // this object when there is one); 1 for world-space canvases.
  float scaleFactor() const;
  // The area drawn to, in screen pixels (the whole screen for screen space,
  // the screen-space bounds of the rect for world space).
  Rect pixelRect() const;
  // Size of the area drawn to in pixels.
  Vector2 renderingDisplaySize() const;
  Vector2 renderingSize() const { return renderingDisplaySize(); }
  // The canvas rect's size in canvas units (its layout size).
  Vector2 size() const;

  bool isRootCanvas() const;
  // The top-most canvas above (or this one).
  Canvas* rootCanvas() const;
  // The camera that maps this canvas to the screen: nullptr for overlays.
  Camera* eventCamera() const;
  RectTransform* rectTransform() const;
  // True for overlays and for camera canvases that have no camera.
  bool isOverlay() const;

  // Brings a root canvas's rect up to date with the screen and camera.
  void UpdateLayout();
  // Updates every root canvas (the event system does so each frame).
  static void ForceUpdateCanvases();
  // Every canvas on an active object, in scene order.
  static std::vector<Canvas*> allCanvases();
  // Root canvases (active and enabled), top-most first.
  static std::vector<Canvas*> rootCanvasesTopFirst();
  // The event camera of the root canvas above `c`, or nullptr.
  static Camera* EventCameraFor(const Component* c);

  void OnEnable() override;
  void OnDisable() override;

 private:
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera_;
  float planeDistance_ = 100.0f;
  int sortingOrder_ = 0;
  float scaleFactor_ = 1.0f;
};

}  // namespace engine
