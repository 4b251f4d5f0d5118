/*
 * Converts between road speed and engine speed through the gear ratios and wheel circumference,
 * and derives torque and gear changes from the result. RPM is an input here: ShiftGears and
 * getInstantForce read it but never set it, so the caller must update it first. The divisions rely
 * on figures that pass CheckFigures.
 */
#include "game/riding/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "game/core/GameMessenger.h"

namespace {
constexpr float kMinutesPerSecond = 60.0f;
constexpr float kKmPerMetre = 0.001f;
// What is left of the torque at the effective maximum.
constexpr float kTorqueDropAtMax = 0.65f;
}  // namespace

// One metre of circumference and a last ratio of 1 give 0.06 km/h per RPM, so 8000 RPM is 480
// km/h. The gear list must not be empty.
float Engine::GetWheelGearRatioKMH() const {
  return _wheelRatio / gearRatios.back() * kMinutesPerSecond * kKmPerMetre;
}

float Engine::GetMaxKPH() const { return maxRPM() * GetWheelGearRatioKMH(); }

void Engine::SetMaxKPH(float kph) {
  const float top = GetMaxKPH();
  if (!(kph > 0.0f) || !(top > 0.0f) || !std::isfinite(top)) {
    engine::Debug::LogError("Engine.SetMaxKPH: cannot set a top speed of " + std::to_string(kph) +
                            " km/h (now " + std::to_string(top) + "); the gear ratios stay");
    return;
  }
  // A higher ratio means a lower speed at the same RPM: going from 480 to 240 km/h doubles every
  // ratio. Sharing one factor keeps their falling order.
  const float scale = top / kph;
  for (float& ratio : gearRatios) ratio *= scale;
}

float Engine::CalcEngineRPM(int gear, float forwardSpeed) const {
  return forwardSpeed / _wheelRatio * kMinutesPerSecond * gearRatios[static_cast<size_t>(gear)];
}

bool Engine::ShiftGears(float forwardSpeed) {
  const float max = maxRPM();
  const int gears = static_cast<int>(gearRatios.size());
  int chosen = -1;
  // With the default ratios and a 1 m wheel, 50 m/s is 9000 RPM in gear 0 and 6000 in gear 1, so
  // gear 1 is chosen.
  if (RPM >= max) {
    for (int g = 0; g < gears && chosen < 0; ++g)
      if (CalcEngineRPM(g, forwardSpeed) < max) chosen = g;
  }
  if (chosen < 0 && RPM <= minRPM) {
    for (int g = gears - 1; g >= 0 && chosen < 0; --g)
      if (CalcEngineRPM(g, forwardSpeed) > minRPM) chosen = g;
  }
  if (chosen < 0) return false;
  currentGear = chosen;
  GameMessenger::Broadcast(GameMessageType::shiftGear);
  return true;
}

float Engine::getInstantForce() const {
  const float span = maxRPM() - minRPM;
  // Halfway between the limits t is 0.5 and the factor 0.675. An empty span counts as the maximum,
  // which avoids dividing by zero.
  const float t = span > 0.0f ? (RPM - minRPM) / span : 1.0f;
  const float factor = t < 0.0f ? 1.0f : 1.0f - kTorqueDropAtMax * std::min(t, 1.0f);
  return force() * factor;
}

std::string Engine::CheckFigures(int maxKPH) const {
  if (gearRatios.empty()) return "no gear ratio";
  for (size_t i = 0; i < gearRatios.size(); ++i) {
    // The negated comparison also refuses NaN.
    if (!(gearRatios[i] > 0.0f)) return "gear ratio " + std::to_string(i) + " is not above 0";
    if (i > 0 && !(gearRatios[i] < gearRatios[i - 1]))
      return "gear ratio " + std::to_string(i) + " does not fall below the one before";
  }
  if (!(minRPM < _maxRPM) || !(_maxRPM > 0.0f)) return "minRPM is not below a positive _maxRPM";
  if (maxKPH <= 0) return "_maxKPH is not above 0";
  if (!(_wheelRatio > 0.0f)) return "the wheel circumference is not above 0";
  return {};
}

void Engine::UseSafeFigures() {
  const float circumference = _wheelRatio > 0.0f ? _wheelRatio : 1.0f;
  // Resetting the whole object would lose the upgrade state, so the base part is saved and put
  // back.
  const Upgradeable level = *this;
  *this = Engine{};
  static_cast<Upgradeable&>(*this) = level;
  _wheelRatio = circumference;
}
