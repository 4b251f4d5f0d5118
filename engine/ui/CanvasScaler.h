#pragma once
// Sets the scale factor of the screen-space canvas on the same object, so
// that a layout authored for a reference resolution fits other screens.
// ScaleWithScreenSize with MatchWidthOrHeight blends, in log space, between
// matching the width (0) and the height (1):
//   scale = 2 ^ lerp(log2(w / refW), log2(h / refH), match)
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode() const { return mode_; }
  void setUiScaleMode(ScaleMode mode);
  // The scale of ConstantPixelSize.
  float scaleFactor() const { return scaleFactor_; }
  void setScaleFactor(float s);
  Vector2 referenceResolution() const { return reference_; }
  void setReferenceResolution(const Vector2& r);
  ScreenMatchMode screenMatchMode() const { return match_mode_; }
  void setScreenMatchMode(ScreenMatchMode m);
  float matchWidthOrHeight() const { return match_; }
  void setMatchWidthOrHeight(float m);  // clamped to 0..1

  // The canvas scale for a screen of this size in pixels.
  float ComputeScaleFactor(float screenWidth, float screenHeight) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void refreshCanvas();

  ScaleMode mode_ = ScaleMode::ConstantPixelSize;
  float scaleFactor_ = 1.0f;
  Vector2 reference_{1280.0f, 720.0f};
  ScreenMatchMode match_mode_ = ScreenMatchMode::MatchWidthOrHeight;
  float match_ = 0.0f;
};

}  // namespace engine
