/*
 * Runs the gift as a chain: ShowDailyGift asks for the server time, the answer is kept in `_now`,
 * OnServerTime compares it with the stored next time, and ShowUIAndGiveGift picks the present,
 * moves the schedule on, opens the screen and hands over to GiveGift. The day index, the next time
 * and the bike-or-rider flag live in the preferences, so the cycle carries over between app runs.
 * SetNextGift and the due test both count from `_now`, so a server time must have arrived before
 * either runs.
 */
#include "game/core/DailyGiftManager.h"

#include <array>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/CachedLookup.h"
#include "game/core/Configuration.h"
#include "game/core/GameMessenger.h"
#include "game/core/Main.h"
#include "game/core/PrefabsList.h"
#include "game/core/TimeConfiguration.h"
#include "game/online/DateTimeWebServiceClient.h"
#include "game/riding/CarAccesories.h"
#include "game/riding/CarController.h"
#include "game/riding/CarDriver.h"
#include "game/store/MyStore.h"
#include "game/ui/GuiManager.h"
#include "game/ui/UiDailyGift.h"

using namespace engine;

namespace {

// The menu tutorial's last state: the player has been through it.
constexpr int kTutorialFinished = 3;

// Indexed from 0, so day 1 is entry 0. The last amount is paid only when the fifth day has no bike
// or rider to give.
constexpr std::array<int, kDailyGiftDays> kCoinsByDay = {1500, 3000, 6000, 10000, 60000};

// The cheapest template that `accept` takes; ties go to the lower number.
// `accept` answers the price and the bike or rider number of a template it
// takes, nothing for one it leaves.
template <class Accept>
GameObject* Cheapest(const std::vector<GameObject*>& templates, Accept&& accept) {
  GameObject* best = nullptr;
  std::tuple<int, int> bestKey{};
  for (GameObject* candidate : templates) {
    std::optional<std::tuple<int, int>> key = candidate ? accept(*candidate) : std::nullopt;
    if (!key) continue;
    // The `!best` test lets the first accepted template in, since `bestKey` starts at (0, 0) and
    // no positive price is below that. Tuples compare price first: (15000, 4) loses to (15000, 2),
    // and both lose to (14000, 9).
    if (!best || *key < bestKey) {
      best = candidate;
      bestKey = *key;
    }
  }
  return best;
}

}  // namespace

Ref<DailyGiftManager> DailyGiftManager::s_instance;

DailyGiftManager* DailyGiftManager::Instance() {
  DailyGiftManager* instance = s_instance.get();
  return instance && !instance->destroyed() ? instance : nullptr;
}

void DailyGiftManager::Awake() {
  if (DailyGiftManager* current = Instance(); current && current != this) {
    // Switched off at once so nothing of the copy runs; freed at the end of
    // the frame.
    gameObject()->SetActive(false);
    Destroy(gameObject());
    return;
  }
  s_instance = this;
}

// Passes no callback, so this fetch only fills `_now` and never grants a gift.
void DailyGiftManager::Start() { GetWebServiceTime(); }

void DailyGiftManager::OnDestroy() {
  // A rejected copy is destroyed too; the comparison keeps it from clearing the reference to the
  // manager that stays.
  if (s_instance.get() == this) s_instance.reset();
}

// The callback is dropped without a call when there is no client, on an error or on an unreadable
// time, so a caller must not wait for it to learn of a failure. `_now` is set before the call
// because OnServerTime reads it.
void DailyGiftManager::GetWebServiceTime(std::function<void(bool)> callback) {
  DateTimeWebServiceClient* source = FindCached<DateTimeWebServiceClient>(_dateTimeSource);
  if (!source) {
    Debug::LogError("DailyGiftManager: no server-time client in the scene; no daily gift");
    return;
  }
  // The answer may come after this manager is gone, so the lambda holds a Ref and checks it
  // instead of using `this`.
  Ref<DailyGiftManager> self(this);
  source->GetTime([self, callback = std::move(callback)](const DateTime& date, const std::optional<OrvError>& error) {
    DailyGiftManager* manager = self.get();
    if (!manager || manager->destroyed()) return;
    if (error) {
      Debug::Log("DailyGiftManager: no server time (" + error->Message + ")");
      return;
    }
    // The server's time did not parse: no day can be judged on it.
    if (date == DateTime::MinValue()) {
      Debug::LogWarning("DailyGiftManager: the server time could not be read; no daily gift this time");
      return;
    }
    manager->_now = date;
    if (callback) callback(true);
  });
}

