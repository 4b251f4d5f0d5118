#pragma once
// The player's bike sounds: engine pitch from the RPM, the nitro loop and
// the crash sounds.
//
// STAND-IN until the bike audio is made: it plays nothing. The race scene
// has none yet, so a bike's SoundController is empty and its crash and
// nitro sounds are skipped.
#include "engine/core/Behaviour.h"

class CarController;

class BikeSoundController : public engine::MonoBehaviour {
 public:
  void Init(CarController*) {}
  void playCrashSound() {}
  void playBackNitroSound() {}
  void StopBackNitroSound() {}
};
