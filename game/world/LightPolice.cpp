/*
 * Drives both flares from one sine of the game clock, so nothing is stored between frames.
 */
#include "game/world/LightPolice.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

using namespace engine;

namespace {
constexpr float kPulsesPerSecond = 5.0f;  // radians of the wave per second
constexpr float kBright = 0.1f;
}  // namespace

void LightPolice::Set(float blue, float red) {
  if (LensFlare* flare = _LightBlue.get()) flare->setBrightness(blue);
  if (LensFlare* flare = _LightRed.get()) flare->setBrightness(red);
}

void LightPolice::Start() { Set(0.0f, kBright); }

void LightPolice::Update() {
  const float w = std::sin(kPulsesPerSecond * Time::time());
  // At w = 0.05 blue is 0.05 and red still 0.1; from 0.1 up, blue holds and red goes out.
  Set(Mathf::Clamp(w, 0.0f, kBright), w < kBright ? kBright : 0.0f);
}
