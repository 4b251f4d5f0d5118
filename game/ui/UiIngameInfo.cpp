/*
 * Drives the riding HUD. Start resets the notices and decides whether this race shows places;
 * Update first waits for the player's bike and then, each frame, runs ReadOuts for the gauges and
 * numbers and Notices for the messages that disappear by themselves. A notice is triggered by
 * comparing a running total with the one last shown, except the drunk-driver one, which a game
 * message flags for the next Notices call. Checkpoint and drunk-driver notices share state,
 * because the first holds back the second.
 */
#include "game/ui/UiIngameInfo.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/format/NumberFormat.h"
#include "engine/math/Mathf.h"
#include "game/core/GameMessenger.h"
#include "game/race/Game.h"
#include "game/race/ScoresManager.h"
#include "game/riding/BikeIngameData.h"
#include "game/riding/BikeNitro.h"
#include "game/riding/CarController.h"
#include "game/ui/EnemyInfo.h"
#include "game/ui/HudGhostSource.h"
#include "game/ui/localisation/LanguageSettings.h"
#include "game/ui/localisation/LanguageUtils.h"
#include "game/ui/localisation/StringLanguageSettings.h"
#include "game/world/Checkpoint.h"

using namespace engine;

const Color UiIngameInfo::kClockRed{1.0f, 0.0f, 0.0f, 1.0f};
const Color UiIngameInfo::kClockYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};

namespace {

// Shared by the high-speed, wrong-way and overtaking notices.
constexpr float kNoticeSeconds = 3.0f;
constexpr float kCheckpointSeconds = 2.0f;
constexpr float kDrunkDriverSeconds = 5.0f;


void Show(GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}

void SetText(Text* text, const std::string& value) {
  // Most values are the same from one frame to the next, so the label is touched only when its
  // text differs.
  if (text && text->text() != value) text->setText(value);
}

const BikeRaceInfo* PlayerRow(const Game& game) {
  for (const BikeRaceInfo& row : game.GetBikeRaceInfo())
    if (row.IsPlayer) return &row;
  return nullptr;
}

}  // namespace

// The limits belong to the lower band: 10.0 is red, 10.1 and 20.0 are yellow, anything above is
// white.
Color UiIngameInfo::ClockColor(float seconds) {
  if (seconds <= 10.0f) return kClockRed;
  if (seconds <= 20.0f) return kClockYellow;
  return Color::white();
}

void UiIngameInfo::Start() {
  // Read once per screen: reading the language loads its configuration, and
  // the pause screen that could change it opens the HUD anew.
  _culture = LanguageUtils::CultureOf(LanguageSettings::currenLanguage());
  // The callback holds this object's address, so OnDestroy has to remove the listener before the
  // object is gone.
  _drunkDriverListener = GameMessenger::AddListener(GameMessageType::drunkdriverspawn, [this] { OnDrunkDriverSpawn(); });
  Game* game = Game::Instance();
  _game = game;

  Show(_checkpointContainer.get(), false);
  Show(_drunkDriverContainer.get(), false);
  if (EnemyInfo* templ = _enemyInfo.get()) templ->gameObject()->SetActive(false);
  _overtakes = 0;
  _checkpoints = 0;
  _highSpeedTime = 0.0f;
  _oppositeTime = 0.0f;
  timeToDeactiveCheckpoint = 0.0f;
  timeToDeactiveDrunkDriver = 0.0f;
  deactivateDrunkNotice = false;
  _drunkDriverNotice = false;

  const SGameMode mode = game ? game->GameModeConfig() : SGameMode{};
  const HudGhostFlags ghosts = HudGhostSource::GetFlags();
  // Recording a challenge against the hidden computer bike shows no place.
  _isRace = game && mode.Game == eGameMode::Race &&
            (mode.Race == eRaceMode::RaceIA || mode.Race == eRaceMode::Quickmatch ||
             (mode.Race == eRaceMode::RaceFBChallenge && ghosts.playChallenge));
  if (_isRace) {
    const auto& opponents = game->getOpponentBikeController();
    // RaceIA shows the place but puts no marker on its opponents. Each copy of the hidden template
    // gets its bike before it is switched on.
    if (mode.Race != eRaceMode::RaceIA)
      if (EnemyInfo* templ = _enemyInfo.get())
        for (const Ref<CarController>& opponent : opponents) {
          CarController* bike = opponent.get();
          if (!bike) continue;
          EnemyInfo* marker = Instantiate(templ, transform());
          marker->Init(bike->gameObject());
          marker->gameObject()->SetActive(true);
        }
    // The player is not among the opponents, hence the one added: three opponents give "/4".
    SetText(_playersNumberText.get(), "/" + std::to_string(opponents.size() + 1));
  }
  // Without a standings row of the player there is no place to show.
  Show(_positionContainer.get(), _isRace && PlayerRow(*game));
}

