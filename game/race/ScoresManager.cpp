/*
 * Counts ride events as they arrive as game messages and rebuilds a score and a matching coin
 * breakdown from those counters on each Update. Start subscribes the handlers and runs Init, which
 * reads the tunable figures, clears the counters and fixes what a win or the weather is worth; the
 * initIngame message runs Init again. CalcScores keeps no running total, so repeating it with the
 * same inputs gives the same result. Coins are a percentage of the score parts, and rewards set in
 * coins are first divided by that percentage to appear as score.
 */
#include "game/race/ScoresManager.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "game/ads/QzoWrapper.h"
#include "game/ads/RemotePropertyKeys.h"
#include "game/core/Common.h"
#include "game/core/Configuration.h"
#include "game/core/GameMessenger.h"
#include "game/core/Main.h"
#include "game/core/PrefabsList.h"
#include "game/race/Game.h"
#include "game/race/RaceTrace.h"
#include "game/race/StoryMode.h"
#include "game/riding/CarController.h"
#include "game/store/MyStore.h"
#include "game/store/ProductIAP.h"
#include "game/race/GhostBikeManager.h"

using namespace engine;

namespace {

using Keys = RemotePropertyKeys;

// Score parts are int32; sums and products go through 64 bits and are held
// at the int32 range, so no figure can wrap into a negative one.
std::int32_t ClampToInt32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// Clamps once, after the last part, so the order of the parts does not matter: 2,000,000,000 twice
// gives 2,147,483,647.
std::int32_t Sum(std::initializer_list<std::int32_t> parts) {
  std::int64_t total = 0;
  for (std::int32_t part : parts) total += part;
  return ClampToInt32(total);
}

// Exact up to 16,777,216; a larger integer may be rounded to a nearby float.
float Floatf(std::int32_t value) { return static_cast<float>(value); }

// Fraction of the ridden score added for the weather: a storm on 1000 points adds 300. A value
// outside the list adds nothing.
float WeatherFactor(eWeather weather) {
  switch (weather) {
    case eWeather::cleared: return 0.0f;
    case eWeather::storm: return 0.3f;
    case eWeather::fog: return 0.1f;
    case eWeather::snow: return 0.1f;
  }
  return 0.0f;
}

// Added to the weather factor, not multiplied with it, so a storm at night gives 0.3 + 0.2 = 0.5.
constexpr float kNightBonus = 0.2f;

// Share of the win score a quick match against several opponents pays by
// the player's place.
float PlaceFactor(int place) {
  // With a win score of 1000 the first three places get 1250, 1000 and 750. Any other number, 0
  // included, pays nothing.
  switch (place) {
    case 1: return 1.25f;
    case 2: return 1.0f;
    case 3: return 0.75f;
    default: return 0.0f;
  }
}

// Win reward factors by opponent category (rows) and own category
// (columns); rows initial and bronze scale "coins_win_bronze", silver
// "coins_win_silver", gold "coins_win_gold".
constexpr std::array<std::array<float, 4>, 4> kWinRewardFactors = {{
    {0.5f, 0.5f, 0.375f, 0.25f},
    {1.0f, 1.0f, 0.75f, 0.5f},
    {1.5f, 1.5f, 1.0f, 0.75f},
    {2.0f, 2.0f, 1.5f, 1.0f},
}};

// Guards kWinRewardFactors, where both categories are cast straight to array indices.
bool InCategoryRange(eBikeCategory category) {
  const int c = static_cast<int>(category);
  return c >= 0 && c <= static_cast<int>(eBikeCategory::gold);
}

// The category of the configured bike's template; initial without one.
eBikeCategory OwnBikeCategory() {
  PrefabsList* prefabs = PrefabsList::Instance();
  GameObject* bike = prefabs ? prefabs->getBike(Configuration::Instance().Bike().GetBike()) : nullptr;
  CarController* controller = bike ? bike->GetComponent<CarController>() : nullptr;
  // The initial and bronze columns of the reward table are equal, so a bike that cannot be found
  // earns the same as a bronze one.
  return controller ? controller->BikeCategory() : eBikeCategory::initial;
}

// Init asks this to decide whether a RaceFBChallenge race has a win reward. Without a Main or a
// ghost manager the answer is false.
bool PlayingReceivedChallenge() {
  Main* root = Main::Instance();
  ::GhostBikeManager* ghosts = root ? root->GhostBikeManager() : nullptr;
  return ghosts && ghosts->PlayChallenge();
}

// Nine significant digits: enough to tell every single-precision value apart.
std::string Precise(float value) {
  std::array<char, 32> text{};
  // to_chars writes no terminating zero, so the string is built from the returned end pointer.
  auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::general, 9);
  return error == std::errc() ? std::string(text.data(), end) : std::string("nan");
}

