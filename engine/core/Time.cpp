/*
 * Answers game code's questions about time from the TimeState of the current World, read afresh on
 * each call. While a fixed step runs, the scaled time and delta switch to their fixed-step values,
 * so the same game code works in both kinds of update. The setters store a value only after a
 * finite-number check, so a refused one leaves the state unchanged.
 */
#include "engine/core/Time.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"

namespace engine {
namespace {

TimeState& ts() { return World::current().time(); }

// A NaN or infinite step or scale would reach the accumulators and stop
// fixed steps and scaled time for good, even after a good value is set.
bool Usable(const char* what, float value) {
  if (std::isfinite(value)) return true;
  Debug::LogError(std::string("Time: ") + what + " must be a finite number; kept the old value");
  return false;
}

}  // namespace

float Time::deltaTime() { return ts().inFixedStep ? ts().fixedDeltaTime : ts().deltaTime; }
float Time::unscaledDeltaTime() { return ts().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return ts().fixedDeltaTime; }
void Time::setFixedDeltaTime(float s) {
  // A zero or negative step is dropped without a log line, unlike NaN or infinity.
  if (Usable("the fixed step", s) && s > 0.0f) ts().fixedDeltaTime = s;
}
float Time::timeScale() { return ts().timeScale; }
void Time::setTimeScale(float scale) {
  // Negative scales become 0, so -2 stops scaled time.
  if (Usable("the time scale", scale)) ts().timeScale = scale < 0.0f ? 0.0f : scale;
}
float Time::time() { return static_cast<float>(ts().inFixedStep ? ts().fixedTime : ts().time); }
double Time::timeAsDouble() { return ts().inFixedStep ? ts().fixedTime : ts().time; }
float Time::unscaledTime() { return static_cast<float>(ts().unscaledTime); }
double Time::unscaledTimeAsDouble() { return ts().unscaledTime; }
float Time::fixedTime() { return static_cast<float>(ts().fixedTime); }
float Time::realtimeSinceStartup() {
  TimeState& t = ts();
  // With a virtual clock, real time follows the unscaled time and the wall clock is not read.
  if (t.virtualClock) return static_cast<float>(t.unscaledTime);
  return static_cast<float>(WallClock::Now() - t.realtimeStart);
}
int Time::frameCount() { return ts().frameCount; }
bool Time::inFixedTimeStep() { return ts().inFixedStep; }
float Time::maximumDeltaTime() { return ts().maximumDeltaTime; }

}  // namespace engine
