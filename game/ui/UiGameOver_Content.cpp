/*
 * Fills one result panel from the finished race and then plays the coin count-ups on it. SetTexts
 * does the bulk of the work: it picks the rows by game mode, words the headline and the mode row
 * for a story level, a non-race mode or a race, then writes the labels common to them. It runs
 * once, from whichever comes first of Start, ShowMultiplicadorCoins and iShowDoubleReward. Both
 * count-ups go through iShowDoubleReward, which starts from the _scoreCoins that SetTexts left and
 * raises it at the end, so one begun after another has ended builds on its result.
 */
#include "game/ui/UiGameOver_Content.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "game/core/Configuration.h"
#include "game/core/Main.h"
#include "game/core/eWeather.h"
#include "game/race/Game.h"
#include "game/race/ScoresManager.h"
#include "game/race/StoryMode.h"
#include "game/riding/CarController.h"
#include "game/store/MyStore.h"
#include "game/store/ProductIAP.h"
#include "game/ui/EndScreenLinks.h"
#include "game/ui/localisation/LanguageSettings.h"
#include "game/ui/localisation/StringLanguageSettings.h"
#include "game/world/WeatherController.h"

using namespace engine;

namespace {

using endscreens::Number;

void Show(const Ref<GameObject>& object, bool on) {
  if (GameObject* go = object.get()) go->SetActive(on);
}

void Set(const Ref<Text>& label, const std::string& value) {
  if (Text* text = label.get()) text->setText(value);
}

std::string Whole(double value) { return Number(value, "n0"); }

// A race time: "F2" + "s", or "----" when there is none.
std::string RaceTime(float seconds) { return seconds == 0.0f ? "----" : Number(seconds, "F2") + "s"; }

bool MultiplierOwned() {
  MyStore* store = MyStore::Instance();
  const ProductIAP* product = store ? store->FindProduct(eStoreId::MultiplicadorCoins) : nullptr;
  return product && product->IsBought();
}

// Gives 0 when there is no Main, no StoryMode or an empty level list; the current level is asked
// for only once the list is known to hold one.
int StoryLevelNumber() {
  Main* main = Main::Instance();
  ::StoryMode* story = main ? main->StoryMode() : nullptr;
  return story && story->GetLevelsCount() > 0 ? story->GetStoryLevel().Level : 0;
}

}  // namespace

void UiGameOver_Content::Start() { SetTexts(); }

