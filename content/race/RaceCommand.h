#pragma once
// The race of the headless race command (--race), for the command itself
// and for programs that run a race the same way (the race benchmark).
//
//   content::CurrentRace() = {};
//   content::CurrentRace().request = request;
//   world.loadSceneNow(content::kRaceStartScene, engine::LoadSceneMode::Single);
//   while (!content::WatchRaceFrame(world)) world.Frame(1.0f / 60.0f);
//   std::string line = content::RaceResultLine();
#include <optional>
#include <string>

#include "game/core/eBike.h"
#include "game/core/eCamara.h"
#include "game/core/eDriver.h"
#include "game/core/eIALevel.h"
#include "game/core/eWeather.h"

namespace engine {
class World;
}

namespace content {

// The scene that builds the persistent root (without the online start-up),
// writes the request into the configuration, seeds the shared generator
// and loads the race.
inline constexpr const char* kRaceStartScene = "SceneRaceCommand";

struct RaceRequest {
  std::string race;  // oneway, twoway, training, quickmatch, challenge or story
  int storyLevel = 0;
  int seed = 0;
  std::optional<eBike> bike;
  std::optional<eDriver> rider;
  std::optional<eIALevel> iaLevel;
  std::optional<eWeather> weather;
  bool night = false;
  bool demo = false;  // ride it as the player's first race
  bool holdThrottle = false;
  bool autopilot = false;  // a computer driver rides the player's bike
  std::optional<eCamara> camera;
  double raceSeconds = -1.0;  // stop after this much play; none when not above 0
  // A friend challenge over the web service: sent to this social id, or
  // the received challenge of this id played.
  std::string challengeTo;
  std::string challengePlay;
};

// The race being run and what the run has seen of it.
struct RaceWatch {
  RaceRequest request;
  bool refused = false;
  bool haveStart = false;
  float startZ = 0.0f;
  float topSpeed = 0.0f;
  double played = 0.0;  // scaled seconds since the countdown ended
  bool throttleHeld = false;
  bool raceSeen = false;
  bool autopilotOn = false;
  int tracedSecond = -1;  // the last whole second of race time traced
  int gameOverFrames = 0;  // frames since the game-over screen opened
  std::optional<std::string> leftLine;  // the result line, taken when the race was left for the menu
  bool stopWanted = false;
  // When a stop waits for the challenge hand-off's answer, the wall-clock
  // moment it waits no longer.
  std::optional<double> handOffDeadline;
};

RaceWatch& CurrentRace();

// Call at the end of each frame: notes what the result line needs, holds
// the throttle once the countdown is over, and answers true when the run
// should stop (game-over screen, the menu shown after the race was left
// for it, the request's seconds of play), in a friend challenge once the
// service has answered the hand-off (at most the facade's time-out later).
bool WatchRaceFrame(engine::World& world);

// The result line of the race now.
std::string RaceResultLine();

}  // namespace content
