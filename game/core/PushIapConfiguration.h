#pragma once
// Timing of the pushed store offers and of the starter packs, and the
// revive and coin-reward switches read by the end-of-race screens. Times are
// the device's local clock, stored as 12-digit date texts; a missing one
// reads as the minimum date ("long ago"). "Spender" is the caller's verdict
// on the player's spender category.
//
// The clock is the player's to set. The next-offer and starter-pack times
// are never read as more than 72 hours ahead (the longest wait the game
// sets): one further ahead is brought back to now + 72 h and stored. A clock
// moved forward simply finds the waits over and the store window closed.
#include "engine/format/DateTime.h"

class PushIapConfiguration {
 public:
  engine::DateTime getNextTimePushIap() const;
  void setNextTimePushIap(int hours);
  engine::DateTime GetNextTimeStarterPack() const;
  void SetNextTimeStarterPack(int hours);
  // Kept for its callers; schedules nothing.
  void SetNextTimeStarterPackNotification(int hours);
  engine::DateTime GetStoreStarterPackLimitTime() const;
  void SetStoreStarterPackLimitTime(int hours);
  engine::DateTime GetStorePremiumPackLimitTime() const;
  void SetStorePremiumPackLimitTime(int days);

  // Whether a store offer may be pushed now. For a spender this also starts
  // the next waiting period when it answers true.
  bool GetShowPushIap(bool spender);
  void SetPushIapShowed();

  bool GetPushStarterPack(bool spender) const;
  void SetStarterPackPushed();
  // A store pack was granted: the next starter-pack offer waits 48 hours.
  void SetIapBought();
  // First start of the app: the first offer waits 48 hours and the store's
  // window is open for 72.
  void InitStarterPacks();

  bool GetShowRewardedRevives() const;
  void AddReviveRewardedPlayedTimes();
  void ResetReviveRewardedPlayedTimes();
  bool GetShowMultiplicadorCoins() const;
  bool GetShowRewardedCoinsX2() const;

  void SetCustomPackPushed();
  bool GetCustomPackPushed() const;

  // Revive offers made in this app run (the revive screen counts them).
  int RevivesPushedTimes() const { return _revivesPushedTimes; }
  void setRevivesPushedTimes(int times) { _revivesPushedTimes = times; }

 private:
  // Both starter packs are owned, so neither is offered again.
  static bool BothStarterPacksBought();

  engine::DateTime _lastPushedTime = *engine::DateTime::Make(2000, 1, 1);
  int _lastPartidasPushed = 0;
  int _revivesPushedTimes = 0;
};
