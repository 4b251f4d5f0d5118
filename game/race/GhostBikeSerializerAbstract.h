#pragma once
// The one ghost text format of the app, as a scene component: write a
// ghost, read one back, and tell the format version sent with challenges.
// Three formats stand behind it (JSON, MSon, separator text).
//
// Readers take outside input (authored files, other players' challenges):
// they never throw. Bad text of any kind gives no ghost and one log line
// naming the reason: malformed text, a missing or non-numeric header field,
// an integer or enumeration value out of range, a non-finite number, a text
// over kMaxTextBytes or more than kMaxSamples samples.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/race/GhostBike.h"

class GhostBikeSerializerAbstract : public engine::MonoBehaviour {
 public:
  static constexpr size_t kMaxTextBytes = 1024 * 1024;
  static constexpr size_t kMaxSamples = 20000;

  virtual std::optional<GhostBike> Deserialize(std::string_view text) = 0;
  virtual std::string Serialize(const GhostBike& ghost) = 0;
  virtual float GetMatchVersion() const = 0;

  bool _debug = false;

 protected:
  // The header numbers as a reader found them, before their ranges are
  // checked.
  struct Header {
    float time = 0.0f;
    std::string country;
    std::string playername;
    int32_t bike = 0;
    int32_t category = 0;
    int32_t driver = 0;
    int32_t trafficseed = 0;
    int32_t weather = 0;
    int32_t night = 0;
    float r = 0.0f, g = 0.0f, b = 0.0f;
  };

  // The class name that begins this format's log lines.
  virtual const char* FormatName() const = 0;

  // Logs "<format>: the ghost text cannot be read: <why>" and answers no ghost.
  std::nullopt_t Fail(const std::string& why) const;
  // Too long for a ghost: logged.
  bool TooLong(std::string_view text) const;
  void LogLoading() const;
  // The ghost of a header and its samples, or a failure when a value is out
  // of range. `driverText` is how the header's driver is named in the debug
  // line.
  std::optional<GhostBike> MakeGhost(const Header& header, std::vector<sGhostState> states,
                                     const std::string& driverText) const;

  // A finite single-precision number of invariant text ('.' decimals).
  static std::optional<float> ReadFloat(std::string_view text);
  static std::optional<int32_t> ReadInt(std::string_view text);
  // A sample of the six numbers the formats keep.
  static sGhostState Sample(float px, float pz, float rz, float vx, float vz, float t);
  static bool Finite(const sGhostState& s);
  // Two decimals ("f2") and none ("f0"), halves away from zero, invariant.
  static std::string F2(float value);
  static std::string F0(float value);
};