std::string Parts(const ScoresManager::sScore& s) {
  return "distance=" + std::to_string(s.Distance) + " overtakes=" + std::to_string(s.Overtakes) +
         " highspeed=" + std::to_string(s.HighSpeedSeconds) + " baddirection=" + std::to_string(s.BadDirectionSeconds) +
         " checkpoints=" + std::to_string(s.Checkpoints) + " winrace=" + std::to_string(s.WinRace) +
         " weather=" + std::to_string(s.Weather) + " story=" + std::to_string(s.StoryLevelReward) +
         " total=" + std::to_string(s.Total);
}

}  // namespace

// Share of the score paid out as coins, 50 percent giving 0.5. The game mode is looked up on each
// call, while the percentages date from the last Init. There is no upper limit, so more than 100
// percent gives a share above 1.
float ScoresManager::CoeficienteScoreCoins() const {
  int percent = 0;
  switch (Configuration::Instance().GameMode().GetGameMode().Game) {
    case eGameMode::Race: percent = _PorcentajeScoreCoinsRace; break;
    case eGameMode::TwoWay: percent = _PorcentajeScoreCoinsTwoWay; break;
    case eGameMode::OneWay: percent = _PorcentajeScoreCoinsOneWay; break;
  }
  return Floatf(std::max(percent, 0)) * 0.01f;
}

// The share in a form that can be divided by: a share of 0 is replaced by the default percentage,
// as a division by it would give infinity. A 150-coin reward at 50 percent becomes 300 points, and
// CalcScores turns those back into 150 coins.
float ScoresManager::DividingShare() const {
  const float share = CoeficienteScoreCoins();
  return share > 0.0f ? share : Floatf(kDefaultCoinPercent) * 0.01f;
}

// Win reward in coins, not score. The opponent's category picks both the configured amount and the
// table row; the player's own category picks the column. The range check has to come before the
// lookup.
float ScoresManager::getWinRaceReward(eBikeCategory own, eBikeCategory opponent) const {
  if (!InCategoryRange(own) || !InCategoryRange(opponent)) return 0.0f;
  int coins = 0;
  switch (opponent) {
    case eBikeCategory::initial:
    case eBikeCategory::bronze: coins = ReadNonNegative(Keys::kCoinsWinBronze, _baseScoreWinBronze); break;
    case eBikeCategory::silver: coins = ReadNonNegative(Keys::kCoinsWinSilver, _baseScoreWinSilver); break;
    case eBikeCategory::gold: coins = ReadNonNegative(Keys::kCoinsWinGold, _baseScoreWinGold); break;
  }
  // A gold bike beating a silver opponent takes factor 0.75, so a silver amount of 200 pays 150.
  return kWinRewardFactors[static_cast<size_t>(opponent)][static_cast<size_t>(own)] * Floatf(coins);
}

// A missing store or product counts as not bought. CalcScores does not apply this factor, so the
// amounts in Coins() are without it.
float ScoresManager::MultiplicadorCoinsIAP() const {
  MyStore* store = MyStore::Instance();
  ProductIAP* product = store ? store->FindProduct(eStoreId::MultiplicadorCoins) : nullptr;
  return product && product->IsBought() ? 2.0f : 1.0f;
}

// Uses the amount read by the last Init: 1000 gives 2000 with the product bought, 1000 without.
int ScoresManager::GetFacebookLoginReward() const {
  return Mathf::FloorToInt(MultiplicadorCoinsIAP() * Floatf(_loginFBRewardCoins));
}

// A negative value becomes 0, not the fallback, and is logged. This keeps a bad setting from
// turning a reward into a deduction.
int ScoresManager::ReadNonNegative(const char* property, int fallback) const {
  const int value = QzoWrapper::Instance().GetIntProperty(property, fallback);
  if (value >= 0) return value;
  Debug::LogWarning(std::string("ScoresManager: ") + property + " is " + std::to_string(value) + ", read as 0");
  return 0;
}

