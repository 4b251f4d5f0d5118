#pragma once
// The cross-promotion library's waits: they add up unscaled frame times, so
// they run on while the game's time scale is near zero.
#include <functional>

#include "engine/core/Routine.h"

// After `seconds` of unscaled frame time, the action (if any). Started on a
// component, it ends with it.
engine::Routine WaitRealSeconds(float seconds, std::function<void()> action);
