#pragma once
// One panel of the game-over screen (single player, against one opponent,
// against three): the headline, the rows of the score and coin breakdown,
// the record, and in races the best and current times. The screen
// activates one panel; the panel writes its texts when first enabled.
//
// The coin count-up is display only: the coins are paid by the race
// controller or by the screen's video and multiplier offers.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace engine {
class Animator;
}
class Game;
class StringLanguageSettings;

class UiGameOver_Content : public engine::MonoBehaviour {
 public:
  static constexpr const char* kCoinsAnimation = "ui_game_over_reeward_coins";

  // ---- authored ----
  engine::Ref<engine::GameObject> _imgMultiplicadorCoins;  // the multiplier badge
  engine::Ref<engine::GameObject> _distanceObject;
  engine::Ref<engine::GameObject> _bestTimeObject;
  engine::Ref<engine::GameObject> _oppositeDistanceObject;  // wrong way
  engine::Ref<engine::GameObject> _timeObject;
  engine::Ref<engine::GameObject> _weatherObject;
  engine::Ref<engine::GameObject> _winRaceObject;
  engine::Ref<engine::Text> LabelMoney;
  engine::Ref<engine::Text> LabelScore;
  engine::Ref<StringLanguageSettings> LabelGameOver;   // the headline
  engine::Ref<StringLanguageSettings> LabelCheckPoint; // caption of the mode row
  engine::Ref<engine::Text> InfoLabelDistance;
  engine::Ref<engine::Text> InfoLabelHighSpeedTime;
  engine::Ref<engine::Text> InfoLabelOverTakes;
  engine::Ref<engine::Text> InfoLabelOppositeDistance;
  engine::Ref<engine::Text> InfoLabelCheckpoints;
  engine::Ref<engine::Text> InfoLabelWeather;
  engine::Ref<engine::Text> MoneyLabelDistance;
  engine::Ref<engine::Text> MoneyLabelHighSpeedTime;
  engine::Ref<engine::Text> MoneyLabelOverTakes;
  engine::Ref<engine::Text> MoneyLabelOppositeDistance;
  engine::Ref<engine::Text> MoneyLabelCheckpoints;
  engine::Ref<engine::Text> MoneyLabelWeather;
  engine::Ref<engine::Text> txtRecord;
  engine::Ref<engine::Text> txtBestTimeValue;
  engine::Ref<engine::Text> txtTimeValue;
  engine::Ref<engine::Animator> _animator;  // may be empty

  // The badge shows exactly when the coin multiplier is owned; then the
  // coins count up to the doubled payment.
  void ShowMultiplicadorCoins();
  // Counts the coins shown up to `multiplier` times their amount: 0.5 s,
  // then over 2 s.
  engine::Routine iShowDoubleReward(float multiplier);
  void ShowDoubleReward(float multiplier);
  // "Stormy Night" in English, "Noche Tormenta" style in the others.
  std::string GetWeatherString() const;

  // The coins the panel shows once its count-ups are over.
  int scoreCoins() const { return _scoreCoins; }

  void Start() override;

 private:
  void SetTexts();

  bool _textsSet = false;
  engine::Ref<Game> _game;
  float _totalscore = 0.0f;
  int _scoreCoins = 0;
  bool _sendChallenge = false;
  bool _playChallenge = false;
  int _playerPosition = 0;
};
