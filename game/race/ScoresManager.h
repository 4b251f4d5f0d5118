#pragma once
// Turns what happens in a race into a score and a coin amount, two
// breakdowns of the same shape. It counts this race's ride events (metres,
// overtakes, seconds at high speed and in the wrong direction, checkpoints,
// the race won, the story level finished) and recomputes both breakdowns
// every frame; the race controller pays the coin total at the end of the
// race. The menus ask it for the coins of a won race against an opponent of
// a given bike category, so it lives in the menu scene too.
//
// All figures are computed in single precision and floored part by part
// (0.02 x 5000 is exactly 100 in single precision, 99.99... in double).
// A race never takes coins away: negative remote figures read as 0, and a
// coin share of 0 or below pays no coins while the score parts that divide
// by the share use the built-in share.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Messenger.h"
#include "engine/core/Ref.h"
#include "game/core/CachedLookup.h"
#include "game/core/eBikeCategory.h"
#include "game/core/eRaceMode.h"

class ScoresManager : public engine::MonoBehaviour {
 public:
  struct sScore {
    std::int32_t Distance = 0;
    std::int32_t Overtakes = 0;
    std::int32_t HighSpeedSeconds = 0;
    std::int32_t BadDirectionSeconds = 0;
    std::int32_t Checkpoints = 0;
    std::int32_t WinRace = 0;
    std::int32_t Weather = 0;
    std::int32_t StoryLevelReward = 0;
    std::int32_t Total = 0;
  };

  // The coin percent every mode has when nothing else is set; its share
  // stands in for a share of 0 or below where the score divides by it.
  static constexpr int kDefaultCoinPercent = 2;

  static ScoresManager* Instance() { return FindCached<ScoresManager>(_instance); }

  // ---- authored ----
  std::int32_t _baseScoreOverTake = 100;        // per overtake
  std::int32_t _baseScoreHighSpeedTime = 100;   // per second above 120 km/h
  std::int32_t _baseScoreDistance = 1;          // per metre
  std::int32_t _baseScorBadDirectionTime = 100; // per second in the wrong direction
  float _baseScoreMultiplierCheckpoint = 0.1f;  // endless bonus factor per checkpoint
  std::int32_t _baseScoreWinRaceBasic = 1000;   // training win, Easy
  std::int32_t _baseScoreWinRaceMedium = 2000;  // Normal
  std::int32_t _baseScoreWinRaceHard = 5000;    // Hard
  std::int32_t _baseScoreWinRaceExtreme = 10000;
  std::int32_t _PorcentajeScoreCoinsRace = kDefaultCoinPercent;  // coin percent of the score per game mode
  std::int32_t _PorcentajeScoreCoinsOneWay = kDefaultCoinPercent;
  std::int32_t _PorcentajeScoreCoinsTwoWay = kDefaultCoinPercent;
  std::int32_t _baseScoreWinBronze = 800;  // defaults of "coins_win_bronze", "_silver", "_gold"
  std::int32_t _baseScoreWinSilver = 2000;
  std::int32_t _baseScoreWinGold = 4000;

  // ---- the race's figures ----
  sScore Score() const { return _score; }
  sScore Coins() const { return _coins; }
  int Overtakes() const { return _overtakes; }
  int Distance() const { return _distanceMts; }  // metres
  float HighSpeedTime() const { return _highSpeedSeconds; }
  float LastHighSpeedTime() const { return _lastHighSpeedTime; }
  float BadDirectionSeconds() const { return _badDirectionSeconds; }
  int Checkpoints() const { return _checkpoints; }
  float CheckpointsScoreMultiplier() const { return _checkpointsScoreMultiplier; }
  float BaseScoreMultiplierCheckpoint() const { return _baseScoreMultiplierCheckpoint; }
  int BaseScoreWinRaceBasic() const { return _baseScoreWinRaceBasic; }
  int BaseScoreWinRaceMedium() const { return _baseScoreWinRaceMedium; }
  int BaseScoreWinRaceHard() const { return _baseScoreWinRaceHard; }
  int BaseScoreWinRaceExtreme() const { return _baseScoreWinRaceExtreme; }

  // The coin share of the score for the configured game mode (percent x
  // 0.01); 0 for a mode outside the three.
  float CoeficienteScoreCoins() const;
  // Coins for winning against an opponent of `opponent` category on a bike
  // of `own` category, from the remote "coins_win_bronze/silver/gold" read
  // now; 0 when either category is outside 0..3.
  float getWinRaceReward(eBikeCategory own, eBikeCategory opponent) const;
  // 2 when the coin-multiplier product is owned, else 1.
  float MultiplicadorCoinsIAP() const;
  int GetFacebookLoginReward() const;

  // Prepares a race: remote figures, counters cleared, mode, win score and
  // weather bonus. Runs when first enabled and at every `initIngame`.
  void Init();
  // Recomputes both breakdowns from the counters.
  void CalcScores();
  // With the race trace on: the counters and both breakdowns, three lines
  // ("score counters ...", "score parts ...", "coins parts ..."). The race
  // command calls it when it prints its result line.
  void TraceScores() const;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 protected:
  // What the scores read of the running race; all zero outside a race.
  struct PlayerRace {
    float kph = 0.0f;         // the player's bike speed
    bool ended = false;       // the race controller is in state end
    float finishTime = 0.0f;  // the player's finish time; 0 when not finished
    int position = 0;         // the player's place; 0 without standings
  };
  virtual PlayerRace ReadPlayerRace() const;

  // This race's counters.
  std::int32_t _distanceMts = 0;
  std::int32_t _overtakes = 0;
  float _highSpeedSeconds = 0.0f;
  std::int32_t _checkpoints = 0;
  float _badDirectionSeconds = 0.0f;
  bool _winRace = false;
  bool _storyLevelFinished = false;

 private:
  static inline engine::Ref<engine::Component> _instance;

  // The share the score divides by: the mode's share, else the built-in one.
  float DividingShare() const;
  int ReadNonNegative(const char* property, int fallback) const;
  void Listen();

  bool _storyMode = false;
  bool _modoRace = false;
  bool _modoGhost = false;  // kept with the other mode flags; nothing reads it
  eBikeCategory _bikeCategory = eBikeCategory::initial;
  eRaceMode _raceMode = eRaceMode::RaceIA;
  float _lastHighSpeedTime = 0.0f;
  float _checkpointsScoreMultiplier = 0.0f;
  float _winRaceBaseScore = 0.0f;
  std::int32_t _winRaceScore = 0;  // cleared with the counters; nothing reads it
  float _weatherBonusMultiplier = 0.0f;
  std::int32_t _storyLevelRewardCoins = 0;
  sScore _score;
  sScore _coins;
  bool _computeDistanceAndWeather = true;
  std::int32_t _loginFBRewardCoins = 0;
  std::int32_t _quickmatch_opponents = 0;

  engine::Subscriptions _listeners;
};