void UiGameOver_Content::SetTexts() {
  // A second run would put the labels back to the race's own amounts and reset _scoreCoins, losing
  // a count-up already added.
  if (_textsSet) return;
  _textsSet = true;
  Game* game = Game::Instance();
  _game = game;
  ScoresManager* scores = ScoresManager::Instance();
  // Without a ScoresManager default-constructed amounts stand in, so the labels are still written.
  const ScoresManager::sScore score = scores ? scores->Score() : ScoresManager::sScore{};
  const ScoresManager::sScore coins = scores ? scores->Coins() : ScoresManager::sScore{};
  const SGameMode mode = game ? game->GameModeConfig() : SGameMode{};
  const bool race = mode.Game == eGameMode::Race;
  EndScreenLinks& links = EndScreenLinks::Current();
  if (race && mode.Race == eRaceMode::RaceFBChallenge) {
    _sendChallenge = links.SendChallenge();
    _playChallenge = links.PlayChallenge();
  }
  _playerPosition = game ? game->GetPlayerPosition() : 0;

  // Rows.
  const bool timedRace = race && (mode.Race == eRaceMode::Quickmatch || mode.Race == eRaceMode::RaceFBChallenge);
  // Quick matches and challenges show times in place of distance and wrong way. Other races, such
  // as RaceIA, keep those two rows but not the weather, which is left to the non-race modes.
  Show(_bestTimeObject, timedRace);
  Show(_timeObject, timedRace);
  Show(_distanceObject, !timedRace);
  Show(_oppositeDistanceObject, !timedRace);
  Show(_weatherObject, !timedRace && !race);
  // The mode row (checkpoints, mission reward, win or place) shows in every
  // case but a challenge being sent.
  Show(_winRaceObject, !(race && _sendChallenge));

  // The mode row, the headline and the times.
  StringLanguageSettings* caption = LabelCheckPoint.get();
  StringLanguageSettings* headline = LabelGameOver.get();
  auto setCaption = [caption](const char* key) {
    if (caption) caption->SetIdString(key);
  };
  const float finishTime = game ? game->getFinishRaceTime() : 0.0f;
  if (mode.StoryMode) {
    // A story race has to be won; any other story level only has to be finished.
    const bool won = race ? game && game->getWinRace() : game && game->getFinishRace();
    setCaption("txtMissionReward");
    if (headline) headline->SetIdString(won ? "txtMissionCompleted" : "txtMissionFailed", {StoryLevelNumber()});
    Set(InfoLabelCheckpoints, Whole(score.StoryLevelReward));
    Set(MoneyLabelCheckpoints, Whole(coins.StoryLevelReward));
    // Must come after the row rules above, which may just have shown the best time for a story
    // race.
    Show(_bestTimeObject, false);
    Set(txtBestTimeValue, "");
    Set(txtTimeValue, race ? RaceTime(finishTime) : "");
  } else if (!race) {
    setCaption("txtCheckpoints");
    if (headline) headline->SetIdString("txtGameOver");
    Set(InfoLabelCheckpoints, Whole(scores ? scores->Checkpoints() : 0));
    Set(MoneyLabelCheckpoints, Whole(coins.Checkpoints));
  } else {
    const size_t opponents = game ? game->getOpponentBikeController().size() : 0;
    if (_sendChallenge) {
      setCaption("txtWinRace");
      if (headline) headline->SetIdString("txtChallengeSended");
      Set(InfoLabelCheckpoints, "");
      Set(MoneyLabelCheckpoints, Whole(0));
    } else if (mode.Race == eRaceMode::Quickmatch && opponents >= 2) {
      setCaption("txtPositionNumber");
      if (headline) {
        if (finishTime == 0.0f) {
          headline->SetIdString("txtSurrender");
        } else {
          headline->SetIdString("");
          // The headline joins a translated word and a number (place 3 ends in " #3"), so it is
          // set as ready text instead of by id.
          headline->SetText(LanguageSettings::GetString("txtPositionNumber") + " #" + std::to_string(_playerPosition));
        }
      }
      Set(InfoLabelCheckpoints, std::to_string(_playerPosition));
      Set(MoneyLabelCheckpoints, Whole(coins.WinRace));
    } else {
      const bool won = game && game->getWinRace();
      setCaption("txtWinRace");
      if (headline) headline->SetIdString(won ? "txtYouWin" : "txtYouLose");
      Set(InfoLabelCheckpoints, "");
      Set(MoneyLabelCheckpoints, Whole(won ? coins.WinRace : 0));
    }
    const CarController* bike = game ? game->getPlayerBikeController() : nullptr;
    const eBikeCategory category = bike ? bike->BikeCategory() : eBikeCategory::initial;
    Set(txtBestTimeValue, Number(links.PlayerBestTime(category), "F2") + "s");
    Set(txtTimeValue, RaceTime(finishTime));
  }

  // Every case.
  _totalscore = static_cast<float>(score.Total);
  _scoreCoins = coins.Total;
  // The larger of the two is taken so that a new best reads as the record whether or not the
  // stored high score has been raised yet.
  const float record = std::max(_totalscore, Configuration::Instance().Scores().getHighScore());
  Set(txtRecord, Whole(record));
  Set(InfoLabelDistance, Number((scores ? scores->Distance() : 0) / 1000.0, "n1") + " Km");
  Set(InfoLabelOppositeDistance, Number(scores ? scores->BadDirectionSeconds() : 0.0f, "n1") + " s");
  Set(InfoLabelHighSpeedTime, Number(scores ? scores->HighSpeedTime() : 0.0f, "n1") + "s");
  Set(InfoLabelOverTakes, Whole(scores ? scores->Overtakes() : 0));
  Set(InfoLabelWeather, GetWeatherString());
  Set(MoneyLabelDistance, Whole(coins.Distance));
  Set(MoneyLabelOppositeDistance, Whole(coins.BadDirectionSeconds));
  Set(MoneyLabelHighSpeedTime, Whole(coins.HighSpeedSeconds));
  Set(MoneyLabelOverTakes, Whole(coins.Overtakes));
  Set(MoneyLabelWeather, Whole(coins.Weather));
  // Floored before formatting so that a fraction never rounds the score up: 1999.7 reads as 1999.
  Set(LabelScore, Whole(std::floor(_totalscore)));
  Set(LabelMoney, Whole(_scoreCoins));
}

