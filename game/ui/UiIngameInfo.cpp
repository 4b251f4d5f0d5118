#include "game/ui/UiIngameInfo.h"

#include <cmath>

#include "engine/format/NumberFormat.h"
#include "game/race/Game.h"
#include "game/riding/CarController.h"

using namespace engine;

std::string UiIngameInfo::Line(float timer, float kph, int place, int places) {
  std::string line = FormatInvariant(timer, "F1") + " s  " + std::to_string(static_cast<int>(std::lround(kph))) + " km/h";
  if (places > 1) line += "  " + std::to_string(place) + "/" + std::to_string(places);
  return line;
}

void UiIngameInfo::Update() {
  Text* text = _info.get();
  Game* game = Game::Instance();
  if (!text || !game) return;
  CarController* bike = game->getPlayerBikeController();
  const float kph = bike ? bike->Speedometer().KPH : 0.0f;
  const long tenths = std::lround(game->Timer() * 10.0f);
  const long wholeKph = std::lround(kph);
  const int place = game->GetPlayerPosition();
  const int places = static_cast<int>(game->GetBikeRaceInfo().size());
  if (tenths == _tenths && wholeKph == _kph && place == _place && places == _places) return;
  _tenths = tenths;
  _kph = wholeKph;
  _place = place;
  _places = places;
  text->setText(Line(game->Timer(), kph, place, places));
}
