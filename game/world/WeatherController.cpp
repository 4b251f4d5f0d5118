#include "game/world/WeatherController.h"

#include "game/core/Configuration.h"
#include "game/race/Game.h"

void WeatherController::Start() {
  Configuration& config = Configuration::Instance();
  Game* game = Game::Instance();
  const SGameMode mode = game ? game->GameModeConfig() : config.GameMode().GetGameMode();
  // Quick matches ride the weather of their recorded runs (the race slot).
  const bool raceFlag = mode.Game == eGameMode::Race && mode.Race == eRaceMode::Quickmatch;
  WeatherConfiguration& weather = config.Weather();
  _weather = weather.getWeather(mode.StoryMode, raceFlag, weather.GetWeatherRandomMode());
}
