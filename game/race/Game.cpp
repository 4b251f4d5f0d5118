/*
 * Runs one race or checkpoint run from set-up to results. iInit chooses mode and weather, waits
 * for the scene, clears the previous run's flags and spawns the participants; Update then advances
 * the countdown or the clock and turns a finish, a crash or an empty clock into a new state.
 * setGameState gives each state its sound, screens, waiting routine and time scale, and the end
 * state leads on to coins, scores and the game-over screen. Restarts and revives reuse the same
 * object, so its flags, clock and references must be renewed before riding resumes.
 */
#include "game/race/Game.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/format/NumberFormat.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "game/core/CachedLookup.h"
#include "game/core/Configuration.h"
#include "game/core/GameMessenger.h"
#include "game/core/Main.h"
#include "game/core/SoundManager.h"
#include "game/race/BikeRaceInfoController.h"
#include "game/race/BikeSpawner.h"
#include "game/race/GhostBikeManager.h"
#include "game/race/RaceTrace.h"
#include "game/race/ScoresManager.h"
#include "game/race/StoryMode.h"
#include "game/riding/CameraController.h"
#include "game/riding/CarController.h"
#include "game/services/FirebaseManager.h"
#include "game/services/WyqAnalyticsController.h"
#include "game/store/MyStore.h"
#include "game/store/eCurrency.h"
#include "game/ui/GuiManager.h"
#include "game/ui/UIGenericPopUp.h"
#include "game/ui/UiCountDown.h"
#include "game/ui/UiFadeout.h"
#include "game/ui/localisation/LanguageSettings.h"
#include "game/world/Checkpoint.h"
#include "game/world/CurvyVariationOverTime.h"
#include "game/world/IACarSpawner.h"
#include "game/world/LightmapReferences.h"
#include "game/world/RoadSpawner.h"
#include "game/world/WeatherController.h"

using namespace engine;

namespace {

constexpr const char* kDaySceneName = "SceneInGameDay";
constexpr const char* kNightSceneName = "SceneInGameNight";

// What the ghost manager tells the set-up; all off without a manager.
struct GhostFlags {
  bool playChallenge = false;
  bool sendChallenge = false;
  bool saveGhostFile = false;
  bool recordGhostBike = false;
  bool playChallengeLocal = false;
};

// Null without Main as well as without a manager, so callers need one test for both.
GhostBikeManager* Ghosts() {
  Main* main = Main::Instance();
  return main ? main->GhostBikeManager() : nullptr;
}

// Reads the manager afresh on each call. iInit keeps its copy across its waits while setPlayerbike
// and RaceNeedsRecordedRuns take their own, so the manager's flags must not change until the
// set-up is done.
GhostFlags Flags() {
  GhostFlags flags;
  if (GhostBikeManager* ghosts = Ghosts()) {
    flags.playChallenge = ghosts->PlayChallenge();
    flags.sendChallenge = ghosts->SendChallenge();
    flags.saveGhostFile = ghosts->SaveGhostFile;
    flags.recordGhostBike = ghosts->RecordGhostBike();
    flags.playChallengeLocal = ghosts->PlayChallengeLocal();
  }
  return flags;
}

// The recorded runs this race is raced against: the received challenge's,
// the local challenge's one, or the menu's choice. Runs that cannot be
// played (fewer than two samples, or samples whose times do not rise) are
// left out.
std::vector<GhostBike> RaceGhosts(const SGameMode& mode, const GhostFlags& flags) {
  std::vector<GhostBike> list;
  GhostBikeManager* ghosts = Ghosts();
  // An empty list is no error by itself: training races and checkpoint runs get one too.
  // RaceNeedsRecordedRuns tells iInit whether a race can go on without runs.
  if (!ghosts || mode.Game != eGameMode::Race) return list;
  if (mode.Race == eRaceMode::RaceFBChallenge && flags.playChallenge) {
    if (std::optional<GhostBike> ghost = ghosts->GetGhostBikeWebService(false)) list.push_back(std::move(*ghost));
  } else if (mode.Race == eRaceMode::Quickmatch) {
    if (flags.playChallengeLocal) {
      if (ghosts->GetGhostBikeChallengeLocal()) list.push_back(*ghosts->GetGhostBikeChallengeLocal());
    } else {
      list = ghosts->GetGhostBikes();
    }
  }
  // Grid slots are dealt from the filtered list: if the first of three runs is dropped, the other
  // two start from slots 1 and 2. If nothing is left, iInit refuses the race.
  std::erase_if(list, [](const GhostBike& ghost) {
    if (ghost.IsPlayable()) return false;
    Debug::LogError("Game: the recorded run of " + ghost.PlayerName() + " is left out: it needs two samples or more "
                    "at rising times");
    return true;
  });
  return list;
}

std::function<void(const std::string&)>& RefusedSink() {
  // A function-local static is built on first use, so a sink can be installed by other start-up
  // code whatever the initialisation order.
  static std::function<void(const std::string&)> sink;
  return sink;
}

GuiManager* Gui() { return GuiManager::Instance(); }

SoundManager* Sound() { return SoundManager::Instance(); }

std::string ModeName(const SGameMode& mode) { return std::string(ToString(mode.Game)); }

std::string Decimal(float value) { return FormatGeneral7(value); }

void LevelStart(const std::string& mode) {
  if (WyqAnalyticsController* analytics = WyqAnalyticsController::Instance()) analytics->LevelStart(mode);
}
void LevelComplete(const std::string& label) {
  if (WyqAnalyticsController* analytics = WyqAnalyticsController::Instance()) analytics->LevelComplete(label);
}
void LevelDie(const std::string& mode) {
  if (WyqAnalyticsController* analytics = WyqAnalyticsController::Instance()) analytics->LevelDie(mode);
}
FirebaseAnalyticsManager* Backend() { return FirebaseManager::AnalyticsOrNull(); }

}  // namespace

