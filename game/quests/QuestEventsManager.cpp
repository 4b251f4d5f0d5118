/*
 * Ride messages add to counters and set win flags, and ReportEvents drains them into the quest
 * manager, so quests receive totals instead of a call per message. A coroutine drains them
 * periodically, and the end-of-race message drains them once more before the checkpoint groups
 * start again. Each block of ReportEvents subtracts or clears what it has just reported, so
 * nothing is counted twice and remainders wait for a later pass.
 */
#include "game/quests/QuestEventsManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "game/core/Common.h"
#include "game/core/GameMessenger.h"
#include "game/quests/QzoQuestManager.h"
#include "game/race/Game.h"
#include "game/riding/CarController.h"

using namespace engine;

namespace {

// Counters stay within an int whatever is sent.
void Add(int& counter, int amount) {
  // The sum is taken in 64 bits because signed int overflow is undefined; the largest int plus 1
  // is clamped back to the largest int.
  const int64_t sum = static_cast<int64_t>(counter) + amount;
  counter = static_cast<int>(
      std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void Report(const char* event, int points) {
  if (QzoQuestManager* quests = QzoQuestManager::Instance()) quests->IncrementEvent(event, points);
}

}  // namespace

float QuestEventsManager::PlayerKph() {
  Game* game = Game::Instance();
  CarController* bike = game ? game->getPlayerBikeController() : nullptr;
  return bike ? bike->Speedometer().KPH : 0.0f;
}

void QuestEventsManager::Start() {
  using T = GameMessageType;
  // The handlers capture this, so they must not outlive the object; OnDestroy clears them.
  _subs.Add(GameMessenger::AddListener(T::distancemts, [this](int metres) { Add(_distanceMts, metres); }));
  _subs.Add(GameMessenger::AddListener(T::overtake, [this](int count) {
    // Speed is read as the message arrives, and the comparison is strict: a ride at exactly the
    // minimum adds nothing.
    if (PlayerKph() > Common::Quest_OvertakeMinVel) Add(_Overtakes, count);
  }));
  _subs.Add(GameMessenger::AddListener(T::baddirectionovertake, [this](int count) {
    if (PlayerKph() > Common::Quest_BadDirectionOvertakeMinVel) Add(_badDirectionOvertakes, count);
  }));
  _subs.Add(GameMessenger::AddListener(T::highspeedseconds, [this](int seconds) {
    if (PlayerKph() > Common::Quest_HighSpeedMinVel) Add(_highSpeedSeconds, seconds);
  }));
  _subs.Add(GameMessenger::AddListener(T::baddirectionseconds, [this](int seconds) {
    if (PlayerKph() > Common::Quest_BadDirectionHighSpeedMinVel) Add(_badDirectionSeconds, seconds);
  }));
  _subs.Add(GameMessenger::AddListener(T::checkpoint, [this] {
    Add(_checkpoints, 1);
    Add(_checkpoints5, 1);
  }));
  _subs.Add(GameMessenger::AddListener(T::nightcheckpoint, [this] { Add(_nightcheckpoints5, 1); }));
  _subs.Add(GameMessenger::AddListener(T::winrace, [this] { _winRace = true; }));
  _subs.Add(GameMessenger::AddListener(T::winnightrace, [this] { _winNightRace = true; }));
  _subs.Add(GameMessenger::AddListener(T::endIngame, [this] { OnEndIngame(); }));
  StartCoroutine(iReport());
}

void QuestEventsManager::OnDestroy() { _subs.Clear(); }

Routine QuestEventsManager::iReport() {
  for (;;) {
    ReportEvents();
    co_await WaitForSeconds(kReportSeconds);
  }
}

void QuestEventsManager::OnEndIngame() {
  // Reporting comes first so that a full checkpoint group still counts before Reset drops it.
  // Metres are not reset and carry over into the next race.
  ReportEvents();
  Reset();
}

void QuestEventsManager::Reset() {
  _checkpoints5 = 0;
  _nightcheckpoints5 = 0;
}

void QuestEventsManager::ReportEvents() {
  if (_distanceMts >= 1000) {
    // 2350 metres report 2 km and leave 350 waiting.
    const int km = _distanceMts / 1000;
    Report("drive", km);
    _distanceMts -= km * 1000;
  }
  if (_checkpoints5 >= Common::Quest_CheckpointX) {
    Report("checkpointn5", 1);
    _checkpoints5 -= Common::Quest_CheckpointX;
  }
  if (_checkpoints >= 1) {
    Report("checkpoint", _checkpoints);
    _checkpoints = 0;
  }
  if (_nightcheckpoints5 >= Common::Quest_NightCheckpointX) {
    Debug::Log("_nightcheckpoints5: " + std::to_string(_nightcheckpoints5));
    Report("checkpointnight", 1);
    _nightcheckpoints5 -= Common::Quest_NightCheckpointX;
  }
  if (_Overtakes >= 1) {
    Report("overtake", _Overtakes);
    _Overtakes = 0;
  }
  if (_badDirectionOvertakes >= 1) {
    Report("overtakewrongway", _badDirectionOvertakes);
    _badDirectionOvertakes = 0;
  }
  // A single second stays in the counter until another joins it; 2 or more are reported together.
  if (_highSpeedSeconds > 1) {
    Report("driveseconds", _highSpeedSeconds);
    _highSpeedSeconds = 0;
  }
  if (_badDirectionSeconds > 1) {
    Report("wrongway", _badDirectionSeconds);
    _badDirectionSeconds = 0;
  }
  if (_winRace) {
    Report("versus", 1);
    _winRace = false;
  }
  if (_winNightRace) {
    Report("versusnight", 1);
    _winNightRace = false;
  }
}
