#pragma once
// What the race HUD reads of the ghost races: the ghost manager's challenge
// flags and the friend's picture, and the player name and country of a ghost
// bike's recorded run. Unless a source is set (tests set their own), the
// ghost manager under Main and each ghost bike's playback answer.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"

struct HudGhostFlags {
  bool playChallenge = false;  // a received challenge is being raced
  bool sendChallenge = false;  // a challenge is being recorded (hidden computer bike)
  engine::SpritePtr friendAvatar;  // the challenging friend's picture; may be none
};

// The recorded run a ghost bike plays back.
struct HudGhostRun {
  std::string playerName;
  std::string country;  // country code of the run's player
};

class HudGhostSource {
 public:
  using Flags = std::function<HudGhostFlags()>;
  // The run of a bike driven by a ghost; none for any other bike.
  using RunOf = std::function<std::optional<HudGhostRun>(const engine::GameObject& bike)>;

  static void Set(Flags flags, RunOf runOf);
  static void Reset() { Set(nullptr, nullptr); }

  static HudGhostFlags GetFlags();
  static std::optional<HudGhostRun> GetRun(const engine::GameObject& bike);
};