void UiIngameInfo::OnDestroy() { GameMessenger::RemoveListener(_drunkDriverListener); }

// Only sets a flag, since the notice may have to wait for a checkpoint notice. Several spawns
// before it is taken up make one notice.
void UiIngameInfo::OnDrunkDriverSpawn() { _drunkDriverNotice = true; }

void UiIngameInfo::Update() {
  Game* game = _game.get();
  if (!game) return;
  // The bike may not exist yet when the HUD starts, so it is looked for each frame until its
  // CarController is found.
  if (!_bikeController) {
    GameObject* bike = game->getPlayerBike();
    if (!bike) return;
    _bikeController = bike->GetComponent<CarController>();
    _BikeNitro = bike->GetComponent<BikeNitro>();
    _BikeIngameData = bike->GetComponent<BikeIngameData>();
    // Seeds the smoothed speed with the real one, so the read-out does not climb from zero.
    if (CarController* controller = _bikeController.get()) _lastVelocity = controller->Speedometer().KPH;
    return;
  }
  const float dt = Time::deltaTime();
  ReadOuts(dt);
  Notices(dt);
}

void UiIngameInfo::ReadOuts(float dt) {
  Game& game = *_game.get();
  CarController* bike = _bikeController.get();
  ScoresManager* scores = ScoresManager::Instance();
  if (bike) {
    // Moves the shown speed towards the real one by the share dt of the gap: from 50 towards 100
    // with dt 0.02 it becomes 51. The clamp keeps a frame longer than a second from overshooting.
    _lastVelocity += (bike->Speedometer().KPH - _lastVelocity) * Mathf::Clamp(dt, 0.0f, 1.0f);
    SetText(_velocityText.get(), FormatNumber(_lastVelocity, "n0", _culture));
    const float maxRpm = bike->Engine().OriginalMaxRPM();
    const float b = maxRpm > 0.0f ? bike->Engine().RPM / maxRpm * kRevFill : 0.0f;
    // Compared with the fill last applied, not last frame's, so slow changes add up until they
    // pass the threshold and are drawn.
    if (std::fabs(b - _lastFill) > 0.005f) {
      _lastFill = b;
      if (Image* rev = _tacometro.get()) rev->setFillAmount(b);
    }
  }
  if (BikeNitro* nitro = _BikeNitro.get(); nitro && nitro->getMaxCarga() > 0.0f)
    if (Image* gauge = _nitroLevel.get()) gauge->setFillAmount(nitro->Carga() / nitro->getMaxCarga() * kNitroFill);
  const float km = static_cast<float>(scores ? scores->Distance() : 0) / 1000.0f;
  SetText(_distanceText.get(), FormatNumber(km, "n1", _culture));
  if (Text* clock = _timerText.get()) {
    // In a race the clock keeps its authored colour, as the low-time warning applies only to the
    // other modes.
    if (game.GameModeConfig().Game != eGameMode::Race) clock->setColor(ClockColor(game.Timer()));
    SetText(clock, FormatNumber(game.Timer(), "n1", _culture));
  }
  SetText(_scoreText.get(), FormatNumber(static_cast<float>(scores ? scores->Score().Total : 0), "n0", _culture));
  if (_isRace) {
    const BikeRaceInfo* row = PlayerRow(game);
    Show(_positionContainer.get(), row != nullptr);
    if (row) SetText(_positionCountText.get(), std::to_string(row->Position));
  }
}

// Shows the container whenever the total has moved by more than 0.01 s and restarts its three
// seconds, so a growing total keeps it open. Once the total rests, the timer runs down, and the
// frame after it reaches zero hides the container. shownTotal and timer belong to the caller, one
// pair per notice.
void UiIngameInfo::TimedNotice(float total, float& shownTotal, float& timer, GameObject* container, Text* text,
                               float dt) {
  if (std::fabs(shownTotal - total) > 0.01f) {
    Show(container, true);
    timer = kNoticeSeconds;
    shownTotal = total;
    SetText(text, FormatNumber(total, "n1", _culture) + "s");
  } else if (timer > 0.0f) {
    timer -= dt;
  } else {
    timer = 0.0f;
    Show(container, false);
  }
}

