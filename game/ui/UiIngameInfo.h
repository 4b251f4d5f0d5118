#pragma once
// The race HUD's read-outs: speed, rev counter, nitro gauge, distance,
// clock, score and race position, with short notices for high speed,
// riding against the traffic, overtakes, checkpoints and drunk drivers, and
// one floating marker per ghost opponent. It only reads the race.
//
// A revive or the end of a pause opens the HUD anew, so every counter
// starts from zero; the first frame only finds the player's bike. The
// high-speed and wrong-way notices keep their authored visibility for the
// first 3 s of a new screen. Timers run on frame time, so they freeze with
// the pause's time scale.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messenger.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/format/NumberFormat.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class BikeIngameData;
class BikeNitro;
class CarController;
class EnemyInfo;
class Game;
class StringLanguageSettings;

class UiIngameInfo : public engine::MonoBehaviour {
 public:
  // Clock colours of the checkpoint modes.
  static const engine::Color kClockRed;
  static const engine::Color kClockYellow;
  static constexpr float kRevFill = 0.65f;    // rev arc fill at the configured maximum RPM
  static constexpr float kNitroFill = 0.75f;  // nitro gauge fill when full

  // ---- authored ----
  engine::Ref<engine::Text> _velocityText;
  engine::Ref<engine::Text> _distanceText;
  engine::Ref<engine::Text> _timerText;
  engine::Ref<engine::Text> _scoreText;
  engine::Ref<engine::Text> _overtakesCountText;
  engine::Ref<engine::Text> _positionCountText;
  engine::Ref<engine::Text> _playersNumberText;
  engine::Ref<engine::Text> _highSpeedTimeText;
  engine::Ref<engine::Text> _OppositeTimeText;
  engine::Ref<StringLanguageSettings> _checkpointText;
  engine::Ref<engine::GameObject> _highSpeedContainer;
  engine::Ref<engine::GameObject> _oppositeContainer;
  engine::Ref<engine::GameObject> _overtakesContainer;
  engine::Ref<engine::GameObject> _positionContainer;
  engine::Ref<engine::GameObject> _checkpointContainer;
  engine::Ref<engine::GameObject> _drunkDriverContainer;
  engine::Ref<engine::GameObject> _nitroRecargaObject;
  engine::Ref<engine::Image> _tacometro;
  engine::Ref<engine::Image> _nitroLevel;
  engine::Ref<EnemyInfo> _enemyInfo;  // template of a ghost opponent's marker

  // The clock's colour for `seconds` left in a checkpoint mode.
  static engine::Color ClockColor(float seconds);

  // Listener of the game event drunkdriverspawn.
  void OnDrunkDriverSpawn();

  bool IsRace() const { return _isRace; }

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ReadOuts(float dt);
  void Notices(float dt);
  // One timed notice (high speed, wrong way): shown for 3 s from each
  // change of its total.
  void TimedNotice(float total, float& shownTotal, float& timer, engine::GameObject* container, engine::Text* text,
                   float dt);
  engine::Routine iHideOvertakes();

  engine::Ref<Game> _game;
  engine::Ref<CarController> _bikeController;
  engine::Ref<BikeNitro> _BikeNitro;
  engine::Ref<BikeIngameData> _BikeIngameData;

  float _lastVelocity = 0.0f;
  float _lastFill = 0.0f;
  int _overtakes = 0;
  int _checkpoints = 0;
  float _highSpeedTime = 0.0f;
  float _oppositeTime = 0.0f;
  float timeToDeactiveHiSpeed = 3.0f;
  float timeToDeactiveOpposite = 3.0f;
  float timeToDeactiveCheckpoint = 2.0f;
  float timeToDeactiveDrunkDriver = 5.0f;
  bool deactivateDrunkNotice = false;
  bool _drunkDriverNotice = false;
  bool _isRace = false;
  engine::Culture _culture = engine::Culture::Invariant;  // how the player's language writes figures

  engine::RoutineHandle _hideOvertakes;
  engine::Subscription _drunkDriverListener;
};
