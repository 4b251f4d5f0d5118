/*
 * Chooses the banner's text key once in Start, from the game's mode and result, and shows the
 * glass and glow only for a crash outside story mode. Update then fades the glow. Without a Game,
 * Start just hides the crash pictures and the key stays empty.
 */
#include "game/ui/UiFinishGame.h"

#include <vector>

#include "engine/core/Time.h"
#include "game/core/Main.h"
#include "game/race/Game.h"
#include "game/race/StoryMode.h"
#include "game/riding/CarController.h"
#include "game/ui/EndScreenLinks.h"
#include "game/ui/localisation/StringLanguageSettings.h"

using namespace engine;

namespace {

int StoryLevelNumber() {
  Main* main = Main::Instance();
  ::StoryMode* story = main ? main->StoryMode() : nullptr;
  // The count is checked before a level is asked for; with no levels the number is 0.
  return story && story->GetLevelsCount() > 0 ? story->GetStoryLevel().Level : 0;
}

}  // namespace

void UiFinishGame::Start() {
  if (GameObject* glass = _glass.get()) glass->SetActive(false);
  if (Image* glow = _glow.get()) glow->gameObject()->SetActive(false);
  Game* game = Game::Instance();
  if (!game) return;
  const SGameMode& mode = game->GameModeConfig();
  const CarController* bike = game->getPlayerBikeController();
  std::vector<FormatArg> arguments;
  if (mode.StoryMode) {
    // A story race has to be won, while other story modes only have to be finished.
    const bool won = mode.Game == eGameMode::Race ? game->getWinRace() : game->getFinishRace();
    _key = won ? "txtMissionCompleted" : "txtMissionFailed";
    arguments.emplace_back(StoryLevelNumber());
  } else if (bike && bike->Collided()) {
    // A crash is tested before the timer, so a bike wrecked just as time runs out reads as
    // wrecked.
    _key = "lbl_wrecked";
    if (GameObject* glass = _glass.get()) glass->SetActive(true);
    if (Image* glow = _glow.get()) {
      glow->gameObject()->SetActive(true);
      _fading = true;
    }
  } else if (game->Timer() == 0.0f) {
    _key = "lbl_timeisup";
  } else if (EndScreenLinks::Current().SendChallenge() || game->getFinishRace()) {
    _key = "txtRaceFinished";
  } else {
    _key = game->getWinRace() ? "lbl_race_win" : "lbl_race_lost";
  }
  if (StringLanguageSettings* text = _text.get()) {
    if (arguments.empty()) text->SetIdString(_key);
    else text->SetIdString(_key, std::move(arguments));
  }
}

void UiFinishGame::Update() {
  Image* glow = _glow.get();
  if (!_fading || !glow) return;
  Color color = glow->color();
  if (color.a <= 0.0f) {
    _fading = false;
    return;
  }
  color.a -= Time::deltaTime();
  glow->setColor(color);
}
