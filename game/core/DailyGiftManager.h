#pragma once
// The daily gift: a present once a day in a cycle of five days, coins on
// days 1 to 4 and on day 5 a bike or a rider (one cycle a bike, the next a
// rider), or coins when none is left to give. The day is judged on the
// server's clock (DateTimeWebServiceClient), never the device's.
//
// The main menu asks ShowDailyGift each time it opens. Once the menu
// tutorial is finished the server time is fetched, and on its answer the
// gift is due when the stored next time has passed, or, before any gift was
// given, once a race has been started in this app run. A due gift opens
// "UiDailyGift" over the menu, is granted through the store and announced
// with `give_dailygift`.
//
// What keeps a gift from being lost or paid twice:
// - the due test runs on each answer against the schedule stored then, so
//   two requests in flight grant once;
// - the schedule ("DailyGiftIndex", "DailyGiftNextTime", "daily_gift_driver")
//   is written before the grant, and the store's flush after the grant
//   commits both together;
// - no answer, an error or the minimum date (a server time that did not
//   parse) grants nothing and stores nothing;
// - a stored next time more than two days ahead of the server time (a clock
//   set back, or a time stored from a clock that ran ahead) is brought back
//   to two days ahead and stored, so a corrected clock waits at most two days;
//   a clock moved far forward gives one gift and one step of the cycle.
//
// One manager is kept: a later copy destroys itself at creation.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/format/DateTime.h"
#include "game/core/eDailyGift.h"

class DateTimeWebServiceClient;

class DailyGiftManager : public engine::MonoBehaviour {
 public:
  // The lowest coin price of a bike the fifth day may give.
  static constexpr int cMinBikePriceLimit = 13000;
  // How far ahead of the server time a stored next time may lie.
  static constexpr double kMaxDaysAhead = 2.0;

  static constexpr const char* kIndexKey = "DailyGiftIndex";
  static constexpr const char* kNextTimeKey = "DailyGiftNextTime";
  static constexpr const char* kDriverKey = "daily_gift_driver";

  static DailyGiftManager* Instance();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Shows and grants the gift when it is due.
  void ShowDailyGift();
  // Fetches the server time into `_now`; the callback, when given, hears
  // true once a usable time has arrived (never on an error).
  void GetWebServiceTime(std::function<void(bool)> callback = {});

  // The day of the next gift (an unknown stored number reads as day 1).
  eDailyGift GetGift() const;
  // 1500, 3000, 6000, 10000 and 60000 coins for days 1 to 5; 0 otherwise.
  static int GetGiftCoins(int day);
  // The cheapest coin bike (rider) the player does not own, priced at
  // cMinBikePriceLimit or more (riders at any price); ties go to the lower
  // bike (rider) number. None when there is none.
  engine::GameObject* GetGiftBike() const;
  engine::GameObject* GetGiftDriver() const;
  bool GetIsDriverGift() const;
  void SetIsDriverGift();

  void GiveGift(eDailyGift day, int coins, engine::GameObject* bike, engine::GameObject* driver);
  void ShowUIAndGiveGift();
  void SetNextGift(eDailyGift day);
  void SetNextTime(const engine::DateTime& date);
  // The stored next time; the minimum date when none is stored.
  engine::DateTime GetNextTime() const;

  // The last server time received; the minimum date until one arrives.
  const engine::DateTime& Now() const { return _now; }

 private:
  // The due test and the grant, on a server time just received.
  void OnServerTime();

  static engine::Ref<DailyGiftManager> s_instance;

  engine::Ref<DateTimeWebServiceClient> _dateTimeSource;
  engine::DateTime _now;
};
