/*
 * Answers each question about the race from an overriding set of facts when one is in place, else
 * from the live controller, checkpoint or score keeper, looked up afresh on every call. The
 * getters test the override first, and fall back to a fixed value when the live object is absent.
 */
#include "game/world/TrafficRace.h"

#include <optional>

#include "game/race/Game.h"
#include "game/race/ScoresManager.h"
#include "game/world/Checkpoint.h"

namespace {

// Built on first use, so it does not depend on the order in which statics are initialised. While
// it is empty, the live race answers.
std::optional<TrafficRace>& Overridden() {
  static std::optional<TrafficRace> facts;
  return facts;
}

}  // namespace

eGameMode TrafficRace::Mode() {
  if (Overridden()) return Overridden()->mode;
  const Game* game = Game::Instance();
  return game ? game->GameModeConfig().Game : eGameMode::OneWay;
}

float TrafficRace::Timer() {
  if (Overridden()) return Overridden()->timer;
  const Game* game = Game::Instance();
  return game ? game->Timer() : 0.0f;
}

bool TrafficRace::NightMode() {
  if (Overridden()) return Overridden()->night;
  const Game* game = Game::Instance();
  return game && game->NightMode();
}

float TrafficRace::RaceDistance() {
  if (Overridden()) return Overridden()->raceDistance;
  const Game* game = Game::Instance();
  const Checkpoint* checkpoint = game ? game->Checkpoint() : nullptr;
  return checkpoint ? checkpoint->Distance() : 0.0f;
}

int TrafficRace::CheckpointsPassed() {
  if (Overridden()) return Overridden()->checkpointsPassed;
  const ScoresManager* scores = ScoresManager::Instance();
  return scores ? scores->Checkpoints() : 0;
}

int TrafficRace::CheckpointIACarsIncrement() {
  if (Overridden()) return Overridden()->checkpointIACarsIncrement;
  const Game* game = Game::Instance();
  return game ? game->CheckpointIACarsIncrement() : 2;
}

void TrafficRace::Override(const TrafficRace& facts) { Overridden() = facts; }
void TrafficRace::ClearOverride() { Overridden().reset(); }