// Listen stays out of Init because Init runs again on initIngame and would add every handler a
// second time.
void ScoresManager::Start() {
  Listen();
  Init();
}

// Score() and Coins() therefore show the state of the last Update; an event that arrives later
// appears in them after the next one.
void ScoresManager::Update() { CalcScores(); }

// The handlers capture a bare this, so the subscriptions must not outlive the object.
void ScoresManager::OnDestroy() { _listeners.Clear(); }

// Handlers only change counters and flags; turning them into points is left to CalcScores.
void ScoresManager::Listen() {
  using T = GameMessageType;
  _listeners.Add(GameMessenger::AddListener(T::initIngame, [this] { Init(); }));
  // The flag is tested when the metres arrive. In races where Init leaves it off, the counter
  // stays 0 and so does the distance score.
  _listeners.Add(GameMessenger::AddListener(T::distancemts, [this](int metres) {
    if (_computeDistanceAndWeather) _distanceMts += metres;
  }));
  // Ride events below the speed thresholds are dropped, not kept for later.
  _listeners.Add(GameMessenger::AddListener(T::overtake, [this](int n) {
    // Strictly above the threshold: an overtake at exactly that speed does not count.
    if (ReadPlayerRace().kph > Common::Score_OvertakeMinVel) _overtakes += n;
  }));
  _listeners.Add(GameMessenger::AddListener(T::highspeedseconds, [this](int seconds) {
    if (ReadPlayerRace().kph <= Common::Score_HighSpeedMinVel) return;
    _highSpeedSeconds += Floatf(seconds);
    if (_highSpeedSeconds >= _lastHighSpeedTime) _lastHighSpeedTime = _highSpeedSeconds;
  }));
  _listeners.Add(GameMessenger::AddListener(T::checkpoint, [this] { ++_checkpoints; }));
  // Shares the high-speed threshold, so seconds in the wrong direction at or below that speed earn
  // nothing.
  _listeners.Add(GameMessenger::AddListener(T::baddirectionseconds, [this](int seconds) {
    if (ReadPlayerRace().kph > Common::Score_HighSpeedMinVel) _badDirectionSeconds += Floatf(seconds);
  }));
  // A flag, not a count: repeated messages do not pay the win twice. It holds until the next Init.
  _listeners.Add(GameMessenger::AddListener(T::winrace, [this] { _winRace = true; }));
  _listeners.Add(GameMessenger::AddListener(T::finishStoryLevel, [this] { _storyLevelFinished = true; }));
}

// Takes a fresh snapshot on each call. Without a Game the default values are returned; without a
// player bike only the speed keeps its default.
ScoresManager::PlayerRace ScoresManager::ReadPlayerRace() const {
  PlayerRace race;
  const Game* game = Game::Instance();
  if (!game) return race;
  if (const CarController* bike = game->getPlayerBikeController()) race.kph = bike->Speedometer().KPH;
  race.ended = game->getGameState() == eGameState::end;
  race.finishTime = game->getFinishRaceTime();
  race.position = game->GetPlayerPosition();
  return race;
}