Ref<Game> Game::_instance;

Game* Game::Instance() { return FindCached<Game>(_instance); }

// An empty function removes the sink, as Refuse tests it before calling.
void Game::SetRefusedSink(std::function<void(const std::string&)> sink) { RefusedSink() = std::move(sink); }

// ---- getters ------------------------------------------------------------------------

GameObject* Game::MirrorCamera() const {
  CameraController* camera = _camera.get();
  return camera ? camera->MirrorCamera() : nullptr;
}

const std::vector<BikeRaceInfo>& Game::GetBikeRaceInfo() const {
  // The method returns a reference, so the empty answer needs a vector that outlives the call.
  static const std::vector<BikeRaceInfo> none;
  BikeRaceInfoController* standings = _bikeRaceInfoController.get();
  return standings ? standings->GetBikeRaceInfo() : none;
}

// Answers 0 when no row is marked as the player's, for instance without standings.
int Game::GetPlayerPosition() const {
  for (const BikeRaceInfo& row : GetBikeRaceInfo())
    if (row.IsPlayer) return row.Position;
  return 0;
}

// Works out from the present state what Update stores in _ingameActive once a frame, so it is
// right even just after a state change. A paused quick match outside story mode answers true, a
// paused story race false.
bool Game::GetIngameActive() const {
  if (_gameState == eGameState::countdown) return false;
  if (_GameModeConfig.StoryMode) return _gameState != eGameState::pause;
  return _gameState != eGameState::pause ||
         (_GameModeConfig.Game == eGameMode::Race && _GameModeConfig.Race != eRaceMode::RaceIA);
}

// ---- state machine ------------------------------------------------------------------

void Game::setGameState(eGameState state) {
  // Entering the present state again does nothing. UpdateRace relies on this: it may ask for the
  // end on many frames, yet endIngame is broadcast and the wait started just once.
  if (state == _gameState) return;
  // The field changes before the effects below, so code they call, such as a listener asking
  // GetIngameActive, already sees the new state.
  _gameState = state;
  if (RaceTrace::Enabled())
    RaceTrace::Write("state " + std::string(ToString(state)) + " t=" + RaceTrace::Number(_timer));

  switch (state) {
    case eGameState::play:
      if (SoundManager* sound = Sound()) sound->playAllSound();
      break;
    case eGameState::end:
      GameMessenger::Broadcast(GameMessageType::endIngame);
      // The end wait and the revive wait share one handle. Entering either state cancels the
      // other's wait, so a pending revive offer cannot open once the run has ended.
      StopCoroutine(_waitRoutine);
      _waitRoutine = StartCoroutine(iWaitEnd());
      break;
    case eGameState::pause:
      if (GuiManager* gui = Gui()) gui->ChangeGui("UiGameOptions");
      if (SoundManager* sound = Sound()) sound->stopAllSound();
      break;
    case eGameState::countdown:
      if (SoundManager* sound = Sound()) sound->playAllSound();
      if (GuiManager* gui = Gui()) gui->AddGui("UiCountDown");
      break;
    case eGameState::showrevive:
      StopCoroutine(_waitRoutine);
      _waitRoutine = StartCoroutine(iWaitRevive());
      break;
  }

  bool active = false;
  if (state == eGameState::countdown) {
    active = false;
  } else if (_GameModeConfig.StoryMode) {
    // Story mode is tested first, so a story race stands still in the pause even if its Race value
    // is Quickmatch.
    active = state != eGameState::pause;
  } else {
    // Quick matches and challenges keep the world running behind the pause.
    active = state != eGameState::pause ||
             (_GameModeConfig.Game == eGameMode::Race &&
              (_GameModeConfig.Race == eRaceMode::Quickmatch || _GameModeConfig.Race == eRaceMode::RaceFBChallenge));
  }
  if (GuiManager* gui = Gui()) {
    gui->SetTimeScale(active);
  } else {
    // A tiny scale instead of zero keeps scaled frame times above zero: a 16 ms frame counts as
    // 0.00016 ms.
    Time::setTimeScale(active ? 1.0f : 0.00001f);
  }
}

// ---- each frame ---------------------------------------------------------------------

void Game::Update() {
  // Set at the end of the first set-up; until then neither clock nor countdown moves, as the
  // participants may not exist yet.
  if (!initialized) return;
  if (_gameState == eGameState::countdown) {
    _ingameActive = false;
    if (SoundManager* sound = Sound()) sound->stopAllSound();
    UpdateCountDown();
    return;
  }
  if (_GameModeConfig.StoryMode) {
    _ingameActive = _gameState != eGameState::pause;
    if (!_ingameActive) return;
  } else if (_gameState != eGameState::pause ||
             (_GameModeConfig.Game == eGameMode::Race && _GameModeConfig.Race != eRaceMode::RaceIA)) {
    _ingameActive = true;
  } else {
    _ingameActive = false;
    return;
  }
  // Both branches use _timer, but in opposite directions: a race counts up from zero, the other
  // modes count down to zero.
  if (_GameModeConfig.Game == eGameMode::Race) {
    UpdateRace();
  } else {
    UpdateCheckpointRun();
  }
}

