#include "game/ui/HudGhostSource.h"

#include <utility>

namespace {

HudGhostSource::Flags& FlagsSource() {
  static HudGhostSource::Flags flags;
  return flags;
}

HudGhostSource::RunOf& RunSource() {
  static HudGhostSource::RunOf runOf;
  return runOf;
}

}  // namespace

void HudGhostSource::Set(Flags flags, RunOf runOf) {
  FlagsSource() = std::move(flags);
  RunSource() = std::move(runOf);
}

HudGhostFlags HudGhostSource::GetFlags() { return FlagsSource() ? FlagsSource()() : HudGhostFlags{}; }

std::optional<HudGhostRun> HudGhostSource::GetRun(const engine::GameObject& bike) {
  return RunSource() ? RunSource()(bike) : std::nullopt;
}
