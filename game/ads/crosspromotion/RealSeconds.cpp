/*
 * Counts the current frame's delta before yielding, so a zero wait acts without skipping a frame.
 */
#include "game/ads/crosspromotion/RealSeconds.h"

#include "engine/core/Time.h"

engine::Routine WaitRealSeconds(float seconds, std::function<void()> action) {
  float waited = 0.0f;
  while (waited < seconds) {
    waited += engine::Time::unscaledDeltaTime();
    co_await engine::NextFrame();
  }
  if (action) action();
}
