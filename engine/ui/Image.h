#pragma once
// A sprite drawn in a rect, plainly, nine-sliced, tiled or partly filled
// (bars, rings). Without a sprite the rect is filled with the colour.
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  Image() = default;
  Image(const Image&) = default;

  const SpritePtr& sprite() const { return sprite_; }
  void setSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
  // Shown in place of the sprite while set (button sprite swaps use it).
  const SpritePtr& overrideSprite() const { return overrideSprite_; }
  void setOverrideSprite(SpritePtr sprite) { overrideSprite_ = std::move(sprite); }
  // The sprite drawn: the override when set, else the sprite.
  const SpritePtr& activeSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }

  Type type() const { return type_; }
  void setType(Type t) { type_ = t; }
  // Fraction shown of a Filled image, 0..1.
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float amount);
  FillMethod fillMethod() const { return fillMethod_; }
  void setFillMethod(FillMethod m) { fillMethod_ = m; }
  // Which edge or corner the fill starts from (0 = left / bottom / first).
  int fillOrigin() const { return fillOrigin_; }
  void setFillOrigin(int origin) { fillOrigin_ = origin; }
  bool fillClockwise() const { return fillClockwise_; }
  void setFillClockwise(bool on) { fillClockwise_ = on; }
  bool preserveAspect() const { return preserveAspect_; }
  void setPreserveAspect(bool on) { preserveAspect_ = on; }

  // Sizes the rect to the sprite's pixel size.
  void SetNativeSize();

 private:
  SpritePtr sprite_;
  SpritePtr overrideSprite_;
  Type type_ = Type::Simple;
  float fillAmount_ = 1.0f;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
};

}  // namespace engine
