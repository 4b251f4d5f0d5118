#include "game/core/PushIapConfiguration.h"

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/ads/QzoWrapper.h"
#include "game/ads/RemotePropertyKeys.h"
#include "game/core/Common.h"
#include "game/core/Configuration.h"
#include "game/core/TimeConfiguration.h"
#include "game/store/MyStore.h"
#include "game/store/eStoreId.h"

using namespace engine;

namespace {

constexpr const char* kNextPushIapKey = "NextPushIapTime";
constexpr const char* kNextStarterPackKey = "NextStarterPackTime";
constexpr const char* kStoreStarterPackLimitKey = "StoreStarterPackLimitTime";
constexpr const char* kStorePremiumPackLimitKey = "StorePremiumPackLimitTime";
constexpr const char* kStarterPushedTimesKey = "StarterPushedTimes";
constexpr const char* kCustomPackPushedKey = "custom_pack_pushed";
constexpr const char* kReviveRewardedPlayedTimesKey = "revive_show_rewarded_playedtimes";

// The first starter-pack window of a new player, hours.
constexpr int kFirstStoreWindowHours = 72;
// Wait after a starter-pack offer before the next one, hours.
constexpr int kStarterPackRepeatHours = 72;
// Races of this app run between two offers to a non-spender.
constexpr int kRacesBetweenOffers = 2;

DateTime ReadDate(const char* key) { return TimeConfiguration::Parse(PlayerPrefs::GetString(key, "")); }

void StoreDate(const char* key, const DateTime& date) { PlayerPrefs::SetString(key, TimeConfiguration::Serialize(date)); }

DateTime HoursFromNow(int hours) { return TimeConfiguration::Now().AddHours(hours); }

int GamesPlayedInSession() { return Configuration::Instance().GameMode().GamesPlayedInSession(); }

int RemoteInt(const char* name, int fallback) { return QzoWrapper::Instance().GetIntProperty(name, fallback); }

}  // namespace

DateTime PushIapConfiguration::getNextTimePushIap() const { return ReadDate(kNextPushIapKey); }
void PushIapConfiguration::setNextTimePushIap(int hours) { StoreDate(kNextPushIapKey, HoursFromNow(hours)); }

DateTime PushIapConfiguration::GetNextTimeStarterPack() const { return ReadDate(kNextStarterPackKey); }
void PushIapConfiguration::SetNextTimeStarterPack(int hours) { StoreDate(kNextStarterPackKey, HoursFromNow(hours)); }

void PushIapConfiguration::SetNextTimeStarterPackNotification(int) {}

DateTime PushIapConfiguration::GetStoreStarterPackLimitTime() const { return ReadDate(kStoreStarterPackLimitKey); }
void PushIapConfiguration::SetStoreStarterPackLimitTime(int hours) {
  StoreDate(kStoreStarterPackLimitKey, HoursFromNow(hours));
}

DateTime PushIapConfiguration::GetStorePremiumPackLimitTime() const { return ReadDate(kStorePremiumPackLimitKey); }
void PushIapConfiguration::SetStorePremiumPackLimitTime(int days) {
  StoreDate(kStorePremiumPackLimitKey, TimeConfiguration::Now().AddDays(days));
}

bool PushIapConfiguration::GetShowPushIap(bool spender) {
  DateTime now = TimeConfiguration::Now();
  if (spender) {
    int seconds = RemoteInt(RemotePropertyKeys::kSpenderPushIapSeconds, 90);
    if (_lastPushedTime.AddSeconds(seconds) < now) {
      _lastPushedTime = now;
      return true;
    }
    return false;
  }
  return GamesPlayedInSession() - _lastPartidasPushed >= kRacesBetweenOffers && getNextTimePushIap() < now;
}

void PushIapConfiguration::SetPushIapShowed() {
  _lastPushedTime = TimeConfiguration::Now();
  setNextTimePushIap(Common::PushIapNextHours);
  _lastPartidasPushed = GamesPlayedInSession();
}

bool PushIapConfiguration::GetPushStarterPack(bool spender) const {
  if (BothStarterPacksBought()) return false;
  DateTime now = TimeConfiguration::Now();
  if (spender) return GetStoreStarterPackLimitTime() > now;
  int pushed = PlayerPrefs::GetInt(kStarterPushedTimesKey, 0);
  if (pushed == 1) return GetNextTimeStarterPack() < now;
  if (pushed >= 2) return false;
  if (GamesPlayedInSession() - _lastPartidasPushed >= kRacesBetweenOffers) return true;
  return GetNextTimeStarterPack() < now;
}

void PushIapConfiguration::SetStarterPackPushed() {
  if (!BothStarterPacksBought()) {
    SetNextTimeStarterPack(kStarterPackRepeatHours);
    SetStoreStarterPackLimitTime(Common::StarterPackDurationHours);
  }
  PlayerPrefs::SetInt(kStarterPushedTimesKey, PlayerPrefs::GetInt(kStarterPushedTimesKey, 0) + 1);
  setNextTimePushIap(Common::PushIapNextHours);
  _lastPartidasPushed = GamesPlayedInSession();
}

void PushIapConfiguration::SetIapBought() {
  if (!BothStarterPacksBought()) SetNextTimeStarterPack(Common::StarterPackNextPushHours);
}

void PushIapConfiguration::InitStarterPacks() {
  Debug::Log("InitStarterPacks");
  if (GetNextTimeStarterPack() == DateTime::MinValue()) {
    SetNextTimeStarterPack(Common::StarterPackNextPushHours);
    SetStoreStarterPackLimitTime(kFirstStoreWindowHours);
  }
}

// A negative remote value switches the rewarded revive off.
bool PushIapConfiguration::GetShowRewardedRevives() const {
  int every = RemoteInt(RemotePropertyKeys::kReviveShowRewardedPlayedTimes, Common::ReviveShowRewardedPlayedTimes);
  return every >= 0 && PlayerPrefs::GetInt(kReviveRewardedPlayedTimesKey, 0) >= every;
}

void PushIapConfiguration::AddReviveRewardedPlayedTimes() {
  PlayerPrefs::SetInt(kReviveRewardedPlayedTimesKey, PlayerPrefs::GetInt(kReviveRewardedPlayedTimesKey, 0) + 1);
}

void PushIapConfiguration::ResetReviveRewardedPlayedTimes() { PlayerPrefs::SetInt(kReviveRewardedPlayedTimesKey, 0); }

bool PushIapConfiguration::GetShowMultiplicadorCoins() const {
  return RemoteInt(RemotePropertyKeys::kShowMultiplicadorCoins, 1) == 1;
}

bool PushIapConfiguration::GetShowRewardedCoinsX2() const {
  return RemoteInt(RemotePropertyKeys::kShowRewardedCoinsX2, 1) == 1;
}

void PushIapConfiguration::SetCustomPackPushed() { PlayerPrefs::SetInt(kCustomPackPushedKey, 1); }

bool PushIapConfiguration::GetCustomPackPushed() const { return PlayerPrefs::GetInt(kCustomPackPushedKey, 0) == 1; }

// Without a store in the scene, or with a pack missing from its catalogue,
// the packs count as not owned.
bool PushIapConfiguration::BothStarterPacksBought() {
  MyStore* store = MyStore::Instance();
  if (store == nullptr) return false;
  auto owned = [store](eStoreId id) {
    auto* product = store->FindProduct(id);
    return product != nullptr && product->IsBought();
  };
  return owned(eStoreId::StarterPack1) && owned(eStoreId::StarterPack2);
}
