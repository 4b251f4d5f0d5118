#pragma once
// The race controller: one component of the race scene "SceneInGame" that
// runs a race from its set-up to the moment the player leaves it. It holds
// the chosen mode, the race state, the race clock, the night flag, the
// finish and win flags of the player and the first opponent, and the
// participants. Each frame it counts the clock (up in races, down in the
// endless checkpoint modes), decides win, loss, revive offer and end, and
// drives the countdown on unscaled time; each change of state switches the
// time scale, the race screens and the race sounds. It carries the end of a
// race too: the waits before the finish banner, the revive offer and the
// game-over screen, the payment of the race's coins (once), the restart in
// the same scene and the return to the menu.
//
// `Instance()` exists only while the race scene is loaded; race components
// and the end screens read it, other parts test it to know whether a race
// runs.
//
// The scene's spawners, checkpoint and standings are authored references;
// one left empty is found in the loaded scenes by type when the race is
// first enabled, so each part of the race scene can be added by its own
// scene step.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messenger.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/SGameMode.h"
#include "game/core/eBikeCategory.h"
#include "game/core/eIALevel.h"
#include "game/race/BikeRaceInfo.h"
#include "game/race/eGameState.h"

class BikeRaceInfoController;
class BikeSpawner;
class CameraController;
class CarController;
class Checkpoint;
class IACarSpawner;
class RoadSpawner;
struct StoryModeLevel;
class UiCountDown;

class Game : public engine::MonoBehaviour {
 public:
  // The race scene's controller, found on first use and cached; none
  // outside the race scene.
  static Game* Instance();

  // ---- authored ----
  float InitialTime = 0.0f;  // seconds: endless start clock and the time each checkpoint adds
  float _checkpointDistanceIncrementMultiplicator = 1.5f;
  int _checkpointIACarsIncrement = 2;
  engine::Ref<::Checkpoint> _checkpoint;
  float _countDownMaxTimer = 0.5f;  // seconds of one countdown step
  engine::Ref<BikeSpawner> _BikeSpawner;
  engine::Ref<IACarSpawner> _IACarSpawner;
  engine::Ref<RoadSpawner> _roadSpawner;
  int _CollisionMinVelocity = 80;  // km/h
  int _gameoverDelay = 2;          // seconds between the end of a race and the game-over screen

  static constexpr int _RaceDistance = 3000;       // metres of a race
  static constexpr int _CheckpointDistance = 500;  // metres to the first endless checkpoint

  // ---- read by other parts ----
  eGameState getGameState() const { return _gameState; }
  float Timer() const { return _timer; }
  bool NightMode() const { return _nightMode; }
  const SGameMode& GameModeConfig() const { return _GameModeConfig; }
  bool IngameActive() const { return _ingameActive; }
  bool getWinRace() const { return _winRace; }
  bool getFinishRace() const { return _finishRacePlayer; }
  float getFinishRaceTime() const { return _finishRacePlayerTime; }
  bool getGameFinished() const { return _gameFinished; }
  engine::GameObject* getPlayerBike() const { return _playerBike.get(); }
  CarController* getPlayerBikeController() const { return _playerBikeController.get(); }
  // The opponents of this race (computer bike or ghost bikes); empty
  // outside Race mode. Entries whose bike is gone read as none.
  const std::vector<engine::Ref<CarController>>& getOpponentBikeController() const {
    return _OpponentBikeControllers;
  }
  ::Checkpoint* Checkpoint() const { return _checkpoint.get(); }
  float CheckpointDistanceIncrementMultiplicator() const { return _checkpointDistanceIncrementMultiplicator; }
  int CheckpointIACarsIncrement() const { return _checkpointIACarsIncrement; }
  int CollisionMinVelocity() const { return _CollisionMinVelocity; }
  // The ride camera's mirror-camera object; none without a camera.
  engine::GameObject* MirrorCamera() const;
  // The live standings (the HUD reads the first, the results table the
  // second; both are the same list). Empty before the set-up.
  const std::vector<BikeRaceInfo>& GetBikeRaceInfo() const;
  const std::vector<BikeRaceInfo>& GetPositionsTable() const { return GetBikeRaceInfo(); }
  // The place of the player's row; 0 when there is none.
  int GetPlayerPosition() const;
  // The per-frame running rule, without its side effects.
  bool GetIngameActive() const;
  // The distance handed to the checkpoint at set-up (metres).
  int DistanciaCheckpoint() const { return _distanciaCheckpoint; }
  bool DemoRaceFinished() const { return _DemoRaceFinished; }
  bool Initialized() const { return initialized; }
  // The race's coins have been paid, and how many.
  bool Saved() const { return _saved; }
  int PaidCoins() const { return _paidCoins; }
  eIALevel IARaceLevel() const { return _IARaceLevel; }

