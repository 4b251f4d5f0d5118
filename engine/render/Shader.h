#pragma once
// Shader property ids and the global shader values every material sees (the
// world-bending vector "_curveAxis" among them). Globals belong to the running
// world, so each world (and each test) starts without any.
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

namespace engine {

class Texture;

class Shader {
 public:
  // The same id for the same name for the whole run; ids are never 0 or
  // negative, so 0 can mean "no property".
  static int PropertyToID(std::string_view name);
  // The name behind an id, or "" for an unknown id.
  static std::string IDToName(int id);

  static void SetGlobalVector(std::string_view name, const Vector4& value);
  static void SetGlobalVector(int id, const Vector4& value);
  // (0, 0, 0, 0) when never set.
  static Vector4 GetGlobalVector(std::string_view name);
  static Vector4 GetGlobalVector(int id);
  static void SetGlobalFloat(std::string_view name, float value);
  static void SetGlobalFloat(int id, float value);
  // 0 when never set.
  static float GetGlobalFloat(std::string_view name);
  static float GetGlobalFloat(int id);
  // Colours share the vector slots, as shaders see them.
  static void SetGlobalColor(std::string_view name, const Color& value);
  static void SetGlobalColor(int id, const Color& value);
  static Color GetGlobalColor(std::string_view name);
  static Color GetGlobalColor(int id);
};

}  // namespace engine