void DailyGiftManager::ShowDailyGift() {
  if (Configuration::Instance().GetTutorialState() != kTutorialFinished) return;
  Ref<DailyGiftManager> self(this);
  GetWebServiceTime([self](bool) {
    if (DailyGiftManager* manager = self.get()) manager->OnServerTime();
  });
}

void DailyGiftManager::OnServerTime() {
  const DateTime next = GetNextTime();
  if (next == DateTime::MinValue()) {
    // No gift was ever given: the first one follows a race of this run.
    if (Configuration::Instance().GameMode().GamesPlayedInSession() <= 0) return;
  } else {
    // With the server at noon on the 7th, a next time on the 12th is stored again as noon on the
    // 9th, and nothing is granted on this answer.
    const DateTime latest = _now.AddDays(kMaxDaysAhead);
    if (next > latest) {
      SetNextTime(latest);
      Debug::Log("DailyGiftManager: the next gift was set for " + next.ToString() + ", more than two days after " +
                 _now.ToString() + "; it is now due at " + latest.ToString());
      return;
    }
    // Strictly earlier: a next time equal to the server time is not due yet. A second answer
    // arriving just after a grant stops here, as the next time has already moved ahead.
    if (!(next < _now)) return;
  }
  ShowUIAndGiveGift();
}

void DailyGiftManager::ShowUIAndGiveGift() {
  // Checked before the schedule is touched, so without a store the same day stays due.
  if (!MyStore::Instance()) {
    Debug::LogError("DailyGiftManager: no store to grant the daily gift; nothing given");
    return;
  }
  const eDailyGift day = GetGift();
  const int coins = GetGiftCoins(static_cast<int>(day));
  // The candidate is chosen every day, so the screen can show the coming
  // fifth day's present.
  GameObject* bike = nullptr;
  GameObject* driver = nullptr;
  if (GetIsDriverGift()) {
    driver = GetGiftDriver();
  } else {
    bike = GetGiftBike();
  }

  // The schedule first: the store's flush after the grant commits both, so
  // a stop at any point neither repeats nor loses the gift.
  SetNextGift(day);
  // Flipped only after the present was picked above, as the choice reads this flag. It also flips
  // when the fifth day falls back to coins, so the next cycle looks for the other kind.
  if (day == eDailyGift::day5) SetIsDriverGift();

  // The screen is optional: if it cannot be opened, the grant below still goes ahead.
  if (GuiManager* gui = GuiManager::Instance()) {
    if (GameObject* screen = gui->AddGui("UiDailyGift")) {
      if (auto* ui = screen->GetComponent<UiDailyGift>()) ui->Init(day, coins, bike, driver);
    }
  }
  GiveGift(day, coins, bike, driver);
}

// The bike and rider count only on day 5; on other days they are passed along for display and
// coins are paid. On day 5 a bike goes before a rider, and coins follow when neither yields its
// component.
void DailyGiftManager::GiveGift(eDailyGift day, int coins, GameObject* bike, GameObject* driver) {
  MyStore* store = MyStore::Instance();
  if (!store) {
    Debug::LogError("DailyGiftManager: no store to grant the daily gift; nothing given");
    return;
  }
  if (day == eDailyGift::day5) {
    if (auto* controller = bike ? bike->GetComponent<CarController>() : nullptr) {
      store->GiveCar(controller->BikeType());
      GameMessenger::Broadcast(GameMessageType::give_dailygift);
      return;
    }
    if (auto* rider = driver ? driver->GetComponent<CarDriver>() : nullptr) {
      store->GiveDriver(rider->DriverType());
      GameMessenger::Broadcast(GameMessageType::give_dailygift);
      return;
    }
  }
  if (coins > 0) {
    store->GiveCoins(coins, eCurrency::coin1);
    GameMessenger::Broadcast(GameMessageType::give_dailygift);
  }
}