  // ---- operations ----
  // The state machine: a change to the current state does nothing; else the
  // state's entry action and its time scale.
  void setGameState(eGameState state);
  // Listener of the game event `checkpoint`.
  void onCheckpoint();
  // The checkpoint found an opponent past the finish line (first call only).
  void onOpponentFinishRace();
  void setRevive();
  void backFromPause();
  void setSurrender();
  void goRestart(bool save);
  void goMainMenu(bool save);
  // Pays the race's coins (once) and marks a won story level.
  void SavePlayerGameInfo();
  // The coins paid for a race's coin total: floor(multiplier x total),
  // never below 0 nor beyond the int32 range.
  static int CoinsPaid(float multiplier, std::int32_t coinTotal);
  void FinishGame(bool save);
  // Starts the set-up routine again; nothing calls it.
  void Init();
  // The clock's start value for this mode (also after a revive).
  void setTimer();
  void setPlayerbike();
  void setCountDown();

  // Told each time a set-up is refused before anything was counted (a race
  // against recorded runs with none usable); the reason in plain words.
  static void SetRefusedSink(std::function<void(const std::string&)> sink);

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool pause) override;

 private:
  // Tests and benchmarks of race parts put a race in a given state with it.
  friend struct GameTestAccess;

  static engine::Ref<Game> _instance;

  engine::Routine iInit();
  engine::Routine iWaitRevive();
  engine::Routine iWaitEnd();
  void FindSceneParts();
  void UpdateCountDown();
  void UpdateRace();
  void UpdateCheckpointRun();
  void SetBikeFinish();
  float CheckpointPosition() const;
  // A race against recorded runs (quick match, played challenge, story race
  // level).
  bool RaceNeedsRecordedRuns() const;
  // Logs the reason, tells the refused sink and sends the player back to
  // the menu through an error popup.
  void Refuse(const std::string& reason);
  std::optional<StoryModeLevel> CurrentStoryLevel() const;
  void SendSetUpEvents();
  void SendDemoEvent();
  void SendFinishEvents();
  engine::AsyncOperationPtr SwapLightingScene();

  eIALevel _IARaceLevel = eIALevel::Easy;
  bool _nightMode = false;
  float _timer = 0.0f;
  int _distanciaCheckpoint = 0;
  engine::Ref<engine::GameObject> _playerBike;
  engine::Ref<CarController> _playerBikeController;
  std::vector<engine::Ref<CarController>> _OpponentBikeControllers;
  eGameState _gameState = eGameState::play;
  bool _gameFinished = false;
  bool _winRace = false;
  bool _finishRacePlayer = false;
  bool _finishRaceOpponent = false;
  float _finishRacePlayerTime = 0.0f;
  float _finishRaceTimeOpponent = 0.0f;
  engine::Vector3 _lastIngamePlayerPosition;
  bool _saved = false;
  bool _drunkDriverNotice = false;
  int _countDownCount = 0;
  float _countDownTime = 0.0f;
  engine::Ref<UiCountDown> _UiCountDown;
  engine::Ref<CameraController> _camera;
  engine::Ref<BikeRaceInfoController> _bikeRaceInfoController;
  bool _ingameActive = false;
  bool _DemoRaceFinished = false;
  bool _levelDieEventSended = false;
  SGameMode _GameModeConfig;
  bool initialized = false;

  int _paidCoins = 0;
  engine::Subscription _checkpointListener;
  engine::RoutineHandle _initRoutine;
  engine::RoutineHandle _waitRoutine;
};