// Prepares one run. The percentages are read first because DividingShare needs them further down
// when the win reward is converted to score.
void ScoresManager::Init() {
  // Each field is its own fallback, so the value held so far is what gets passed on as the
  // default.
  _PorcentajeScoreCoinsOneWay = ReadNonNegative(Keys::kPercentScoreCoinsOneWay, _PorcentajeScoreCoinsOneWay);
  _PorcentajeScoreCoinsTwoWay = ReadNonNegative(Keys::kPercentScoreCoinsTwoWay, _PorcentajeScoreCoinsTwoWay);
  _PorcentajeScoreCoinsRace = ReadNonNegative(Keys::kPercentScoreCoinsRace, _PorcentajeScoreCoinsRace);

  Configuration& config = Configuration::Instance();
  GameModeConfiguration& modes = config.GameMode();
  _quickmatch_opponents = modes.GetQuickmatchOpponentNumber();

  _storyLevelFinished = false;
  _winRace = false;
  _lastHighSpeedTime = 0.0f;
  _winRaceScore = 0;
  _highSpeedSeconds = 0.0f;
  _checkpoints = 0;
  _distanceMts = 0;
  _overtakes = 0;
  _badDirectionSeconds = 0.0f;

  _loginFBRewardCoins = ReadNonNegative(Keys::kRewardPercent, 1000);

  const SGameMode mode = modes.GetGameMode();
  _storyMode = mode.StoryMode;
  Main* root = Main::Instance();
  StoryMode* story = root ? root->StoryMode() : nullptr;
  // Copied at the start of the run. StoryMode lowers a level's reward once it is finished, and
  // this copy keeps the run that finishes it at the earlier amount.
  _storyLevelRewardCoins = story ? story->GetStoryLevel().Reward : 0;
  _winRaceBaseScore = 0.0f;
  _modoRace = mode.Game == eGameMode::Race;

  if (_modoRace && !_storyMode) {
    // Set only for races outside the story. CalcScores reads it under the same two conditions, so
    // a value left from an earlier run is not used.
    _raceMode = mode.Race;
    if (mode.Race == eRaceMode::Quickmatch ||
        (mode.Race == eRaceMode::RaceFBChallenge && PlayingReceivedChallenge())) {
      // When a received challenge is played, the lobby stores the
      // challenger's ghost category as the quick-match level.
      const eBikeCategory opponent = modes.GetQuickmatchLevel();
      _bikeCategory = opponent;
      // The win is paid as score, so that its coins come back to the reward.
      _winRaceBaseScore = getWinRaceReward(OwnBikeCategory(), opponent) / DividingShare();
    } else if (mode.Race == eRaceMode::RaceIA) {
      // These bases are score already and are not divided by the share: a base of 1000 at 50
      // percent pays 500 coins.
      switch (modes.getIALevel()) {
        case eIALevel::Easy: _winRaceBaseScore = Floatf(_baseScoreWinRaceBasic); break;
        case eIALevel::Normal: _winRaceBaseScore = Floatf(_baseScoreWinRaceMedium); break;
        case eIALevel::Hard: _winRaceBaseScore = Floatf(_baseScoreWinRaceHard); break;
        case eIALevel::Extreme: _winRaceBaseScore = Floatf(_baseScoreWinRaceExtreme); break;
      }
    }
  }

  // True for endless runs and RaceIA races; quick matches and challenges earn neither distance nor
  // weather score.
  _computeDistanceAndWeather = !_modoRace || mode.Race == eRaceMode::RaceIA;
  // When this is skipped the previous multiplier stays in the field. CalcScores tests the flag
  // before using it, but TraceScores prints it regardless.
  if (_computeDistanceAndWeather) {
    // The race slots, which the set-up fills for the endless runs and the
    // training races; the story slots in a story level.
    WeatherConfiguration& weather = config.Weather();
    const bool random = weather.GetWeatherRandomMode();
    const bool night = weather.getNightMode(_storyMode, true, random);
    _weatherBonusMultiplier =
        (night ? kNightBonus : 0.0f) + WeatherFactor(weather.getWeather(_storyMode, true, random));
  }
}