void Game::UpdateRace() {
  _timer += Time::deltaTime();
  const std::string mode = ModeName(_GameModeConfig);
  // _winRace keeps a win from being declared twice. A lost race passes here again on later frames,
  // where _levelDieEventSended and the state test in setGameState stop a repeat.
  if (_finishRacePlayer && !_winRace) {
    // An equal time is a loss.
    const bool won = !_finishRaceOpponent || _finishRacePlayerTime < _finishRaceTimeOpponent;
    if (won) {
      GameMessenger::Broadcast(GameMessageType::winrace);
      if (_nightMode) GameMessenger::Broadcast(GameMessageType::winnightrace);
      _winRace = true;
      if (_GameModeConfig.StoryMode) GameMessenger::Broadcast(GameMessageType::finishStoryLevel);
      // The flag covers both outcomes, not just the loss: whichever of win, loss or crash comes
      // first is reported, and a crash after the line adds no second event.
      if (!_levelDieEventSended) {
        _levelDieEventSended = true;
        LevelComplete(mode);
      }
    } else if (!_levelDieEventSended) {
      _levelDieEventSended = true;
      LevelDie(mode);
    }
    setGameState(eGameState::end);
  }
  CarController* bike = _playerBikeController.get();
  if (bike && bike->Collided()) {
    if (!_levelDieEventSended) {
      _levelDieEventSended = true;
      LevelDie(mode);
    }
    // Race mode never offers a revive.
    setGameState(eGameState::end);
    bike->setFinish(true);
  }
}

void Game::UpdateCheckpointRun() {
  // The clamp makes the test for exactly zero below dependable: with 0.01 s left, a frame of 0.016
  // s gives 0, not -0.006.
  _timer = std::max(_timer - Time::deltaTime(), 0.0f);
  CarController* bike = _playerBikeController.get();
  const bool collided = bike && bike->Collided();
  if (!collided && _timer != 0.0f && !_finishRacePlayer) return;
  // iInit and setRevive clear the flag for the next life. Until then an empty clock stays at zero
  // and leads back here on each frame.
  if (_gameFinished) return;  // each life ends once
  _gameFinished = true;
  // Reaching the line, or any ending of the first race, goes straight to the end. The revive is
  // offered just for a crash or an empty clock after that first race.
  if (_finishRacePlayer || !_DemoRaceFinished) {
    if (_GameModeConfig.StoryMode) GameMessenger::Broadcast(GameMessageType::finishStoryLevel);
    setGameState(eGameState::end);
    return;
  }
  // setRevive puts the bike back at this spot.
  if (bike) _lastIngamePlayerPosition = bike->transform()->position();
  if (_gameState != eGameState::end) setGameState(eGameState::showrevive);
  if (bike) bike->setFinish(true);
}

// ---- countdown ----------------------------------------------------------------------

void Game::setCountDown() {
  setGameState(eGameState::countdown);
  // The lookup follows the state change, because entering the countdown is what adds this screen.
  _UiCountDown = FindObjectOfType<UiCountDown>();
  // The count drops once per _countDownMaxTimer, so the screen is told 3, 2, 1 and 0, and riding
  // starts with the 0, after four intervals.
  _countDownCount = 4;
  _countDownTime = _countDownMaxTimer;
}

void Game::UpdateCountDown() {
  if (_countDownCount >= 1) {
    // Unscaled time is needed here: the countdown state switches the world's time scale off, and
    // scaled time would hardly advance.
    _countDownTime = std::max(_countDownTime - Time::unscaledDeltaTime(), 0.0f);
    if (_countDownTime == 0.0f) {
      _countDownCount -= 1;
      // The interval restarts in full and the frame's overshoot is dropped, so even a very long
      // frame lowers the count by just one.
      _countDownTime = _countDownMaxTimer;
      if (UiCountDown* screen = _UiCountDown.get()) screen->setCount(_countDownCount);
    }
  }
  if (_countDownCount == 0) {
    setGameState(eGameState::play);
    if (GuiManager* gui = Gui()) gui->DestroyGui("UiCountDown");
  }
}

// ---- checkpoint and finish ----------------------------------------------------------

void Game::SetBikeFinish() {
  if (CarController* bike = _playerBikeController.get()) bike->setFinish(true);
}

void Game::onCheckpoint() {
  if (_GameModeConfig.Game == eGameMode::Race || _GameModeConfig.StoryMode) {
    SetBikeFinish();
    // In a story checkpoint run the clock counts down, so zero means that time ran out first and
    // reaching the line is no finish. In a race the clock is above zero as soon as riding has
    // begun.
    if (_timer > 0.0f) {
      _finishRacePlayer = true;
      _finishRacePlayerTime = _timer;
    }
  } else if (InitialTime > 0.0f) {
    // Outside races and story mode the checkpoint extends the run: with an InitialTime of 30 and
    // 12 seconds left, the clock goes to 42.
    _timer += InitialTime;
  }
}

void Game::onOpponentFinishRace() {
  // Just the first arrival is timed. Later opponents cross at later times on the same rising
  // clock, so the first is the one the player has to beat.
  if (_GameModeConfig.Game != eGameMode::Race || _finishRaceOpponent) return;
  _finishRaceOpponent = true;
  _finishRaceTimeOpponent = _timer;
}

