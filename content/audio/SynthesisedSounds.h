#pragma once
// The game's music and interface sounds, synthesised in code (no sound files
// ship with the game). Each clip is made once per run, on first use.
//
// Interface sounds are registered for AudioClip::Load under
//   "Sounds/UiButton", "Sounds/UiScroll", "Sounds/UiBuy", "Sounds/UiUpgrade".
//
// Race sounds are registered by RegisterRaceSounds (the race scene calls it
// as it builds) under "Sounds/Bike/" and "Sounds/Race/", named by what they
// are: engine_throttle_K and engine_idle_K per engine kind K (scooter,
// single, twin, four), start_engine, transmission, brake, skid, crash_high,
// crash_low, scrape, shift, wind, nitro, horn, traffic_horn, crash_1 to 3,
// backfire; count_1 to 3, count_go, ambient_field, ambient_city,
// ambient_tunnel, ambient_mountain, ambient_desert. Loops repeat without a
// seam; the clip's name is the last part of its path.
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace content {

// A calm loop for the menus.
engine::AudioClipPtr MenuMusicClip();
// Three driving loops; a race plays one of them.
const std::vector<engine::AudioClipPtr>& RaceMusicClips();
// Every race clip, made anew (path, clip); the benchmark times it.
std::vector<std::pair<std::string, engine::AudioClipPtr>> SynthesiseRaceClips();
// Registers the race clips for AudioClip::Load, once per run.
void RegisterRaceSounds();
// The engine kind of a bike style (0 scooter, 1 single, 2 twin, 3 four).
std::string EngineKindName(int style);

// The steady engine hum of a traffic car, a seamless loop.
engine::AudioClipPtr TrafficEngineClip();

}  // namespace content
