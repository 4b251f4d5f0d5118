#pragma once
// Base of everything a canvas draws (text, images, lines). A graphic with
// raycastTarget on catches the pointer over its rect (even when fully
// transparent), so it can cover what is drawn below it.
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  Graphic() = default;
  Graphic(const Graphic&) = default;

  Color color() const { return color_; }
  void setColor(const Color& c) { color_ = c; }
  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool on) { raycastTarget_ = on; }

  // A colour multiplier that button transitions set (kept apart from the
  // authored colour); white when untouched.
  Color tint() const { return tint_; }
  void setTint(const Color& c) { tint_ = c; }
  // What is drawn: colour x tint, with the alpha of the enclosing canvas
  // groups applied.
  Color drawColor() const;

  // The nearest canvas above (or on) this object.
  Canvas* canvas() const;
  RectTransform* rectTransform() const;

  // Whether the screen point falls on this graphic; the rect by default.
  virtual bool Raycast(const Vector2& screenPoint, const Camera* eventCamera) const;

 protected:
  Color color_ = Color::white();

 private:
  bool raycastTarget_ = true;
  Color tint_ = Color::white();
};

}  // namespace engine
