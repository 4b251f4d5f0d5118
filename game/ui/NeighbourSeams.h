#pragma once
// What the options, pause and debug screens ask of parts that are built
// elsewhere: the ghost manager's challenge and recording switches, the
// weather's debug step and the player's mirrors. Each call goes through
// here, in one place.
#include <vector>

#include "engine/core/GameObject.h"

namespace seams {

// The ghost manager (Main::GhostBikeManager): the race plays a received
// friend challenge.
bool PlayChallenge();
// Developer recording: the ghost manager's RecordGhostBike and SaveGhostFile
// both switched on or off.
void SetGhostRecording(bool on);

// WeatherController::ChangeWeather on the race's weather.
void ChangeWeather();
// The mirror objects of the player's bike (its CarMirrors' Mirrors); none
// when the bike has none.
std::vector<engine::GameObject*> PlayerMirrors();

}  // namespace seams
