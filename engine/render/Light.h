#pragma once
// A light source. The settings are kept for the backend; lights that are
// enabled on active objects are collected into each frame's draw lists.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/RenderSlot.h"

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

class Light : public Component {
 public:
  ~Light() override;

  LightType type() const { return type_; }
  void setType(LightType t) { type_ = t; }
  Color color() const { return color_; }
  void setColor(const Color& c) { color_ = c; }
  float intensity() const { return intensity_; }
  void setIntensity(float i) { intensity_ = i; }
  float range() const { return range_; }
  void setRange(float r) { range_ = r; }
  // Full cone angle in degrees (spot lights).
  float spotAngle() const { return spotAngle_; }
  void setSpotAngle(float a) { spotAngle_ = a; }
  LightShadows shadows() const { return shadows_; }
  void setShadows(LightShadows s) { shadows_ = s; }
  float shadowStrength() const { return shadowStrength_; }
  void setShadowStrength(float s) { shadowStrength_ = s; }
  uint32_t cullingMask() const { return cullingMask_; }
  void setCullingMask(uint32_t mask) { cullingMask_ = mask; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  LightType type_ = LightType::Point;
  Color color_ = Color::white();
  float intensity_ = 1.0f;
  float range_ = 10.0f;
  float spotAngle_ = 30.0f;
  LightShadows shadows_ = LightShadows::None;
  float shadowStrength_ = 1.0f;
  uint32_t cullingMask_ = 0xFFFFFFFFu;
  friend class RenderScene;
  RenderSlot slot_;
};

}  // namespace engine
