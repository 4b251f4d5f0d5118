#pragma once
// A bike's engine and gearbox. The wheel torque follows the engine speed
// (RPM) in the current gear; the gears change at the authored limits; the
// ratios are scaled so that the last gear reaches the effective maximum RPM
// exactly at the bike's top speed.
//
// Invariants the figures keep (CheckFigures tells a broken set, and
// UseSafeFigures replaces one): at least one gear ratio, every ratio
// positive and smaller than the one before; minRPM below _maxRPM; a
// positive wheel circumference.
#include <string>
#include <vector>

#include "game/riding/Upgradeable.h"

class Engine : public Upgradeable {
 public:
  // ---- authored ----
  std::vector<float> gearRatios{3.0f, 2.0f, 1.5f, 1.2f, 1.0f};  // falling with the gear
  float _force = 100.0f;    // base wheel torque
  float _maxRPM = 8000.0f;  // up-shift limit at level 0 without nitro
  float minRPM = 2000.0f;   // down-shift limit

  // ---- running ----
  int currentGear = 0;
  float RPM = 0.0f;
  float _wheelRatio = 1.0f;  // wheel circumference, metres
  float _nitroForce = 0.0f;  // the nitro's push while it burns, else 0

  // The effective maximum: nitro and the upgrade level raise it.
  float maxRPM() const { return (_nitroForce + 1.0f) * _maxRPM * upgradeFactor(); }
  float OriginalMaxRPM() const { return _maxRPM; }
  float force() const { return _force * upgradeFactor(); }
  // km/h per RPM in the last gear.
  float GetWheelGearRatioKMH() const;
  // Top speed in km/h: the last gear at the effective maximum (nitro
  // included while it burns).
  float GetMaxKPH() const;
  // Garage read-outs: top speed at the current, the top and the next level,
  // without nitro.
  float getLevel() const { return GetWheelGearRatioKMH() * _maxRPM * upgradeFactor(); }
  float getMaxLevel() const { return GetWheelGearRatioKMH() * _maxRPM * maxUpgradeFactor(); }
  float getNextLevel() const { return GetWheelGearRatioKMH() * _maxRPM * nextUpgradeFactor(); }

  void NitroFactor(float push) { _nitroForce = push; }
  void WheelRatio(float circumference) { _wheelRatio = circumference; }

  // Scales every ratio so that GetMaxKPH() answers kph. A kph of 0 or less
  // (the rubber band can ask for it) keeps the ratios and logs.
  void SetMaxKPH(float kph);
  // Engine speed in `gear` at a forward speed in m/s.
  float CalcEngineRPM(int gear, float forwardSpeed) const;
  // At the maximum: the lowest gear below it. At the minimum: the highest
  // gear above it. Each change broadcasts shiftGear; RPM keeps this step's
  // value. Answers whether the gear changed.
  bool ShiftGears(float forwardSpeed);
  // Wheel torque now: full up to minRPM, falling linearly to 35 % at the
  // effective maximum.
  float getInstantForce() const;

  // What is wrong with these figures and a top speed of `maxKPH`; empty when
  // nothing is.
  std::string CheckFigures(int maxKPH) const;
  // A plain gearbox that never divides by zero, for a bike whose figures
  // were refused.
  void UseSafeFigures();
};
