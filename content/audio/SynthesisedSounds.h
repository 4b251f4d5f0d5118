#pragma once
// The game's music and interface sounds, synthesised in code (no sound files
// ship with the game). Each clip is made once per run, on first use.
//
// Interface sounds are registered for AudioClip::Load under
//   "Sounds/UiButton", "Sounds/UiScroll", "Sounds/UiBuy", "Sounds/UiUpgrade".
#include <vector>

#include "engine/audio/AudioClip.h"

namespace content {

// A calm loop for the menus.
engine::AudioClipPtr MenuMusicClip();
// Three driving loops; a race plays one of them.
const std::vector<engine::AudioClipPtr>& RaceMusicClips();
// The steady engine hum of a traffic car, a seamless loop.
engine::AudioClipPtr TrafficEngineClip();

}  // namespace content