void UiIngameInfo::Notices(float dt) {
  ScoresManager* scores = ScoresManager::Instance();
  const BikeIngameData* ride = _BikeIngameData.get();
  // The time still running on the bike is added to the manager's, so the notice grows during the
  // stretch itself.
  const float highSpeed = (scores ? scores->LastHighSpeedTime() : 0.0f) + (ride ? ride->_highspeedTimer : 0.0f);
  TimedNotice(highSpeed, _highSpeedTime, timeToDeactiveHiSpeed, _highSpeedContainer.get(), _highSpeedTimeText.get(),
              dt);
  const float wrongWay = (scores ? scores->BadDirectionSeconds() : 0.0f) + (ride ? ride->_badDirectionTimer : 0.0f);
  TimedNotice(wrongWay, _oppositeTime, timeToDeactiveOpposite, _oppositeContainer.get(), _OppositeTimeText.get(), dt);

  const int overtakes = scores ? scores->Overtakes() : 0;
  if (overtakes != _overtakes) {
    _overtakes = overtakes;
    Show(_overtakesContainer.get(), true);
    SetText(_overtakesCountText.get(), FormatNumber(static_cast<float>(overtakes), "n0", _culture));
    const BikeNitro* nitro = _BikeNitro.get();
    const bool nearlyFull = nitro && nitro->Carga() > nitro->getMaxCarga() * 0.99f;
    Show(_nitroRecargaObject.get(), !nearlyFull);
    // Without this the hide of an earlier overtake would cut the new notice short: overtakes at 0
    // s and 2 s must hide at 5 s, not at 3 s.
    StopCoroutine(_hideOvertakes);
    _hideOvertakes = StartCoroutine(iHideOvertakes());
  }

  Game* game = _game.get();
  const ::Checkpoint* checkpoint = game ? game->Checkpoint() : nullptr;
  const int count = checkpoint ? checkpoint->NCheckpoint() : 0;
  // The count is compared with the last one announced, so each new value is announced once; zero
  // is never announced.
  if (count >= 1 && count != _checkpoints) {
    _checkpoints = count;
    timeToDeactiveCheckpoint = kCheckpointSeconds;
    if (StringLanguageSettings* text = _checkpointText.get()) text->SetIdString("txtAchievements1", {count});
    Show(_checkpointContainer.get(), true);
    Show(_drunkDriverContainer.get(), false);
    // Marks the drunk-driver notice as held back until the checkpoint notice has run out.
    deactivateDrunkNotice = true;
  } else if (timeToDeactiveCheckpoint > 0.0f) {
    timeToDeactiveCheckpoint -= dt;
  } else {
    timeToDeactiveCheckpoint = 0.0f;
    Show(_checkpointContainer.get(), false);
    // Shown again without looking at its time. The block below runs in the same frame and hides it
    // if no time is left and no new spawn waits, so that order matters.
    if (deactivateDrunkNotice) Show(_drunkDriverContainer.get(), true);
    deactivateDrunkNotice = false;
  }

  // A checkpoint notice covers the drunk-driver notice: a new one waits for
  // it, a running one keeps the time it has left.
  if (_drunkDriverNotice && !deactivateDrunkNotice) {
    timeToDeactiveDrunkDriver = kDrunkDriverSeconds;
    _drunkDriverNotice = false;
    Show(_drunkDriverContainer.get(), true);
  } else if (timeToDeactiveDrunkDriver > 0.0f) {
    // The time stands still while covered: with 3 s left when a checkpoint comes, the notice
    // returns after about 2 s and still runs its 3 s.
    if (!deactivateDrunkNotice) timeToDeactiveDrunkDriver -= dt;
  } else {
    timeToDeactiveDrunkDriver = 0.0f;
    Show(_drunkDriverContainer.get(), false);
  }
}

Routine UiIngameInfo::iHideOvertakes() {
  float shown = 0.0f;
  while (shown < kNoticeSeconds) {
    // Waiting before adding keeps the frame that opened the notice from being counted.
    co_await NextFrame();
    shown += Time::deltaTime();
  }
  Show(_overtakesContainer.get(), false);
}
