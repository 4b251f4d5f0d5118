#pragma once
// One row of a race's live standings: a participant, its place, and where
// and when it reached the finish line.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

struct BikeRaceInfo {
  int Position = 0;     // 1-based place, written by the ranking
  float Time = 0.0f;    // race clock when the bike reached the line
  bool Finish = false;  // the bike has reached the line
  bool IsPlayer = false;
  engine::Ref<engine::GameObject> Bike;
  float ZPosition = 0.0f;  // sampled each frame until the bike finishes, then kept
  engine::SpritePtr Flag;  // the participant's country flag (none for a computer bike)
  std::string PlayerName;  // "" for a computer bike
};
