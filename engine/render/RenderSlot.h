#pragma once
// A component's place in the render scene's lists. Copying a component (an
// Instantiate) never copies its place: the copy registers itself when it is
// enabled.
namespace engine {

struct RenderSlot {
  int index = -1;

  RenderSlot() = default;
  RenderSlot(const RenderSlot&) {}
  RenderSlot& operator=(const RenderSlot&) { return *this; }
  bool registered() const { return index >= 0; }
};

}  // namespace engine