// ---- pause, surrender, revive -------------------------------------------------------

void Game::OnApplicationPause(bool pause) {
  // Other states are left alone. Leaving the pause leads to play or the countdown, so pausing a
  // run that had already ended would set it going again.
  if (pause && (_gameState == eGameState::countdown || _gameState == eGameState::play)) setGameState(eGameState::pause);
}

void Game::backFromPause() {
  if (GuiManager* gui = Gui()) {
    gui->AddGui("UiHudQuest");
    gui->AddGui("UiJoystick");
  }
  // Races other than RaceIA go straight back to play; RaceIA and the checkpoint runs get a full
  // new countdown first.
  if (_GameModeConfig.Game == eGameMode::Race && _GameModeConfig.Race != eRaceMode::RaceIA) {
    setGameState(eGameState::play);
  } else {
    setCountDown();
  }
}

void Game::setSurrender() {
  // A surrender is staged as a lost race. The opponent gets time 0, and UpdateRace wants a
  // strictly smaller time for a win, which a clock that starts at 0 cannot give: 0 < 0 is false.
  _finishRaceTimeOpponent = 0.0f;
  _finishRaceOpponent = true;
  SetBikeFinish();
  _finishRacePlayer = true;
  // Nothing is decided here. Back in play, the next Update sees the finish flags and ends the run
  // by the usual path.
  setGameState(eGameState::play);
}

void Game::setRevive() {
  if (GuiManager* gui = Gui()) {
    gui->ChangeGui("UiHudQuest");
    gui->AddGui("UiJoystick");
  }
  // A new life needs the flag and the clock renewed together. With the flag still set the run
  // could not end again, and with the clock still at zero it would end on the first frame after
  // the countdown.
  _gameFinished = false;
  setTimer();
  setCountDown();
  BikeSpawner* spawner = _BikeSpawner.get();
  if (!spawner) return;
  GameObject* bike = spawner->SpawnPlayerBike(Configuration::Instance().Bike().GetBike(), _lastIngamePlayerPosition);
  if (!bike) return;
  bike->transform()->setRotation(Quaternion::Euler(0.0f, 0.0f, 0.0f));
  CarController* controller = bike->GetComponent<CarController>();
  // Road, checkpoint, traffic, standings and camera are each set up with the player separately, so
  // each has to be told again after the revive.
  if (RoadSpawner* road = _roadSpawner.get()) road->setPlayerBike(bike);
  if (::Checkpoint* checkpoint = _checkpoint.get()) checkpoint->setPlayerBike(controller);
  if (IACarSpawner* traffic = _IACarSpawner.get()) {
    traffic->SetPlayer(controller);
    // The revive spot is where the last life ended, perhaps against a car, so nearby traffic is
    // removed before riding resumes.
    traffic->DeleteNearCars(20.0f);
    traffic->SetNotCollided();
  }
  if (BikeRaceInfoController* standings = _bikeRaceInfoController.get()) standings->Init(CheckpointPosition());
  if (CameraController* camera = _camera.get()) camera->Init(controller);
}

// ---- waits --------------------------------------------------------------------------

Routine Game::iWaitRevive() {
  if (GuiManager* gui = Gui()) gui->ChangeGui("UiFinishGame");
  // An end or a restart during these two seconds stops the routine through _waitRoutine, and the
  // offer does not appear.
  co_await WaitForSeconds(2.0f);
  if (GuiManager* gui = Gui()) gui->AddGui("UiRevive");
}

Routine Game::iWaitEnd() {
  // After a declined revive the banner is already there.
  if (!GameObject::Find("Canvas/UiFinishGame")) {
    if (GuiManager* gui = Gui()) gui->ChangeGui("UiFinishGame");
  }
  co_await WaitForSeconds(static_cast<float>(_gameoverDelay));
  if (!_DemoRaceFinished) {
    // The first race shows no game-over screen and pays nothing.
    goMainMenu(false);
    co_return;
  }
  SavePlayerGameInfo();
  Configuration& config = Configuration::Instance();
  config.PushRate().addGamePlayed();
  ScoresManager* scores = ScoresManager::Instance();
  const int total = scores ? scores->Score().Total : 0;
  config.Scores().reportScore(total);
  // Each run that gets this far is reported, but the stored high score changes just for a strictly
  // higher total.
  if (config.Scores().getHighScore() < static_cast<float>(total)) config.Scores().setHighScore(static_cast<float>(total));
  if (GuiManager* gui = Gui()) gui->ChangeGui("UiGameOver");
}

// ---- leaving ------------------------------------------------------------------------