// Builds both breakdowns in local copies and stores each when complete. The order matters: weather
// is taken from the ridden parts, checkpoints from the total including weather, and coins from the
// finished score parts.
void ScoresManager::CalcScores() {
  sScore score;
  score.Distance = Mathf::FloorToInt(Floatf(_distanceMts) * Floatf(_baseScoreDistance));
  score.Overtakes = ClampToInt32(static_cast<std::int64_t>(_overtakes) * _baseScoreOverTake);
  score.HighSpeedSeconds = Mathf::FloorToInt(_highSpeedSeconds * Floatf(_baseScoreHighSpeedTime));
  score.BadDirectionSeconds = Mathf::FloorToInt(_badDirectionSeconds * Floatf(_baseScorBadDirectionTime));
  if (_storyLevelFinished && _storyMode)
    score.StoryLevelReward = Mathf::FloorToInt(Floatf(_storyLevelRewardCoins) / DividingShare());

  // Decided once so that score and coins agree on whether weather applies. A clear day has
  // multiplier 0 and skips both steps.
  const bool weatherCounts = _computeDistanceAndWeather && _weatherBonusMultiplier > 0.0f;
  if (weatherCounts) {
    // Only the four ridden parts earn the weather bonus; a story reward is not raised by it.
    const std::int32_t ridden = Sum({score.Distance, score.Overtakes, score.HighSpeedSeconds, score.BadDirectionSeconds});
    score.Weather = Mathf::FloorToInt(_weatherBonusMultiplier * Floatf(ridden));
  }
  score.Total = Sum({score.Distance, score.Overtakes, score.HighSpeedSeconds, score.BadDirectionSeconds, score.Weather,
                     score.StoryLevelReward});

  // Story levels get no checkpoint or win part; their reward is already in the total.
  if (!_storyMode) {
    if (!_modoRace) {
      // Each checkpoint of an endless run adds a share of the run's score.
      _checkpointsScoreMultiplier = _baseScoreMultiplierCheckpoint * Floatf(_checkpoints);
      // Linear in the checkpoints, not compounded: a base multiplier of 0.25 and 2 checkpoints
      // give 0.5, so a total of 1000 gains 500.
      score.Checkpoints = Mathf::FloorToInt(_checkpointsScoreMultiplier * Floatf(score.Total));
      score.Total = Sum({score.Total, score.Checkpoints});
    } else {
      const PlayerRace race = _raceMode == eRaceMode::Quickmatch && _quickmatch_opponents > 1 ? ReadPlayerRace()
                                                                                               : PlayerRace{};
      // Needs a finish time as well as the end state. Once this branch is taken the win flag is
      // ignored, so fourth place pays 0 even with the flag set.
      if (race.ended && race.finishTime > 0.0f) {
        // Against several opponents the place pays, won or not.
        score.WinRace = Mathf::FloorToInt(PlaceFactor(race.position) * _winRaceBaseScore);
        score.Total = Sum({score.Total, score.WinRace});
      } else if (_winRace) {
        score.WinRace = Mathf::FloorToInt(_winRaceBaseScore);
        score.Total = Sum({score.Total, score.WinRace});
      }
    }
  }
  _score = score;

  const float share = CoeficienteScoreCoins();
  // Each part is rounded down by itself, so the coin total can be a little below the share of the
  // total score: two parts of 15 at 0.5 give 7 + 7 = 14, not 15.
  auto coinsOf = [share](std::int32_t part) { return Mathf::FloorToInt(share * Floatf(part)); };
  sScore coins;
  coins.Distance = coinsOf(score.Distance);
  coins.Overtakes = coinsOf(score.Overtakes);
  coins.HighSpeedSeconds = coinsOf(score.HighSpeedSeconds);
  coins.BadDirectionSeconds = coinsOf(score.BadDirectionSeconds);
  coins.Checkpoints = coinsOf(score.Checkpoints);
  coins.WinRace = coinsOf(score.WinRace);
  // The level's reward is in coins already, whatever the share.
  if (_storyLevelFinished) coins.StoryLevelReward = _storyLevelRewardCoins;
  if (weatherCounts) {
    // Unlike the score side, the base here also includes the checkpoint and win coins.
    const std::int32_t earned = Sum({coins.Distance, coins.Overtakes, coins.HighSpeedSeconds, coins.BadDirectionSeconds,
                                     coins.Checkpoints, coins.WinRace});
    coins.Weather = Mathf::FloorToInt(_weatherBonusMultiplier * Floatf(earned));
  }
  coins.Total = Sum({coins.Distance, coins.Overtakes, coins.HighSpeedSeconds, coins.BadDirectionSeconds,
                     coins.Checkpoints, coins.WinRace, coins.Weather, coins.StoryLevelReward});
  _coins = coins;
}

// Leaves before any text is built when tracing is off. Counters and share are read now, while the
// two breakdowns are those of the last CalcScores.
void ScoresManager::TraceScores() const {
  if (!RaceTrace::Enabled()) return;
  RaceTrace::Write("score counters distance=" + std::to_string(_distanceMts) +
                   " overtakes=" + std::to_string(_overtakes) + " highspeed=" + Precise(_highSpeedSeconds) +
                   " baddirection=" + Precise(_badDirectionSeconds) + " checkpoints=" + std::to_string(_checkpoints) +
                   " win=" + (_winRace ? "1" : "0") + " storyfinished=" + (_storyLevelFinished ? "1" : "0") +
                   " weatherbonus=" + Precise(_weatherBonusMultiplier) + " share=" + Precise(CoeficienteScoreCoins()) +
                   " checkpointfactor=" + Precise(_checkpointsScoreMultiplier));
  RaceTrace::Write("score parts " + Parts(_score));
  RaceTrace::Write("coins parts " + Parts(_coins));
}