eDailyGift DailyGiftManager::GetGift() const {
  int index = PlayerPrefs::GetInt(kIndexKey, 0);
  // A number outside the cycle (a damaged or foreign value) would pay
  // nothing for ever; the cycle starts again instead.
  if (index < 0 || index >= kDailyGiftDays) return eDailyGift::day1;
  return static_cast<eDailyGift>(index);
}

int DailyGiftManager::GetGiftCoins(int day) {
  return day >= 0 && day < kDailyGiftDays ? kCoinsByDay[static_cast<size_t>(day)] : 0;
}

GameObject* DailyGiftManager::GetGiftBike() const {
  PrefabsList* registry = PrefabsList::Instance();
  MyStore* store = MyStore::Instance();
  if (!registry || !store) return nullptr;
  return Cheapest(registry->getBikes(), [&](const GameObject& t) -> std::optional<std::tuple<int, int>> {
    auto* controller = t.GetComponent<CarController>();
    auto* shop = t.GetComponent<CarAccesories>();
    if (!controller || !shop) return std::nullopt;
    const Price& price = shop->Price();
    // A price of exactly cMinBikePriceLimit is accepted.
    if (price.Currency() == eCurrency::IapCash || price.Quantity() < cMinBikePriceLimit) return std::nullopt;
    ProductCar* product = store->FindCar(controller->BikeType());
    if (!product || product->IsBought()) return std::nullopt;
    return std::tuple{price.Quantity(), static_cast<int>(controller->BikeType())};
  });
}

GameObject* DailyGiftManager::GetGiftDriver() const {
  PrefabsList* registry = PrefabsList::Instance();
  MyStore* store = MyStore::Instance();
  if (!registry || !store) return nullptr;
  return Cheapest(registry->getDrivers(), [&](const GameObject& t) -> std::optional<std::tuple<int, int>> {
    auto* rider = t.GetComponent<CarDriver>();
    if (!rider || rider->Price().Currency() == eCurrency::IapCash) return std::nullopt;
    ProductDriver* product = store->FindDriver(rider->DriverType());
    if (!product || product->IsBought()) return std::nullopt;
    return std::tuple{rider->Price().Quantity(), static_cast<int>(rider->DriverType())};
  });
}

bool DailyGiftManager::GetIsDriverGift() const { return PlayerPrefs::GetInt(kDriverKey, 0) == 1; }

void DailyGiftManager::SetIsDriverGift() { PlayerPrefs::SetInt(kDriverKey, GetIsDriverGift() ? 0 : 1); }

// Day 3, stored as 2, moves on to 3; day 5 wraps to 0. The wait starts at the server time of this
// grant, not at the old due time: a gift due at 10:00 but taken at 18:00 makes the next one due
// after 18:00 the following day. With debug tools on, the wait is one minute.
void DailyGiftManager::SetNextGift(eDailyGift day) {
  const int next = day == eDailyGift::day5 ? 0 : static_cast<int>(day) + 1;
  PlayerPrefs::SetInt(kIndexKey, next);
  const bool debug = Main::Instance() && Main::Instance()->DebugTools();
  SetNextTime(debug ? _now.AddMinutes(1.0) : _now.AddDays(1.0));
}

void DailyGiftManager::SetNextTime(const DateTime& date) {
  PlayerPrefs::SetString(kNextTimeKey, TimeConfiguration::Serialize(date));
}

DateTime DailyGiftManager::GetNextTime() const {
  return TimeConfiguration::Parse(PlayerPrefs::GetString(kNextTimeKey, ""));
}