int Game::CoinsPaid(float multiplier, std::int32_t coinTotal) {
  // In single precision, as the scores are counted.
  const float coins = std::floor(multiplier * static_cast<float>(coinTotal));
  if (!(coins > 0.0f)) return 0;  // NaN too: a race never takes coins away
  // 2147483648 is the first float beyond the int range. The next one below it, 2147483520, still
  // fits, so the cast that follows cannot overflow.
  if (coins >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
  return static_cast<int>(coins);
}

void Game::SavePlayerGameInfo() {
  // iWaitEnd saves before the game-over screen, and goRestart or goMainMenu may ask again
  // afterwards. The flag lets the first call pay and turns the rest away until iInit clears it.
  if (_saved) return;
  _saved = true;
  ScoresManager* scores = ScoresManager::Instance();
  if (scores) {
    _paidCoins = CoinsPaid(scores->MultiplicadorCoinsIAP(), scores->Coins().Total);
    if (MyStore* store = MyStore::Instance()) store->GiveCoins(_paidCoins, eCurrency::coin1);
  }
  // A race is won against opponents, a checkpoint run by reaching the line; in the latter _winRace
  // stays false.
  const bool won = _GameModeConfig.Game == eGameMode::Race ? _winRace : _finishRacePlayer;
  if (_GameModeConfig.StoryMode && won) {
    if (::StoryMode* story = Main::Instance() ? Main::Instance()->StoryMode() : nullptr) story->SetLevelStateFinished();
  }
}

// Both ways out pass through here while the run's flags and times still hold. The next iInit
// resets them, so saving and reporting must come before it starts.
void Game::FinishGame(bool save) {
  if (!_DemoRaceFinished) {
    _DemoRaceFinished = true;
    Configuration::Instance().GameMode().SetDemoRaceFinished();
    if (GuiManager* gui = Gui()) gui->setFirstGui("UiMotoSelection");
    SendDemoEvent();
  }
  if (save) SavePlayerGameInfo();
  // A run that went through the end state has already broadcast this message, so listeners must
  // cope with hearing it twice.
  GameMessenger::Broadcast(GameMessageType::endIngame);
  SendFinishEvents();
}

void Game::goRestart(bool save) {
  FinishGame(save);
  // A wait left running from the old race could open its revive or game-over screen in the middle
  // of the new one.
  StopCoroutine(_waitRoutine);
  // Stops a set-up that is still waiting for its scene, so that two of them never spawn
  // participants side by side.
  StopCoroutine(_initRoutine);
  _initRoutine = StartCoroutine(iInit());
}

void Game::goMainMenu(bool save) {
  FinishGame(save);
  if (SoundManager* sound = Sound()) sound->setInGameMusic(false);
  if (GuiManager* gui = Gui()) {
    gui->setFromIngame(true);
    gui->LoadScene(eScenes::SceneMenu);
  }
  if (CurvyVariationOverTime* curve = FindObjectOfType<CurvyVariationOverTime>()) curve->Reset();
}

void Game::Init() {
  StopCoroutine(_initRoutine);
  _initRoutine = StartCoroutine(iInit());
}

// ---- creation and removal -----------------------------------------------------------

void Game::FindSceneParts() {
  // A part that is already assigned is kept and the search skipped; the standings are looked up
  // regardless.
  if (!_checkpoint) _checkpoint = FindObjectOfType<::Checkpoint>();
  if (!_BikeSpawner) _BikeSpawner = FindObjectOfType<BikeSpawner>();
  if (!_IACarSpawner) _IACarSpawner = FindObjectOfType<IACarSpawner>();
  if (!_roadSpawner) _roadSpawner = FindObjectOfType<RoadSpawner>();
  _bikeRaceInfoController = FindObjectOfType<BikeRaceInfoController>();
}

void Game::Start() {
  if (SoundManager* sound = Sound()) sound->setInGameMusic(true);
  _checkpointListener = GameMessenger::AddListener(GameMessageType::checkpoint, [this] { onCheckpoint(); });
  _OpponentBikeControllers.clear();
  FindSceneParts();
  _initRoutine = StartCoroutine(iInit());
}

void Game::OnDestroy() {
  // The listener captured a bare this, so if it stayed registered, the next checkpoint message
  // would call into a destroyed object.
  if (_checkpointListener) GameMessenger::RemoveListener(_checkpointListener);
}

// ---- analytics ----------------------------------------------------------------------

void Game::SendSetUpEvents() {
  // Called as the last step of iInit, so a refused race does not count as a started level.
  LevelStart(ModeName(_GameModeConfig));
  FirebaseAnalyticsManager* backend = Backend();
  if (!backend) return;
  if (!_DemoRaceFinished) backend->SendEvent("StartedDemoRace");
  if (_GameModeConfig.StoryMode) {
    if (auto level = CurrentStoryLevel()) backend->SendEvent("StoryModeInit", "level", std::to_string(level->Level));
  }
}

void Game::SendDemoEvent() {
  FirebaseAnalyticsManager* backend = Backend();
  if (!backend) return;
  bool finished = false;
  float time = _timer;
  if (_GameModeConfig.Game == eGameMode::Race) {
    finished = _finishRacePlayer;
    // The time at the line is reported, not _timer, which runs on while the end screen is up.
    time = _finishRacePlayerTime;
  } else {
    CarController* bike = _playerBikeController.get();
    // In a checkpoint run an empty clock or a crash counts as having finished the first race;
    // leaving before either is reported as quitting.
    finished = _timer == 0.0f || (bike && bike->Collided());
  }
  if (finished) {
    backend->SendEvent("FinishDemoRace", "Time", Decimal(time), "Position", "pos " + std::to_string(GetPlayerPosition()));
  } else {
    backend->SendEvent("QuitDemoRace", "Time", Decimal(_timer));
  }
}

void Game::SendFinishEvents() {
  FirebaseAnalyticsManager* backend = Backend();
  Configuration& config = Configuration::Instance();
  const std::string bike(ToString(config.Bike().GetBike()));
  const std::string driver(ToString(config.getDriverType()));
  ScoresManager* scores = ScoresManager::Instance();
  const std::int64_t coins = scores ? scores->Coins().Total : 0;
  std::string label;
  // Story mode is tested before the race kinds, so a story race is reported as a story level
  // whatever its Race value. Winning level 7 gives the label "storymode_level_7_status_win".
  if (_GameModeConfig.StoryMode) {
    const bool won = _GameModeConfig.Game == eGameMode::Race ? _winRace : _finishRacePlayer;
    const std::string status = won ? "win" : "fail";
    const std::string level = std::to_string(CurrentStoryLevel() ? CurrentStoryLevel()->Level : 0);
    if (backend) backend->SendEvent("StoryModeFinish", "level", level, "status", status);
    label = "storymode_level_" + level + "_status_" + status;
  } else if (_GameModeConfig.Quickmatch()) {
    const std::string difficulty(ToString(config.GameMode().GetQuickmatchLevel()));
    if (backend) backend->SendEvent("Quickmatch", "difficulty", difficulty, "bike", bike, "driver", driver, "coins", coins);
    label = "Quickmatch";
  } else if (_GameModeConfig.Training()) {
    const std::string difficulty(ToString(config.GameMode().getIALevel()));
    if (backend) backend->SendEvent("Training", "difficulty", difficulty, "bike", bike, "driver", driver, "coins", coins);
    label = "Training";
  } else if (_GameModeConfig.Game == eGameMode::Race && _GameModeConfig.Race == eRaceMode::RaceFBChallenge) {
    label = "Challenge";
  } else if (_GameModeConfig.Game != eGameMode::Race) {
    label = ModeName(_GameModeConfig);
    if (backend) backend->SendEvent(label, "bike", bike, "driver", driver, "coins", coins);
  }
  // Sent for lost and abandoned runs as well; just the story label carries the outcome.
  LevelComplete(label);
}

// ---- set-up -------------------------------------------------------------------------

float Game::CheckpointPosition() const {
  ::Checkpoint* checkpoint = _checkpoint.get();
  return checkpoint ? checkpoint->Position() : 0.0f;
}

std::optional<StoryModeLevel> Game::CurrentStoryLevel() const {
  Main* main = Main::Instance();
  ::StoryMode* story = main ? main->StoryMode() : nullptr;
  // An empty list answers a neutral level: that is no level to race.
  if (!story || story->GetLevelsCount() == 0) return std::nullopt;
  return story->GetStoryLevel();
}

void Game::setTimer() {
  if (_GameModeConfig.Game == eGameMode::Race) {
    _timer = 0.0f;
  } else if (_GameModeConfig.StoryMode) {
    auto level = CurrentStoryLevel();
    // iInit refuses a story without a level before it gets here. A clock of zero would count as
    // time run out on the first frame.
    _timer = level ? static_cast<float>(level->Time) : 0.0f;
  } else {
    _timer = InitialTime;
  }
}

void Game::setPlayerbike() {
  const GhostFlags ghosts = Flags();
  int slot = 0;
  if (_GameModeConfig.Game == eGameMode::Race) {
    if (_GameModeConfig.StoryMode) {
      auto level = CurrentStoryLevel();
      // Opponents take slots 1 to n and the player the one behind them, so three opponents put the
      // player on slot 4.
      slot = (level ? level->RaceOpponentsCount : 0) + 1;
    } else if (_GameModeConfig.Race == eRaceMode::Quickmatch) {
      slot = Configuration::Instance().GameMode().GetQuickmatchOpponentNumber() + 1;
    } else if (_GameModeConfig.Race == eRaceMode::RaceIA) {
      slot = 2;
    } else if (_GameModeConfig.Race == eRaceMode::RaceFBChallenge) {
      // Against a received challenge the ghost holds slot 1 and the player takes 2. When recording
      // one, the player shares slot 1 with the computer bike, which iInit makes inactive.
      slot = ghosts.playChallenge ? 2 : ghosts.sendChallenge ? 1 : 0;
    }
  }
  // The first race is always ridden on the same bike.
  const eBike bike = _DemoRaceFinished ? Configuration::Instance().Bike().GetBike() : eBike::BmwR1200;
  BikeSpawner* spawner = _BikeSpawner.get();
  GameObject* spawned = spawner ? spawner->SpawnPlayerBike(bike, slot) : nullptr;
  _playerBike = spawned;
  _playerBikeController = spawned ? spawned->GetComponent<CarController>() : nullptr;
  if (CarController* controller = _playerBikeController.get()) controller->RestartNitro();
}

bool Game::RaceNeedsRecordedRuns() const {
  if (_GameModeConfig.Game != eGameMode::Race) return false;
  // A story race needs runs whatever its Race value. RaceGhosts supplies them for Quickmatch or a
  // played challenge, so a story level set to RaceIA would be refused.
  if (_GameModeConfig.StoryMode) return true;
  if (_GameModeConfig.Race == eRaceMode::RaceIA) return false;
  // The remaining race kinds replay a recorded run, unless this ride is itself being recorded to
  // send.
  return !Flags().sendChallenge;
}

void Game::Refuse(const std::string& reason) {
  Debug::LogError("Game: the race cannot be set up: " + reason);
  if (RefusedSink()) RefusedSink()(reason);
  // A restart can be refused while the old run's pause or countdown still holds time back. No new
  // state is entered on this path, so the scale is restored here.
  Time::setTimeScale(1.0f);
  GuiManager* gui = Gui();
  if (!gui) return;
  // The popup calls this later, so it captures nothing and looks up the managers again at that
  // moment.
  auto backToMenu = [](bool) {
    if (SoundManager* sound = Sound()) sound->setInGameMusic(false);
    if (GuiManager* g = Gui()) g->LoadScene(eScenes::SceneMenu);
  };
  GameObject* popupObject = gui->ChangeGui("UiGenericPopUp");
  UIGenericPopUp* popup = popupObject ? popupObject->GetComponent<UIGenericPopUp>() : nullptr;
  // Without a popup there is nothing for the player to confirm, so the way back to the menu is
  // taken at once.
  if (!popup) {
    backToMenu(false);
    return;
  }
  popup->SetProperties(ePopUpType::Notification, LanguageSettings::GetString("txtError"),
                       LanguageSettings::GetString("txtErrorDescription"), backToMenu);
}

// The lighting scene follows the night flag: a restart that changes it
// swaps the additive scene. Answers the load to wait for, if any.
AsyncOperationPtr Game::SwapLightingScene() {
  World* world = World::currentOrNull();
  if (!world) return nullptr;
  const char* wanted = _nightMode ? kNightSceneName : kDaySceneName;
  const char* other = _nightMode ? kDaySceneName : kNightSceneName;
  // A swap happens just when the wrong scene is loaded and the right one is not. Otherwise null
  // tells iInit that there is nothing to wait for.
  if (!world->sceneByName(other) || world->sceneByName(wanted)) return nullptr;
  // The unload is started but not handed back, so iInit waits for the new scene alone.
  SceneManager::UnloadSceneAsync(other);
  return SceneManager::LoadSceneAsync(wanted, LoadSceneMode::Additive);
}

// Serves the first set-up and each restart. Refusals come first, then the weather and the waits.
// After the last wait there is no further co_await, so Update cannot run between the reset of the
// flags and the finished grid.
Routine Game::iInit() {
  Configuration& config = Configuration::Instance();
  GameModeConfiguration& modes = config.GameMode();
  WeatherConfiguration& weather = config.Weather();

  // 1. Mode.
  _GameModeConfig = modes.GetGameMode();
  _IARaceLevel = modes.getIALevel();
  eBikeCategory trafficCategory = eBikeCategory::initial;
  const GhostFlags ghosts = Flags();
  // Read once, before the waits: the same list decides whether the race is refused and later fills
  // the grid.
  const std::vector<GhostBike> raceGhosts = RaceGhosts(_GameModeConfig, ghosts);

  // A race against recorded runs needs at least one usable run; without one
  // the race is refused before anything is counted.
  if (RaceNeedsRecordedRuns() && raceGhosts.empty()) {
    Refuse("no usable recorded run to race against");
    co_return;
  }
  if (_GameModeConfig.StoryMode && !CurrentStoryLevel()) {
    Refuse("no story level to play");
    co_return;
  }

  // 2-3. Weather and night.
  const bool raceFlag = (_GameModeConfig.Game == eGameMode::Race && _GameModeConfig.Race == eRaceMode::Quickmatch) ||
                        (_GameModeConfig.Race == eRaceMode::RaceFBChallenge && ghosts.playChallenge);
  const bool random = weather.GetWeatherRandomMode();
  if (random) weather.setNightMode(false, false, raceFlag, true);
  const eWeather raceWeather = weather.getWeather(_GameModeConfig.StoryMode, raceFlag, random);
  _nightMode = weather.getNightMode(_GameModeConfig.StoryMode, raceFlag, random);
  // The score's weather bonus reads the race slots; a training race is
  // ridden in the weather it was set up with, as the endless runs are.
  if (_GameModeConfig.Game != eGameMode::Race || _GameModeConfig.Training()) {
    weather.setWeatherRaceMode(raceWeather);
    weather.setNightRaceMode(_nightMode);
  }
  if (AsyncOperationPtr swap = SwapLightingScene()) co_await WaitFor(swap);

  // 4. Waits.
  while (Gui() && Gui()->WaitForIngameLoaded()) co_await NextFrame();
  while (!LightmapReferences::Instance()) co_await NextFrame();
  while (!WeatherController::Instance()) co_await NextFrame();

  // 5-8.
  GameMessenger::Broadcast(GameMessageType::initIngame);
  // Has to be read before setPlayerbike, which picks the bike by it, and before SendSetUpEvents.
  _DemoRaceFinished = modes.GetDemoRaceFinished();
  modes.setGamesPlayedInSession(modes.GamesPlayedInSession() + 1);
  modes.AddGamePlayed();
  config.Pushiap().AddReviveRewardedPlayedTimes();

  GameObject* mainCamera = GameObject::FindWithTag("MainCamera");
  _camera = mainCamera ? mainCamera->GetComponent<CameraController>() : nullptr;
  // A restart reuses this object, so whatever the last run left is cleared. With _saved still set
  // the new race would pay no coins, and with _levelDieEventSended set its result would go
  // unreported.
  _gameFinished = false;
  _winRace = false;
  _finishRacePlayer = false;
  _finishRaceOpponent = false;
  _finishRacePlayerTime = 0.0f;
  _finishRaceTimeOpponent = 0.0f;
  _saved = false;
  _paidCoins = 0;
  _levelDieEventSended = false;
  _lastIngamePlayerPosition = Vector3::zero();
  if (_GameModeConfig.Game == eGameMode::Race && _GameModeConfig.Race == eRaceMode::Quickmatch) modes.AddQuickMatchPlayed();

  // 9-10. Clock, screens, countdown.
  setTimer();
  if (GuiManager* gui = Gui()) {
    gui->ChangeGui("UiHudQuest");
    gui->AddGui("UiJoystick");
  }
  if (UiFadeout* fade = FindObjectOfType<UiFadeout>()) fade->Init();
  setCountDown();

  // 11. Participants.
  _OpponentBikeControllers.clear();
  BikeSpawner* spawner = _BikeSpawner.get();
  // The removal goes by tag and includes the player's old rider, so it must run before
  // setPlayerbike seats the new one.
  if (spawner) spawner->DestroyIABikes();
  setPlayerbike();
  CarController* player = _playerBikeController.get();
  ::Checkpoint* checkpoint = _checkpoint.get();
  IACarSpawner* traffic = _IACarSpawner.get();
  BikeRaceInfoController* standings = _bikeRaceInfoController.get();
  RoadSpawner* road = _roadSpawner.get();
  auto story = _GameModeConfig.StoryMode ? CurrentStoryLevel() : std::nullopt;

  if (_GameModeConfig.Game == eGameMode::Race) {
    // 12. Opponents, traffic seed, finish line.
    int trafficSeed = 0;
    if (_GameModeConfig.Race == eRaceMode::RaceIA || ghosts.sendChallenge) {
      GameObject* opponent = spawner ? spawner->SpawnIABike(1) : nullptr;
      CarController* controller = opponent ? opponent->GetComponent<CarController>() : nullptr;
      if (controller) {
        _OpponentBikeControllers.push_back(controller);
        // With this collider off, the computer bike cannot knock the player's bike over.
        if (engine::Collider* collider = controller->Collider()) collider->setEnabled(false);
        // A challenge being recorded is ridden alone.
        if (ghosts.sendChallenge || ghosts.saveGhostFile) {
          // The bike stays in _OpponentBikeControllers even when switched off, so the steps below
          // still find a first opponent.
          controller->setEnabled(false);
          opponent->SetActive(false);
        }
      }
      GhostBikeManager* manager = Ghosts();
      // A run recorded to a file takes its traffic seed from the manager, so that it can be ridden
      // again in the same traffic; other rides draw one.
      trafficSeed = ghosts.saveGhostFile && manager ? manager->GetRecordTrafficSeed() : Random::Range(0, 100);
    } else {
      for (size_t i = 0; i < raceGhosts.size(); ++i) {
        GameObject* bike = spawner ? spawner->SpawnGhostBike(raceGhosts[i], static_cast<int>(i) + 1) : nullptr;
        if (CarController* controller = bike ? bike->GetComponent<CarController>() : nullptr)
          _OpponentBikeControllers.push_back(controller);
      }
      // With several runs the first one's seed decides the traffic for the whole race.
      if (!raceGhosts.empty()) trafficSeed = raceGhosts.front().TrafficSeed();
    }
    if (traffic) traffic->setTrafficSeed(trafficSeed);
    const int distance = story ? story->Distance : _RaceDistance;
    _distanciaCheckpoint = distance;
    // Comes after the spawning, as it is given the opponents' list.
    if (checkpoint) checkpoint->Init(distance, player, &_OpponentBikeControllers);
    CarController* first = _OpponentBikeControllers.empty() ? nullptr : _OpponentBikeControllers.front().get();
    if (road) road->setIARaceBike(first ? first->gameObject() : nullptr);
    if (ghosts.recordGhostBike) {
      // Must follow setTrafficSeed, so that the record holds the seed the traffic reports; without
      // traffic it gets the one chosen above.
      if (GhostBikeManager* manager = Ghosts()) manager->InitRecord(_playerBike.get(), traffic ? traffic->TrafficSeed() : trafficSeed);
    }
    // A recording takes the traffic category from the player's bike, a replay from the first
    // ghost's, which stands for the bike that made the recording. Seed and category thus agree
    // between the two rides.
    if (ghosts.recordGhostBike) trafficCategory = player ? player->BikeCategory() : eBikeCategory::initial;
    else if (first) trafficCategory = first->BikeCategory();
    // In a race the standings read the line's position after it has been placed, the reverse of
    // the order in the branch below.
    if (standings) standings->Init(CheckpointPosition());
  } else {
    // 13. The line's position before the checkpoint is placed.
    if (standings) standings->Init(CheckpointPosition());
    const int distance = story ? story->Distance : _CheckpointDistance;
    _distanciaCheckpoint = distance;
    if (checkpoint) checkpoint->Init(distance, player, nullptr);
  }

  // 14-17. Road, traffic, camera, curve.
  if (road) {
    // The road learns the bike and the mode before Init, so that it starts with this race's values
    // and not the last one's.
    road->setPlayerBike(_playerBike.get());
    road->setRaceMode(_GameModeConfig.Game == eGameMode::Race);
    road->Init();
  }
  if (traffic) traffic->Init(player, _GameModeConfig.Game, _GameModeConfig.Race, trafficCategory);
  if (CameraController* camera = _camera.get()) camera->Init(player);
  if (CurvyVariationOverTime* curve = FindObjectOfType<CurvyVariationOverTime>()) {
    curve->setTarget(_playerBike.get());
    curve->Reset();
  }

  // 18.
  initialized = true;
  SendSetUpEvents();
}
