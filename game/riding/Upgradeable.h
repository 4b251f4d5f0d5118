#pragma once
// A bike part that the garage upgrades: level L (0..3) multiplies its base
// figures by coeficiente x L + 1. The brake and the handling are two such
// parts; the engine (Engine.h) is the third.
#include <algorithm>

struct Upgradeable {
  static constexpr int kMaxLevel = 3;

  int upgradeLevel = 0;
  float coeficiente = 0.1f;

  void upgrade(int level, float coef) {
    upgradeLevel = level;
    coeficiente = coef;
  }
  float upgradeFactor() const { return coeficiente * static_cast<float>(upgradeLevel) + 1.0f; }
  float maxUpgradeFactor() const { return coeficiente * kMaxLevel + 1.0f; }
  // The factor one level up; at the top level it stays the top factor.
  float nextUpgradeFactor() const {
    return coeficiente * static_cast<float>(std::min(upgradeLevel + 1, kMaxLevel)) + 1.0f;
  }
};

struct BreakSystem : Upgradeable {
  float _breakForce = 10.0f;  // m/s of forward speed one wheel removes per second of braking

  float breakForce() const { return _breakForce * upgradeFactor(); }
  float getLevel() const { return _breakForce * upgradeFactor(); }
  float getMaxLevel() const { return _breakForce * maxUpgradeFactor(); }
  float getNextLevel() const { return _breakForce * nextUpgradeFactor(); }
};

struct Handling : Upgradeable {
  float _handlingMaxSpeed = 5.0f;      // sideways m/s at full steering
  float _handlingAcceleration = 1.0f;  // how fast the steering follows the input, per second

  float HandlingMaxSpeed() const { return _handlingMaxSpeed * upgradeFactor(); }
  float HandlingAcceleration() const { return _handlingAcceleration; }
  void setHandlingAcceleration(float value) { _handlingAcceleration = value; }
  float getLevel() const { return _handlingMaxSpeed * upgradeFactor(); }
  float getMaxLevel() const { return _handlingMaxSpeed * maxUpgradeFactor(); }
  float getNextLevel() const { return _handlingMaxSpeed * nextUpgradeFactor(); }
};
