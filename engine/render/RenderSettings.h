#pragma once
// Scene-wide look: fog, ambient light and the skybox. The values belong to
// the running world (a new world starts from the defaults below).
#include <memory>

#include "engine/math/Color.h"

namespace engine {

class Material;

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

struct RenderSettingsState {
  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  FogMode fogMode = FogMode::ExponentialSquared;
  float fogDensity = 0.01f;
  float fogStartDistance = 0.0f;
  float fogEndDistance = 300.0f;
  Color ambientLight{0.212f, 0.227f, 0.259f, 1.0f};
  float ambientIntensity = 1.0f;
  std::shared_ptr<Material> skybox;
  // What a backend shows behind everything when no skybox material is set.
  Color skyboxColor{0.19f, 0.30f, 0.47f, 1.0f};
};

class RenderSettings {
 public:
  static bool fog();
  static void setFog(bool on);
  static Color fogColor();
  static void setFogColor(const Color& c);
  static FogMode fogMode();
  static void setFogMode(FogMode mode);
  static float fogDensity();
  static void setFogDensity(float density);
  static float fogStartDistance();
  static void setFogStartDistance(float distance);
  static float fogEndDistance();
  static void setFogEndDistance(float distance);
  static Color ambientLight();
  static void setAmbientLight(const Color& c);
  static float ambientIntensity();
  static void setAmbientIntensity(float intensity);
  static std::shared_ptr<Material> skybox();
  static void setSkybox(std::shared_ptr<Material> material);
  static Color skyboxColor();
  static void setSkyboxColor(const Color& c);

  // The whole state of the running world, for backends.
  static RenderSettingsState& state();
};

}  // namespace engine
