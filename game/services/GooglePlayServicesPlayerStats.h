#pragma once
// The player's spender category. There is no games service to compute it
// from the player's history: it is the setting "games.spender_category" (an
// ePlayerStatType name), else the authored default (churner unless set);
// uncategorized reads as churner. The first request of a run answers on the
// next frame, every later one at once with the same value.
#include <functional>

#include "engine/core/Behaviour.h"
#include "game/services/ePlayerStatType.h"

class GooglePlayServicesPlayerStats : public engine::MonoBehaviour {
 public:
  static constexpr const char* kCategorySetting = "games.spender_category";

  GooglePlayServicesPlayerStats() = default;
  GooglePlayServicesPlayerStats(const GooglePlayServicesPlayerStats& other)
      : MonoBehaviour(other), _defaultEditorType(other._defaultEditorType) {}

  void GetPlayerStatType(std::function<void(ePlayerStatType)> callback);
  void LoadStats(std::function<void(ePlayerStatType)> callback);

  ePlayerStatType PlayerStatType() const { return _PlayerStatType; }
  void setPlayerStatType(ePlayerStatType type) { _PlayerStatType = type; }

  // Authored.
  ePlayerStatType _defaultEditorType = ePlayerStatType::churner;

 private:
  engine::Routine iAnswerPlayerStatType();

  ePlayerStatType _PlayerStatType = ePlayerStatType::uncategorized;
  bool _gettingPlayerStatType = false;
  std::function<void(ePlayerStatType)> _playerStatTypeCallback;
  ePlayerStatType _playerStatTypeResult = ePlayerStatType::uncategorized;
  engine::RoutineHandle _gettingPlayerStatTypeRoutine;
};
