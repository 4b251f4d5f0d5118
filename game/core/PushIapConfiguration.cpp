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
// No offer time is ever set further ahead than this, hours.
constexpr int kLongestWaitHours = 72;

DateTime ReadDate(const char* key) { return TimeConfiguration::Parse(PlayerPrefs::GetString(key, "")); }

void StoreDate(const char* key, const DateTime& date) { PlayerPrefs::SetString(key, TimeConfiguration::Serialize(date)); }

// An offer time further ahead than the longest wait the game ever sets can
// only have been stored before the clock was set back; read as it stands it
// would hold the offer (or keep a window open) for as long as the clock was
// moved. It is brought back to the longest wait from now, and stored.
DateTime ReadOfferDate(const char* key) {
  DateTime stored = ReadDate(key);
  DateTime latest = TimeConfiguration::Now().AddHours(kLongestWaitHours);
  if (stored <= latest) return stored;
  Debug::LogWarning(std::string("PushIapConfiguration: \"") + key + "\" " + TimeConfiguration::Serialize(stored) +
                    " is more than " + std::to_string(kLongestWaitHours) + " h ahead; now " +
                    TimeConfiguration::Serialize(latest));
  StoreDate(key, latest);
  return ReadDate(key);
}

DateTime HoursFromNow(int hours) { return TimeConfiguration::Now().AddHours(hours); }

int GamesPlayedInSession() { return Configuration::Instance().GameMode().GamesPlayedInSession(); }

int RemoteInt(const char* name, int fallback) { return QzoWrapper::Instance().GetIntProperty(name, fallback); }

}  // namespace

DateTime PushIapConfiguration::getNextTimePushIap() const { return ReadOfferDate(kNextPushIapKey); }
void PushIapConfiguration::setNextTimePushIap(int hours) { StoreDate(kNextPushIapKey, HoursFromNow(hours)); }

DateTime PushIapConfiguration::GetNextTimeStarterPack() const { return ReadOfferDate(kNextStarterPackKey); }
void PushIapConfiguration::SetNextTimeStarterPack(int hours) { StoreDate(kNextStarterPackKey, HoursFromNow(hours)); }

void PushIapConfiguration::SetNextTimeStarterPackNotification(int) {}

DateTime PushIapConfiguration::GetStoreStarterPackLimitTime() const {
  return ReadOfferDate(kStoreStarterPackLimitKey);
}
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
    // An offer shown "later than now" in this run means the clock was set
    // back since; the interval starts again from now.
    if (_lastPushedTime > now) _lastPushedTime = now;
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
