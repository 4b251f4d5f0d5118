// What changes what the player owns: coin purchases, gifts, and the grant
// of real-money packs and subscriptions.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/Configuration.h"
#include "game/core/GameMessenger.h"
#include "game/core/TimeConfiguration.h"
#include "game/services/FirebaseManager.h"
#include "game/services/WyqAnalyticsController.h"
#include "game/store/MyStore.h"

using namespace engine;

namespace {

constexpr const char* kHasBoughtKey = "HasBought";
// Lives are not a catalogue product; CheckStateSubscription compares daily ids with this one and
// sends matches to the bike configuration.
constexpr const char* kDailyLivesId = "Lives";

// Analytics take whole numbers; a quantity is truncated toward zero and
// held within int's range.
int WholeForAnalytics(double quantity) {
  // NaN and the infinities have no whole value, so they are reported as 0.
  if (!std::isfinite(quantity)) return 0;
  double whole = std::trunc(quantity);
  // Casting a double outside int's range is undefined in C++, so the limits are tested before the
  // cast: 3000000000 becomes 2147483647, while 12.9 simply becomes 12.
  if (whole >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (whole <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(whole);
}

void ReportItemBuy(const std::string& item, int price) {
  if (WyqAnalyticsController* analytics = WyqAnalyticsController::Instance()) analytics->ItemBuy(item, price);
}

void ReportItemWin(const std::string& item, int amount) {
  if (WyqAnalyticsController* analytics = WyqAnalyticsController::Instance()) analytics->ItemWin(item, amount);
}

// Does nothing when the backend or its analytics part is absent, so a purchase does not depend on
// either.
void ReportCoinsSpent(eAccesory kind, int amount) {
  FirebaseManager* backend = FirebaseManager::Instance();
  FirebaseAnalyticsManager* analytics = backend ? backend->Analytics.get() : nullptr;
  if (!analytics) return;
  analytics->SendEvent("spend_virtual_currency", "item_name", std::string(ToString(kind)), "virtual_currency_name",
                       "coin1", "value", static_cast<std::int64_t>(amount));
}

// Label for logs and analytics, made of bike name, kind name and index. It is not the product id
// and cannot be used to look a product up.
std::string AccesoryItemName(eBike bike, eAccesory kind, int index) {
  return std::string(ToString(bike)) + " " + std::string(ToString(kind)) + " " + std::to_string(index);
}

}  // namespace

// The transaction reports its result through the lambda, which notes it in bought and passes it on
// to the caller. The caller's callback therefore runs before the broadcast, the analytics and the
// save. The lambda refers to locals, which works because it runs before Excecute returns.
void MyStore::BuyCar(eBike bike, int price, eCurrency coin, const TransactionVirtual::ExcecuteDelegate& callback) {
  bool bought = false;
  TransactionVirtual purchase(price, 1, FindCar(bike), FindCurrency(coin), true);
  purchase.Excecute(*this, [&](TransactionVirtual& t, bool ok) {
    bought = ok;
    if (callback) callback(t, ok);
  });
  if (!bought) return;
  GameMessenger::Broadcast(GameMessageType::buybike);
  ReportItemBuy(std::string(ToString(bike)), price);
  SaveStorage();
}

// Same flow as BuyCar, with the rider product and its own message.
void MyStore::BuyDriver(eDriver driver, int price, eCurrency coin,
                        const TransactionVirtual::ExcecuteDelegate& callback) {
  bool bought = false;
  TransactionVirtual purchase(price, 1, FindDriver(driver), FindCurrency(coin), true);
  purchase.Excecute(*this, [&](TransactionVirtual& t, bool ok) {
    bought = ok;
    if (callback) callback(t, ok);
  });
  if (!bought) return;
  GameMessenger::Broadcast(GameMessageType::buydriver);
  ReportItemBuy(std::string(ToString(driver)), price);
  SaveStorage();
}

// The callback is parked in a member until the result is known. Both exits move it out and clear
// the member before calling it, so a callback that starts another BuyAccesory does not have its
// new callback wiped.
void MyStore::BuyAccesory(eBike bike, eAccesory kind, int index, BuyCallback callback) {
  _buyAccesoryCallback = std::move(callback);
  ProductAccesory* product = FindAccesory(bike, kind, index);
  if (!product) {
    Debug::LogError("MyStore BuyAccesory: no product for " + AccesoryItemName(bike, kind, index));
    BuyCallback pending = std::move(_buyAccesoryCallback);
    _buyAccesoryCallback = nullptr;
    if (pending) pending(false);
    return;
  }
  // The price comes from the product itself, not from the caller as in BuyCar and BuyDriver.
  int amount = product->Price().Quantity();
  bool paint = kind == eAccesory::Paint;
  bool bought = false;
  // The last argument makes the purchase buy-once. It is false for paint, so owning the paint does
  // not block buying it again.
  TransactionVirtual purchase(amount, 1, product, FindCurrency(product->Price().Currency()), !paint);
  purchase.Excecute(*this, [&](TransactionVirtual&, bool ok) {
    bought = ok;
    BuyCallback pending = std::move(_buyAccesoryCallback);
    _buyAccesoryCallback = nullptr;
    if (pending) pending(ok);
    // A refused purchase has already been answered; the steps below are only for one that went
    // through.
    if (!ok) return;
    if (paint) GameMessenger::Broadcast(GameMessageType::changepaint);
    ReportCoinsSpent(kind, amount);
    SaveStorage();
  });
  if (bought) ReportItemBuy(AccesoryItemName(bike, kind, index), amount);
}

// Sends no game message, even when the id belongs to a bike or rider. Code that listens for
// buybike or buydriver needs BuyCar or BuyDriver.
void MyStore::BuyProduct(const std::string& id, double price, eCurrency coin,
                         const TransactionVirtual::ExcecuteDelegate& callback) {
  bool bought = false;
  TransactionVirtual purchase(price, 1, Store::FindProduct(id), FindCurrency(coin), true);
  purchase.Excecute(*this, [&](TransactionVirtual& t, bool ok) {
    bought = ok;
    if (callback) callback(t, ok);
  });
  if (!bought) return;
  ReportItemBuy(id, WholeForAnalytics(price));
  SaveStorage();
}

void MyStore::GiveCoins(double quantity, eCurrency coin) {
  Currency* currency = FindCurrency(coin);
  // IapCash ends here too, since it has no Currency object.
  if (!currency) {
    Debug::LogError("MyStore GiveCoins: no currency " + std::string(ToString(coin)));
    return;
  }
  Give(currency, quantity);
  SaveStorage();
  ReportItemWin(std::string(ToString(coin)), WholeForAnalytics(quantity));
}

void MyStore::GiveCar(eBike bike) {
  ProductCar* car = FindCar(bike);
  if (!car) {
    Debug::LogError("MyStore GiveCar: no product for " + std::string(ToString(bike)));
    return;
  }
  Give(car, 1);
  SaveStorage();
  ReportItemWin(std::string(ToString(bike)), 1);
}

void MyStore::GiveAccesory(eBike bike, eAccesory kind, int index) {
  ProductAccesory* product = FindAccesory(bike, kind, index);
  if (!product) {
    Debug::LogError("MyStore GiveAccesory: no product for " + AccesoryItemName(bike, kind, index));
    return;
  }
  Give(product, 1);
  SaveStorage();
  ReportItemWin(AccesoryItemName(bike, kind, index), 1);
}

void MyStore::GiveDriver(eDriver driver) {
  ProductDriver* product = FindDriver(driver);
  if (!product) {
    Debug::LogError("MyStore GiveDriver: no product for " + std::string(ToString(driver)));
    return;
  }
  Give(product, 1);
  SaveStorage();
  ReportItemWin(std::string(ToString(driver)), 1);
}

// Adds to the stock, so 2 owned and 3 given makes 5. Nothing goes to analytics, and the missing
// product is left for the caller to log, as the daily grants do.
bool MyStore::GiveProduct(const std::string& id, double quantity) {
  Product* product = Store::FindProduct(id);
  if (!product) return false;
  product->setStock(product->stock() + quantity);
  SaveStorage();
  return true;
}

// Refusals answer false before any state changes. Otherwise the order is stock, ads, payer marks,
// subscription benefits, save, answer.
void MyStore::GrantPack(eStoreId pack, BuyCallback callback) {
  // The rewarded-video coins and the subscription offer's entry are not
  // sold: granting them would mark the player a payer for nothing.
  if (pack == eStoreId::PackRewarded || pack == eStoreId::Subscription) {
    Debug::LogError("MyStore GrantPack: " + std::string(ToString(pack)) + " is not granted");
    if (callback) callback(false);
    return;
  }
  ProductIAP* product = FindProduct(pack);
  if (!product) {
    Debug::LogError("MyStore GrantPack: no pack " + std::string(ToString(pack)));
    if (callback) callback(false);
    return;
  }
  // Counts grants instead of setting a flag, so buying the same pack twice gives a stock of 2.
  product->setStock(product->stock() + 1);
  if (product->RemoveAds()) {
    Configuration::Instance().SetAdsDisabled();
    // A pack that removes ads also raises the stock of the remove-ads product, so that product
    // reads as owned as well.
    if (ProductIAP* removeAds = FindProduct(eStoreId::RemoveAds)) removeAds->setStock(removeAds->stock() + 1);
  }
  Configuration::Instance().Pushiap().SetIapBought();
  PlayerPrefs::SetInt(kHasBoughtKey, 1);
  // The stock was raised above, so the subscription already counts as owned when its benefits are
  // applied.
  if (dynamic_cast<SubscriptionProduct*>(product)) CheckStateSubscription(product->id());
  // Written before the answer, so a granted pack survives a crash right
  // after the purchase.
  SaveStorage();
  if (callback) callback(true);
}

// Does not test ownership itself: Start asks IsBought first, and GrantPack has just raised the
// stock. Two marks in the extra data keep benefits from repeating: isGivePrice for the one-time
// packs and lastGiveTicks for the daily grants.
void MyStore::CheckStateSubscription(const std::string& productId) {
  auto* subscription = Store::FindProduct<SubscriptionProduct>(productId);
  if (!subscription) {
    Debug::LogError("MyStore CheckStateSubscription: no subscription " + productId);
    return;
  }
  Configuration::Instance().SetAdsDisabled();

  // A reference, so the changes below land on the subscription itself.
  SubscriptionProduct::ExtraData& extra = subscription->extraData();
  if (!extra.isGivePrice) {
    for (eStoreId packId : subscription->iapIds) {
      ProductIAP* pack = FindProduct(packId);
      if (!pack) continue;
      // The pack's stock and activation time are recorded before the next two lines overwrite
      // them.
      extra.lastProductIapState.push_back({pack->id(), pack->stock(), pack->activationTime()});
      pack->setStock(1);
      pack->setActivationTime(0);
    }
    // Without this mark, the next check would record the overwritten values, stock 1 and time 0,
    // as the earlier state.
    extra.isGivePrice = true;
  }

  // Whole days since the last daily grant; the last grant moves forward by
  // exactly those days, so the part of a day left over counts next time.
  // The grant follows the local clock, which the player can set: one check
  // pays at most one day, so a clock set forward by a month pays one day,
  // and a clock set back pays nothing until it passes the last grant again.
  const std::int64_t now = TimeConfiguration::Now().Ticks();
  // A negative time is treated like 0, meaning no daily grant has been made yet.
  const std::int64_t last = extra.lastGiveTicks < 0 ? 0 : extra.lastGiveTicks;
  if (now > last) {
    std::int64_t days;
    // The first check pays a day at once and starts the count from now.
    if (last == 0) {
      extra.lastGiveTicks = now;
      days = 1;
    } else {
      // Integer division drops the part day. At 2.5 days after the last grant, days is 2, the mark
      // moves on by 2 days and half a day stays in credit.
      days = (now - last) / TimeSpan::TicksPerDay;
      extra.lastGiveTicks = last + days * TimeSpan::TicksPerDay;
    }
    // The count only decides whether to pay; it does not multiply the quantity. The time mark has
    // already moved, so the saves GiveProduct makes inside the loop happen after that change.
    if (days > 0) {
      for (const SubscriptionProduct::ProductDaily& daily : subscription->productIdsDaily) {
        double quantity = daily.quantity;
        if (daily.id == kDailyLivesId) {
          BikeConfiguration& bike = Configuration::Instance().Bike();
          // Adding in double avoids int overflow. The result is held between 0 and int's maximum:
          // 3 lives with a quantity of -5 gives 0.
          double lives = static_cast<double>(bike.GetLives()) + quantity;
          double most = static_cast<double>(std::numeric_limits<int>::max());
          bike.SetLives(static_cast<int>(lives > most ? most : (lives < 0 ? 0 : lives)));
        } else if (!GiveProduct(daily.id, quantity)) {
          Debug::LogError("MyStore CheckStateSubscription: no product " + daily.id + " to grant daily");
        }
      }
    }
  }
  // Runs even when no day was due, since the one-time packs may have changed above.
  SaveStorage();
}

// Goes by stock alone and does not look at dates or the daily grants.
bool MyStore::IsMemberOfSubscription() const {
  for (const auto& subscription : _subscriptions)
    if (subscription && subscription->stock() > 0) return true;
  return false;
}

bool MyStore::GetIapBought() const {
  for (const auto& pack : _products)
    if (pack && pack->stock() > 0) return true;
  return false;
}
