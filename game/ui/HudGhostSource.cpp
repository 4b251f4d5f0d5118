/*
 * Routes the HUD's ghost queries to replaceable functions, falling back on the game's own objects
 * when none is set. The two sources live in function-local statics shared by the whole program,
 * and the fallback is chosen anew at each query.
 */
#include "game/ui/HudGhostSource.h"

#include <utility>

#include "game/core/Main.h"
#include "game/race/GhostBikeController.h"
#include "game/race/GhostBikeManager.h"

namespace {

HudGhostSource::Flags& FlagsSource() {
  static HudGhostSource::Flags flags;
  return flags;
}

HudGhostSource::RunOf& RunSource() {
  static HudGhostSource::RunOf runOf;
  return runOf;
}

// Without a source set, the ghost manager under Main and the ghost bikes'
// own playback answer.
HudGhostFlags ManagerFlags() {
  Main* main = Main::Instance();
  const GhostBikeManager* ghosts = main ? main->GhostBikeManager() : nullptr;
  // No manager yields the defaults: both flags false and no picture.
  if (!ghosts) return {};
  return {ghosts->PlayChallenge(), ghosts->SendChallenge(), ghosts->FriendAvatar()};
}

std::optional<HudGhostRun> PlaybackRun(const engine::GameObject& bike) {
  const auto* playback = bike.GetComponent<GhostBikeController>();
  // The playback component is what marks a ghost bike; without it there is no run.
  if (!playback) return std::nullopt;
  return HudGhostRun{playback->GetGhostBike().PlayerName(), playback->GetGhostBike().Country()};
}

}  // namespace

// Replaces both sources together; passing null for one restores the fallback for that one alone.
void HudGhostSource::Set(Flags flags, RunOf runOf) {
  FlagsSource() = std::move(flags);
  RunSource() = std::move(runOf);
}

HudGhostFlags HudGhostSource::GetFlags() { return FlagsSource() ? FlagsSource()() : ManagerFlags(); }

std::optional<HudGhostRun> HudGhostSource::GetRun(const engine::GameObject& bike) {
  return RunSource() ? RunSource()(bike) : PlaybackRun(bike);
}
