#pragma once
// Drives UI screens as a player would, for tests and scripted runs: presses
// and drags are injected as touches and go through the event system over
// real frames, so covering, clipping and interactable rules all apply.
//
//   UiTestDriver ui(world);
//   ui.Press("Canvas/UiPlay/ButtonPlay");
//   ui.Drag("Canvas/UiStore/Scroll", {0.8f, 0.5f}, {0.2f, 0.5f}, 10);
#include <optional>
#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {

class GameObject;
class World;

class UiTestDriver {
 public:
  explicit UiTestDriver(World& world, float frameSeconds = 1.0f / 60.0f);

  // The active object at a path of names from a root ("Canvas/Panel/Button").
  // A "**" part stands for any chain of objects, even none
  // ("**/ButtonOk", "Canvas/**/Title"); the first match, depth first, wins.
  static GameObject* Find(std::string_view path);
  // Where the centre of the object's rect is on the screen; empty when it
  // is not a rect.
  static std::optional<Vector2> ScreenCenter(const GameObject* go);
  // Where a point given as fractions of the object's rect ((0, 0) lower-left,
  // (1, 1) upper-right) is on the screen.
  static std::optional<Vector2> ScreenPoint(const GameObject* go, Vector2 normalized);

  // A tap at the centre of the object at `path`: touch down, one frame, touch
  // up, one frame. Answers false (and logs) when there is no such rect.
  bool Press(std::string_view path);
  void PressAt(Vector2 screenPoint);
  // A drag across the object at `path` between two points given as
  // fractions of its rect: touch down, `frames` frames of even moves, then
  // touch up and one more frame.
  bool Drag(std::string_view path, Vector2 from, Vector2 to, int frames);
  void DragScreen(Vector2 from, Vector2 to, int frames);

  // The finger the driver uses.
  int fingerId = 0;

 private:
  World& world_;
  float dt_;
};

}  // namespace engine
