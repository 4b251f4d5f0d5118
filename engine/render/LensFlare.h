#pragma once
// A lens flare drawn where its light source shows on screen. The settings are
// kept for the backend; the null backend draws nothing.
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class LensFlare : public Component {
 public:
  float brightness() const { return brightness_; }
  void setBrightness(float b) { brightness_ = b; }
  Color color() const { return color_; }
  void setColor(const Color& c) { color_ = c; }
  float fadeSpeed() const { return fadeSpeed_; }
  void setFadeSpeed(float s) { fadeSpeed_ = s; }

 private:
  float brightness_ = 1.0f;
  Color color_ = Color::white();
  float fadeSpeed_ = 3.0f;
};

}  // namespace engine
