#pragma once
// The game's store: the inventory of every bike, upgrade level, paint,
// rider, real-money pack and subscription, and the two coin currencies.
//
// When it starts it builds the catalogue from the authored packs and
// subscriptions and from the bike and rider templates of the asset
// registry, loads what the player owns from the preferences, sets the free
// items owned and applies the benefits of owned subscriptions. Every
// purchase and gift writes the whole inventory back and flushes it. The
// cloud save carries the inventory as a byte image (getByteSave, setByte).
//
// Product ids: "M" + bike number for a bike, "M" + bike + kind letter
// (S, H, B, N) + level for an upgrade, "M" + bike + "P" for its paint,
// "D" + rider number for a rider, and the eStoreId name for packs and
// subscriptions.
//
// The store's object also carries its preferences back-end and its byte
// serializer; the store adds them when the object lacks them. Main thread
// only; every callback runs before the call that takes it returns.
//
// Used by Configuration: Instance(), FindProduct(eStoreId) and IsBought().
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/eAccesory.h"
#include "game/core/eBike.h"
#include "game/core/eDriver.h"
#include "game/store/ProductAccesory.h"
#include "game/store/ProductCar.h"
#include "game/store/ProductDriver.h"
#include "game/store/ProductIAP.h"
#include "game/store/SubscriptionProduct.h"
#include "game/store/eCurrency.h"
#include "game/store/eStoreId.h"
#include "game/store/library/StoragePlayerPrefs.h"
#include "game/store/library/Store.h"
#include "game/store/library/StoreInventorySerializer.h"
#include "game/store/library/TransactionVirtual.h"

class MyStore : public Store {
 public:
  using BuyCallback = std::function<void(bool success)>;

  // Made with the game's authored packs and subscriptions.
  MyStore();
  // A copy gets copies of the authored packs and builds its own catalogue.
  MyStore(const MyStore& other);

  // ---- authored ----
  std::vector<std::shared_ptr<ProductIAP>> _products;
  std::vector<std::shared_ptr<SubscriptionProduct>> _subscriptions;

  // The game's real-money packs and subscriptions.
  static std::vector<std::shared_ptr<ProductIAP>> AuthoredPacks();
  static std::vector<std::shared_ptr<SubscriptionProduct>> AuthoredSubscriptions();

  // The cached store, else the first one in the loaded scenes; none when
  // there is none.
  static MyStore* Instance();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // ---- finds ----
  using Store::FindCurrency;
  using Store::FindProduct;
  // A pack or subscription by its name; bikes, riders, upgrades and paints
  // are never found here.
  ProductIAP* FindProduct(eStoreId id) const;
  ProductCar* FindCar(eBike bike) const;
  // The paint is level 0.
  ProductAccesory* FindAccesory(eBike bike, eAccesory kind, int level) const;
  ProductDriver* FindDriver(eDriver driver) const;
  // "coin1" or "coin2"; none for IapCash.
  Currency* FindCurrency(eCurrency currency) const;
  // Any bike other than HusqvarnaVitpilen is owned.
  bool GetAnyBikeBought() const;
  bool GetAnyDriverBought() const;

  const std::vector<ProductCar*>& cars() const { return _cars; }
  const std::vector<ProductAccesory*>& accesories() const { return _accesories; }
  const std::vector<ProductDriver*>& drivers() const { return _drivers; }

  // ---- storage ----
  // Writes every product and both currencies to the preferences and flushes.
  void SaveStorage();
  // Every stock to 0 (packs and subscriptions too), then saved.
  void Reset();
  // The inventory image for the cloud save: what has a stock above 0.
  std::vector<std::uint8_t> getByteSave();
  // Replaces the inventory with a cloud-save image and saves. The image is
  // read whole first: one that is truncated or malformed changes nothing
  // and answers false. Free items are set owned again at the next start.
  bool setByte(std::span<const std::uint8_t> bytes);

  // ---- purchases with coins ----
  // Buy-once purchase of a bike or rider at the price the caller passes.
  // Only a purchase that happened is announced (buybike / buydriver) and
  // reported to analytics.
  void BuyCar(eBike bike, int price, eCurrency coin, const TransactionVirtual::ExcecuteDelegate& callback);
  void BuyDriver(eDriver driver, int price, eCurrency coin, const TransactionVirtual::ExcecuteDelegate& callback);
  // An upgrade level (bought once) or the bike's paint (index 0, bought
  // again and again) at its own price.
  void BuyAccesory(eBike bike, eAccesory kind, int index, BuyCallback callback);
  // Buy-once purchase of any product by id.
  void BuyProduct(const std::string& id, double price, eCurrency coin,
                  const TransactionVirtual::ExcecuteDelegate& callback);

  // ---- gifts ----
  void GiveCoins(double quantity, eCurrency coin);
  void GiveCar(eBike bike);
  void GiveAccesory(eBike bike, eAccesory kind, int index);
  void GiveDriver(eDriver driver);
  // False, and nothing saved, when the store has no such product.
  bool GiveProduct(const std::string& id, double quantity);

  // ---- real money ----
  // Adds the pack to the inventory (with the remove-ads effect and a
  // subscription's benefits), saves, then answers true; false when the
  // catalogue has no such pack, and for PackRewarded and Subscription,
  // which are not sold. The asker adds the pack's contents.
  void GrantPack(eStoreId pack, BuyCallback callback);
  // The benefits of an owned subscription: ads off, its packs owned once,
  // and its daily grants once a whole day has passed since the last one
  // (one day's worth per check, however far the clock moved).
  void CheckStateSubscription(const std::string& productId);
  bool IsMemberOfSubscription() const;
  // One of the real-money packs (subscriptions not counted) is owned.
  bool GetIapBought() const;

 private:
  void BuildCatalogue();
  void LoadStorage();
  void SetFreeItemsOwned();
  void ZeroStocks();
  StoragePlayerPrefs* Storage();
  StoreInventorySerializer* Serializer();

  static engine::Ref<MyStore> _instance;

  std::vector<ProductCar*> _cars;
  std::vector<ProductDriver*> _drivers;
  std::vector<ProductAccesory*> _accesories;
  engine::Ref<StoragePlayerPrefs> _storagePlayerPrefs;
  engine::Ref<StoreInventorySerializer> _serializer;
  BuyCallback _buyAccesoryCallback;
  bool _built = false;
};
