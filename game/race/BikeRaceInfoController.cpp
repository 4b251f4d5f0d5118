/*
 * Init builds one row per participant, and from then on each Update samples the bikes, records who
 * has reached the line and recomputes the places. Rows are never sorted: a place is found by
 * counting the rows ahead, so the order set in Init holds.
 */
#include "game/race/BikeRaceInfoController.h"

#include "engine/core/Transform.h"
#include "game/core/Configuration.h"
#include "game/core/PrefabsList.h"
#include "game/race/Game.h"
#include "game/race/GhostBikeController.h"
#include "game/race/RaceTrace.h"
#include "game/riding/CarController.h"

using namespace engine;

void BikeRaceInfoController::Init(float checkpointPosition) {
  _checkpointZPosition = static_cast<int>(checkpointPosition);
  _initialized = true;
  _bikes.clear();
  Game* game = Game::Instance();
  if (!game) return;

  // Recorded runs name their rider and country; a computer bike's row has
  // neither.
  for (const Ref<CarController>& opponent : game->getOpponentBikeController()) {
    BikeRaceInfo row;
    if (CarController* controller = opponent.get()) {
      row.Bike = controller->gameObject();
      if (auto* ghost = controller->GetComponent<GhostBikeController>()) {
        row.PlayerName = ghost->GetGhostBike().PlayerName();
        if (PrefabsList* registry = PrefabsList::Instance())
          row.Flag = registry->GetCountryFlag(ghost->GetGhostBike().Country());
      }
    }
    // An opponent whose controller is gone still gets a row, with no bike and a z of 0, so rows
    // match the opponents one to one.
    _bikes.push_back(std::move(row));
  }

  BikeRaceInfo player;
  player.Bike = game->getPlayerBike();
  player.IsPlayer = true;
  Configuration& config = Configuration::Instance();
  player.PlayerName = config.GetPlayerName();
  if (PrefabsList* registry = PrefabsList::Instance()) player.Flag = registry->GetCountryFlag(config.GetCountry());
  _bikes.push_back(std::move(player));
}

void BikeRaceInfoController::Disable() {
  _initialized = false;
  _bikes.clear();
}

void BikeRaceInfoController::Update() {
  if (_initialized) Orderbikes();
}

void BikeRaceInfoController::CheckFinishedBikes() {
  Game* game = Game::Instance();
  const float timer = game ? game->Timer() : 0.0f;
  for (BikeRaceInfo& row : _bikes) {
    // Skipping finished rows freezes their time and z at the first crossing, which the tie-break
    // in Orderbikes depends on.
    if (row.Finish) continue;
    if (GameObject* bike = row.Bike.get()) row.ZPosition = bike->transform()->position().z;
    if (row.ZPosition >= static_cast<float>(_checkpointZPosition)) {
      row.Time = timer;
      row.Finish = true;
      if (RaceTrace::Enabled()) TraceFinish(row);
    }
  }
}

void BikeRaceInfoController::TraceFinish(const BikeRaceInfo& row) {
  GameObject* bike = row.Bike.get();
  std::string line = "finish bike=" + (bike ? bike->name() : std::string("none")) + " time=" + RaceTrace::Number(row.Time);
  if (const GhostBikeController* ghost = bike ? bike->GetComponent<GhostBikeController>() : nullptr)
    line += " ghost_time=" + RaceTrace::Number(ghost->GetGhostBike().Time());
  RaceTrace::Write(line);
}

void BikeRaceInfoController::Orderbikes() {
  // Finishes are recorded first so that the ranking below uses this frame's positions.
  CheckFinishedBikes();
  for (BikeRaceInfo& row : _bikes) {
    // Finish times of 60 and 62 with a third bike still riding give places 1, 2 and 3. Two
    // unfinished leaders level on z both count nobody ahead and share place 1, and the next bike
    // is 3rd.
    int ahead = 0;
    for (const BikeRaceInfo& other : _bikes) {
      if (row.Finish) {
        if (other.Finish && (other.Time < row.Time || (other.Time == row.Time && other.ZPosition > row.ZPosition)))
          ++ahead;
      } else if (other.Finish || other.ZPosition > row.ZPosition) {
        ++ahead;
      }
    }
    row.Position = 1 + ahead;
  }
}
