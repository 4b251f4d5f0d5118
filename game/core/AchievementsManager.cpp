/*
 * Game messages only change counters and flags here; a timed coroutine and the end of a race turn
 * them into calls to the games service. ondistance fills _distancemts, ReportAchievements moves
 * its whole kilometres to _totaldistancemts, and ReportLeaderboards sends that sum and takes it
 * off again. Both reports ask SignedInService first and change what they would send only when
 * there is a service to take it. Start has to load the saved metres before it subscribes, or the
 * load would overwrite metres already counted.
 */
#include "game/core/AchievementsManager.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/AchievementIds.h"
#include "game/core/GameMessenger.h"
#include "game/services/GooglePlayServicesHandler.h"
#include "game/race/Game.h"
#include "game/riding/CarController.h"

using namespace engine;

namespace {

constexpr eAchievement kCheckpoints[] = {eAchievement::Checkpoint1, eAchievement::Checkpoint2,
                                         eAchievement::Checkpoint3, eAchievement::Checkpoint4,
                                         eAchievement::Checkpoint5};
constexpr eAchievement kDistances[] = {eAchievement::Distance10km, eAchievement::Distance25km,
                                       eAchievement::Distance50km, eAchievement::Distance100km,
                                       eAchievement::Distance500km};

// Made on first use, so a source can be set before any manager exists; all managers share it.
AchievementsManager::SpeedSource& SpeedSourceSlot() {
  static AchievementsManager::SpeedSource source;
  return source;
}

// A source that is set has the last word: when it answers none, the speed is unknown and the race
// controller is not asked.
std::optional<float> PlayerSpeed() {
  if (const auto& source = SpeedSourceSlot()) return source();
  if (Game* game = Game::Instance())
    if (CarController* bike = game->getPlayerBikeController()) return bike->Speedometer().KPH;
  return std::nullopt;
}

// The games service's part that takes the reports, while a player is
// signed in; none otherwise, and then nothing is sent.
GooglePlayServicesAchievements* SignedInService() {
  GooglePlayServicesHandler* handler = GooglePlayServicesHandler::Instance();
  return handler && handler->Logued() ? &handler->Achievements : nullptr;
}

std::string Id(eAchievement role) { return std::string(AchievementId(role)); }

}  // namespace

void AchievementsManager::SetPlayerSpeedSource(SpeedSource source) { SpeedSourceSlot() = std::move(source); }

void AchievementsManager::Init() { _checkpoints = 0; }

void AchievementsManager::Start() {
  _distancemts = PlayerPrefs::GetInt(kDistanceKey, 0);
  // What was just loaded counts as saved, so SaveDistance writes nothing until the metres change.
  _savedDistance = _distancemts;
  // The callbacks hold a bare pointer to this manager, which is why OnDestroy clears _subs.
  _subs.Add(GameMessenger::AddListener(GameMessageType::endIngame, [this] { onEndIngame(); }));
  _subs.Add(GameMessenger::AddListener(GameMessageType::distancemts, [this](int metres) { ondistance(metres); }));
  _subs.Add(GameMessenger::AddListener(GameMessageType::checkpoint, [this] { oncheckpoint(); }));
  _subs.Add(GameMessenger::AddListener(GameMessageType::overtake, [this](int count) { onovertake(count); }));
  _subs.Add(GameMessenger::AddListener(GameMessageType::extremedie, [this] { onextremedie(); }));
  _subs.Add(GameMessenger::AddListener(GameMessageType::buybike, [this] { onbuybike(); }));
  _subs.Add(GameMessenger::AddListener(GameMessageType::changepaint, [this] { onchangepaint(); }));
  StartCoroutine(iReport());
}

void AchievementsManager::OnDestroy() {
  SaveDistance();
  _subs.Clear();
}

Routine AchievementsManager::iReport() {
  for (;;) {
    ReportAchievements();
    co_await WaitForSeconds(kReportSeconds);
  }
}

void AchievementsManager::ReportAchievements() {
  GooglePlayServicesAchievements* service = SignedInService();
  if (service) {
    // Exactly 1000 m still waits. With 2350 m, km is 2: each distance achievement gets 2 steps,
    // 2000 m go to the leaderboard sum and 350 m stay for a later report.
    if (_distancemts > 1000) {
      const int km = _distancemts / 1000;
      for (eAchievement distance : kDistances) service->IncrementAchievement(Id(distance), km);
      _totaldistancemts += static_cast<std::int64_t>(km) * 1000;
      _distancemts -= km * 1000;
    }
    // Three checkpoints unlock entries 0, 1 and 2. The count is not cleared here, so the same
    // unlocks are sent again at each report until the race ends.
    for (int i = 0; i < static_cast<int>(std::size(kCheckpoints)); ++i)
      if (_checkpoints > i) service->UnlockingAchievement(Id(kCheckpoints[i]));
    if (_firstOvertake) service->UnlockingAchievement(Id(eAchievement::FastOvertake));
    if (_extremedie) service->UnlockingAchievement(Id(eAchievement::FastCrash));
    if (_buybike) service->UnlockingAchievement(Id(eAchievement::BikeBought));
    if (_ChangePaint) service->IncrementAchievement(Id(eAchievement::Paint), 1);
    _firstOvertake = false;
    _extremedie = false;
    _buybike = false;
    _ChangePaint = false;
  }
  SaveDistance();
}

void AchievementsManager::ReportLeaderboards() {
  GooglePlayServicesAchievements* service = SignedInService();
  if (!service) return;
  const std::int64_t score = _totaldistancemts / 1000;
  service->ReportScore(score, std::string(kLeaderboardDistance));
  _totaldistancemts -= score * 1000;
}

void AchievementsManager::SaveDistance() {
  // Before Start has run, _savedDistance is empty and equals no number, so a save then always
  // writes.
  if (_savedDistance == _distancemts) return;
  PlayerPrefs::SetInt(kDistanceKey, _distancemts);
  PlayerPrefs::Save();
  _savedDistance = _distancemts;
}

void AchievementsManager::onEndIngame() {
  // The order matters: ReportAchievements puts the last kilometres into the sum that
  // ReportLeaderboards sends. The other way round they would wait for the end of another race.
  ReportAchievements();
  ReportLeaderboards();
  _checkpoints = 0;
}

void AchievementsManager::ondistance(int metres) {
  // Kept within an int, like the preference it is saved to.
  const std::int64_t sum = static_cast<std::int64_t>(_distancemts) + metres;
  _distancemts = static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                           std::numeric_limits<int>::max()));
}

void AchievementsManager::oncheckpoint() { ++_checkpoints; }

void AchievementsManager::onovertake(int) {
  std::optional<float> kph = PlayerSpeed();
  // The limit itself is not enough: 150 km/h sets nothing, 150.5 does. An unknown speed sets
  // nothing either.
  if (kph && *kph > kFastOvertakeKph) _firstOvertake = true;
}

void AchievementsManager::onextremedie() {
  _extremedie = true;
  Debug::Log("onextremedie");
}

void AchievementsManager::onbuybike() {
  _buybike = true;
  Debug::Log("onbuybike");
}

void AchievementsManager::onchangepaint() { _ChangePaint = true; }