std::string UiGameOver_Content::GetWeatherString() const {
  // _game is empty until SetTexts has run, hence the fallback for an earlier call.
  Game* game = _game.get() ? _game.get() : Game::Instance();
  const bool night = game && game->NightMode();
  const std::string day = LanguageSettings::GetString(night ? "txtNight" : "txtDay");
  std::string weather;
  WeatherController* controller = WeatherController::Instance();
  // No controller counts as cleared weather; a value without a case leaves the weather word empty.
  switch (controller ? controller->GetWeather() : eWeather::cleared) {
    case eWeather::cleared: weather = LanguageSettings::GetString("txtCleared"); break;
    case eWeather::storm: weather = LanguageSettings::GetString("txtStormy"); break;
    case eWeather::fog: weather = LanguageSettings::GetString("txtCloudy"); break;
    case eWeather::snow: weather = LanguageSettings::GetString("txtSnowy"); break;
    default: break;
  }
  if (LanguageSettings::currenLanguage() == SystemLanguage::English) return weather + " " + day;
  return day + " " + weather;
}

void UiGameOver_Content::ShowMultiplicadorCoins() {
  SetTexts();
  const bool owned = MultiplierOwned();
  Show(_imgMultiplicadorCoins, owned);
  if (!owned) return;
  ScoresManager* scores = ScoresManager::Instance();
  StartCoroutine(iShowDoubleReward(scores ? scores->MultiplicadorCoinsIAP() : 2.0f));
}

void UiGameOver_Content::ShowDoubleReward(float multiplier) { StartCoroutine(iShowDoubleReward(multiplier)); }

// Adds floor((multiplier - 1) x coins) to the label. With 150 coins and a multiplier of 2 that is
// 150, so the label runs from 150 to 300; with 1.5 it adds 75 and ends at 225.
Routine UiGameOver_Content::iShowDoubleReward(float multiplier) {
  SetTexts();
  co_await WaitForSeconds(0.5f);
  Animator* animator = _animator.get();
  if (animator) {
    animator->setEnabled(true);
    animator->Play(kCoinsAnimation);
  }
  const float add = std::floor((multiplier - 1.0f) * static_cast<float>(_scoreCoins));
  float shown = 0.0f;
  float elapsed = 0.0f;
  constexpr float kCountSeconds = 2.0f;
  while (true) {
    elapsed += Time::deltaTime();
    const float t = std::min(elapsed / kCountSeconds, 1.0f);
    // Each frame closes the share t of the gap that is left, not of the whole, so the count runs
    // ahead of an even pace and slows near the end. At t = 1 the gap closes fully.
    shown = shown + (add - shown) * t;
    Set(LabelMoney, Whole(std::floor(shown + static_cast<float>(_scoreCoins))));
    // Leaving after the label is written makes the final amount the last one shown.
    if (t >= 1.0f) break;
    co_await NextFrame();
  }
  // Raised only after the loop, because the label is computed from the old amount on every frame.
  _scoreCoins += static_cast<int>(add);
  if (animator) animator->setEnabled(false);
}
