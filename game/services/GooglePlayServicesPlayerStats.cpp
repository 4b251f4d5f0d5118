/*
 * Answers requests for the spender category from a cached value, filled on the first request
 * through LoadStats. LoadStats calls back within the same call, so the cache is full before
 * GetPlayerStatType returns, while the first caller is answered by a coroutine. The result, the
 * ready flag and the pending callback pass to that coroutine through members.
 */
#include "game/services/GooglePlayServicesPlayerStats.h"

#include <string>

#include "engine/config/Settings.h"
#include "engine/core/Log.h"

using namespace engine;

void GooglePlayServicesPlayerStats::GetPlayerStatType(std::function<void(ePlayerStatType)> callback) {
  if (_PlayerStatType != ePlayerStatType::uncategorized) {
    if (callback) callback(_PlayerStatType);
    return;
  }
  // Cleared before the coroutine starts, so its loop ends only on the flag this request's load
  // sets.
  _gettingPlayerStatType = false;
  _playerStatTypeCallback = std::move(callback);
  _playerStatTypeResult = ePlayerStatType::uncategorized;
  if (_gettingPlayerStatTypeRoutine) StopCoroutine(_gettingPlayerStatTypeRoutine);
  _gettingPlayerStatTypeRoutine = StartCoroutine(iAnswerPlayerStatType());

  LoadStats([this](ePlayerStatType type) {
    // Uncategorized also marks an empty cache, so storing it would make the next request load
    // again.
    _playerStatTypeResult = type == ePlayerStatType::uncategorized ? ePlayerStatType::churner : type;
    _PlayerStatType = _playerStatTypeResult;
    _gettingPlayerStatType = true;
    _gettingPlayerStatTypeRoutine = RoutineHandle();
  });
}

void GooglePlayServicesPlayerStats::LoadStats(std::function<void(ePlayerStatType)> callback) {
  ePlayerStatType type = _defaultEditorType;
  std::string name = Settings::Instance().GetString(kCategorySetting);
  if (!name.empty()) {
    // The match is exact: "churner" is taken, "Churner" is logged and leaves the default in place.
    if (auto named = PlayerStatTypeFromName(name)) {
      type = *named;
    } else {
      Debug::LogError(std::string("GooglePlayServicesPlayerStats: setting \"") + kCategorySetting + "\" is \"" + name +
                      "\", not a spender category; using " + std::string(ToString(type)));
    }
  }
  if (callback) callback(type);
}

Routine GooglePlayServicesPlayerStats::iAnswerPlayerStatType() {
  // At least one frame, even though the category is known in the same call.
  do {
    co_await NextFrame();
  } while (!_gettingPlayerStatType);
  // Moved out first, so the member is already empty if the callback makes a new request.
  auto callback = std::move(_playerStatTypeCallback);
  _playerStatTypeCallback = nullptr;
  if (callback) callback(_playerStatTypeResult);
}
