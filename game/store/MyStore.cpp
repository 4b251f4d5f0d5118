/*
 * Builds the list of things a player can own, fills it from saved preferences and answers lookups
 * on it. Awake makes sure the helper components exist, and Start then runs the real sequence:
 * catalogue, currencies, load, free items, save, subscription checks. The base store is handed the
 * products, while _cars, _accesories and _drivers are raw-pointer views of the same objects for
 * typed lookups. Stock changes stay in memory until SaveStorage writes them out, and setByte swaps
 * in a whole inventory image the same way.
 */
#include "game/store/MyStore.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/core/PrefabsList.h"
#include "game/riding/CarAccesories.h"
#include "game/riding/CarController.h"
#include "game/riding/CarDriver.h"

using namespace engine;

engine::Ref<MyStore> MyStore::_instance;

namespace {

// The letter becomes part of the product id, and the id is the key the stock is stored under, so
// changing a letter cuts players off from upgrades already saved.
char KindLetter(eAccesory kind) {
  switch (kind) {
    case eAccesory::Speed: return 'S';
    case eAccesory::Handling: return 'H';
    case eAccesory::Brake: return 'B';
    case eAccesory::Nitro: return 'N';
    case eAccesory::Paint: return 'P';
  }
  return '?';
}

// Uses the enum's number, not its name: bike 7 gives "M7". Renumbering eBike would attach saved
// ownership to a different bike.
std::string BikeId(eBike bike) { return "M" + std::to_string(static_cast<int>(bike)); }

// The asset registry's templates when the scene has one, else the
// resources themselves, in type order.
std::vector<GameObject*> BikeTemplates() {
  // A registry wins even when its list is empty; the resources are tried only when there is no
  // registry at all.
  if (PrefabsList* registry = PrefabsList::Instance()) return registry->getBikes();
  std::vector<GameObject*> templates;
  // Counts on eBike values running from 0 to kBikeCount - 1. A resource that does not load is left
  // out, so a position in the result is not a bike number.
  for (int i = 0; i < kBikeCount; ++i)
    if (GameObject* t = Resources::Load("Bikes/Moto" + std::string(ToString(static_cast<eBike>(i)))))
      templates.push_back(t);
  return templates;
}

std::vector<GameObject*> DriverTemplates() {
  if (PrefabsList* registry = PrefabsList::Instance()) return registry->getDrivers();
  std::vector<GameObject*> templates;
  for (int i = 0; i < kDriverCount; ++i)
    if (GameObject* t = Resources::Load("Drivers/" + std::string(ToString(static_cast<eDriver>(i)))))
      templates.push_back(t);
  return templates;
}

}  // namespace

MyStore::MyStore() : _products(AuthoredPacks()), _subscriptions(AuthoredSubscriptions()) {}

// Packs and subscriptions are cloned, not shared, so stock changed on one store's packs does not
// show on the other's. The typed lists start empty and _built starts false, so the copy has to go
// through its own Start.
MyStore::MyStore(const MyStore& other) : Store(other) {
  for (const auto& pack : other._products)
    if (pack) _products.push_back(std::make_shared<ProductIAP>(*pack));
  for (const auto& subscription : other._subscriptions)
    if (subscription) _subscriptions.push_back(std::make_shared<SubscriptionProduct>(*subscription));
}

MyStore* MyStore::Instance() {
  // A destroyed store can still sit in the cache, so it is tested before use and a fresh search
  // replaces it.
  if (MyStore* cached = _instance.get(); cached && !cached->destroyed()) return cached;
  _instance = FindObjectOfType<MyStore>();
  return _instance.get();
}

void MyStore::Awake() {
  Store::Awake();
  // The back-end and the serializer belong on the store's object; a scene
  // that forgot them still gets a store that keeps what the player owns.
  if (!GetComponentInChildren<StoragePlayerPrefs>(true)) gameObject()->AddComponent<StoragePlayerPrefs>();
  if (!GetComponent<StoreInventorySerializer>()) gameObject()->AddComponent<StoreInventorySerializer>();
}

void MyStore::Start() {
  // A second run would add the whole catalogue and both currencies again.
  if (_built) return;
  _built = true;
  BuildCatalogue();
  AddCurrency(std::make_shared<Currency>(std::string(ToString(eCurrency::coin1)), 0.0, ""));
  AddCurrency(std::make_shared<Currency>(std::string(ToString(eCurrency::coin2)), 0.0, ""));
  _storagePlayerPrefs = GetComponentInChildren<StoragePlayerPrefs>(true);
  // Loading walks the registered products and currencies, so both must be added before this.
  LoadStorage();
  // Comes after the load so that a stored stock of 0 cannot take a free item away, and before the
  // save so that the preferences record it.
  SetFreeItemsOwned();
  SaveStorage();
  for (const auto& subscription : _subscriptions)
    if (subscription && subscription->IsBought()) CheckStateSubscription(subscription->id());
}

void MyStore::OnDestroy() {
  // If Start never ran, nothing was loaded and there is no player state to write.
  if (_built) SaveStorage();
  // Destroying a second store must not drop the cached reference to another one.
  if (_instance.get() == this) _instance = nullptr;
}

// The raw pointers in the typed lists own nothing: they stay valid only while the shared pointers
// given to AddProduct are kept. Bikes, upgrades, paints and riders are created with stock 0; what
// the player owns arrives later, in LoadStorage.
void MyStore::BuildCatalogue() {
  for (const auto& pack : _products) AddProduct(pack);
  for (const auto& subscription : _subscriptions) AddProduct(subscription);

  std::vector<std::shared_ptr<Product>> cars, accesories, drivers;
  for (GameObject* bikeTemplate : BikeTemplates()) {
    auto* controller = bikeTemplate ? bikeTemplate->GetComponent<CarController>() : nullptr;
    auto* shop = bikeTemplate ? bikeTemplate->GetComponent<CarAccesories>() : nullptr;
    // A broken template costs only its own bike, upgrades and paint; the rest of the catalogue is
    // still built.
    if (!controller || !shop) {
      Debug::LogError("MyStore: a bike template lacks its CarController or CarAccesories");
      continue;
    }
    eBike type = controller->BikeType();
    std::string id = BikeId(type);
    auto car = std::make_shared<ProductCar>(id, IAPIdProvider(), std::string(ToString(type)), "", 0.0, type,
                                            shop->Price());
    _cars.push_back(car.get());
    cars.push_back(car);
    // Makes one product per level. For bike 3, nitro level 2, the id is "M3" + 'N' + "2" = "M3N2".
    // The level comes from the upgrade record, not from its place in the ladder.
    auto addLadder = [&](const std::vector<Upgrade>& ladder, eAccesory kind) {
      for (const Upgrade& upgrade : ladder) {
        auto product = std::make_shared<ProductAccesory>(id + KindLetter(kind) + std::to_string(upgrade.Level()),
                                                         IAPIdProvider(), "", "", type, kind, upgrade.Level(), 0.0,
                                                         upgrade.Price());
        _accesories.push_back(product.get());
        accesories.push_back(product);
      }
    };
    addLadder(shop->SpeedUpgrades(), eAccesory::Speed);
    addLadder(shop->HandlingUpgrades(), eAccesory::Handling);
    addLadder(shop->BrakeUpgrades(), eAccesory::Brake);
    addLadder(shop->NitroUpgrades(), eAccesory::Nitro);
    // The id carries no level, but the index is 0, so FindAccesory needs level 0 to reach it.
    auto paint = std::make_shared<ProductAccesory>(id + "P", IAPIdProvider(), "", "", type, eAccesory::Paint, 0, 0.0,
                                                   shop->PaintPrice());
    _accesories.push_back(paint.get());
    accesories.push_back(paint);
  }
  for (GameObject* driverTemplate : DriverTemplates()) {
    auto* driver = driverTemplate ? driverTemplate->GetComponent<CarDriver>() : nullptr;
    if (!driver) {
      Debug::LogError("MyStore: a rider template lacks its CarDriver");
      continue;
    }
    eDriver type = driver->DriverType();
    auto product = std::make_shared<ProductDriver>("D" + std::to_string(static_cast<int>(type)), IAPIdProvider(),
                                                   std::string(ToString(type)), "", 0.0, type, driver->Price());
    _drivers.push_back(product.get());
    drivers.push_back(product);
  }
  AddProduct(&cars);
  AddProduct(&accesories);
  AddProduct(&drivers);
}

void MyStore::LoadStorage() {
  StoragePlayerPrefs* storage = Storage();
  if (!storage) return;
  // The catalogue holds the subscriptions too, so one pass reads them all.
  for (const auto& product : products()) product->Deserialize(storage->GetProduct(product->id(), product->Serialize()));
  for (const auto& currency : currencies())
    currency->Deserialize(storage->GetCurrency(currency->id(), currency->Serialize()));
}

// Items priced 0 are owned from the first start, whatever was stored;
// paints are never free.
void MyStore::SetFreeItemsOwned() {
  // Sets the stock to 1 instead of adding 1, so repeating this at every start does not pile up
  // copies.
  for (ProductCar* car : _cars)
    if (car->Price().Quantity() == 0) car->setStock(1);
  for (ProductAccesory* accesory : _accesories)
    if (accesory->AccesoryType() != eAccesory::Paint && accesory->Price().Quantity() == 0) accesory->setStock(1);
  for (ProductDriver* driver : _drivers)
    if (driver->Price().Quantity() == 0) driver->setStock(1);
}

// Looks the component up again when the cached reference is empty. Callers must test the result,
// which is null after the error is logged.
StoragePlayerPrefs* MyStore::Storage() {
  if (StoragePlayerPrefs* storage = _storagePlayerPrefs.get()) return storage;
  _storagePlayerPrefs = GetComponentInChildren<StoragePlayerPrefs>(true);
  if (!_storagePlayerPrefs.get()) Debug::LogError("MyStore: no StoragePlayerPrefs on the store's object");
  return _storagePlayerPrefs.get();
}

// Unlike Storage(), this adds the component when it is missing, which is why its callers use the
// result without a test.
StoreInventorySerializer* MyStore::Serializer() {
  if (StoreInventorySerializer* serializer = _serializer.get()) return serializer;
  _serializer = GetComponent<StoreInventorySerializer>();
  if (!_serializer.get()) _serializer = gameObject()->AddComponent<StoreInventorySerializer>();
  return _serializer.get();
}

ProductIAP* MyStore::FindProduct(eStoreId id) const {
  std::string_view name = ToString(id);
  // A value without a name must not match a product whose id happens to be empty.
  if (name.empty()) return nullptr;
  for (const auto& pack : _products)
    if (pack && pack->id() == name) return pack.get();
  for (const auto& subscription : _subscriptions)
    if (subscription && subscription->id() == name) return subscription.get();
  return nullptr;
}

ProductCar* MyStore::FindCar(eBike bike) const {
  for (ProductCar* car : _cars)
    if (car->CarType() == bike) return car;
  return nullptr;
}

// Walks the whole list without stopping, so if two entries share bike, kind and level, the last
// one is returned.
ProductAccesory* MyStore::FindAccesory(eBike bike, eAccesory kind, int level) const {
  ProductAccesory* found = nullptr;
  for (ProductAccesory* accesory : _accesories)
    if (accesory->CarType() == bike && accesory->AccesoryType() == kind && accesory->Index() == level)
      found = accesory;
  return found;
}

ProductDriver* MyStore::FindDriver(eDriver driver) const {
  for (ProductDriver* product : _drivers)
    if (product->DriverType() == driver) return product;
  return nullptr;
}

Currency* MyStore::FindCurrency(eCurrency currency) const {
  if (currency == eCurrency::IapCash) return nullptr;
  return Store::FindCurrency(std::string(ToString(currency)));
}

bool MyStore::GetAnyBikeBought() const {
  for (ProductCar* car : _cars)
    if (car->CarType() != eBike::HusqvarnaVitpilen && car->stock() > 0) return true;
  return false;
}

bool MyStore::GetAnyDriverBought() const {
  for (ProductDriver* driver : _drivers)
    if (driver->stock() > 0) return true;
  return false;
}

// Rewrites the full inventory, not just what changed, and flushes once at the end.
void MyStore::SaveStorage() {
  StoragePlayerPrefs* storage = Storage();
  if (!storage) return;
  for (const auto& product : products()) storage->SetProduct(product->id(), product->Serialize());
  for (const auto& currency : currencies()) storage->SetCurrency(currency->id(), currency->Serialize());
  storage->Save();
}

// Changes memory only. Saving is left to the caller, because setByte must refill the stocks before
// anything is written.
void MyStore::ZeroStocks() {
  Debug::Log("Reset store - id con stock:");
  for (const auto& product : products()) {
    if (product->stock() > 0) Debug::Log(product->id());
    product->setStock(0);
  }
  for (const auto& currency : currencies()) currency->setStock(0);
}

void MyStore::Reset() {
  ZeroStocks();
  SaveStorage();
}

std::vector<std::uint8_t> MyStore::getByteSave() { return Serializer()->Snapshot(*this); }

bool MyStore::setByte(std::span<const std::uint8_t> bytes) {
  StoreInventorySerializer* serializer = Serializer();
  // Reading the image comes before any stock is touched, so a failure here can return with the
  // inventory as it was.
  if (!serializer->DeserializeFromByteArray(bytes)) {
    Debug::LogError("mystore setByte(): the inventory image could not be read; the inventory is unchanged");
    return false;
  }
  // One save at the end: a crash leaves the old inventory or the new one.
  ZeroStocks();
  Debug::Log("mystore setByte(): byte array of " + std::to_string(bytes.size()) + " bytes");
  // The image lists only what has stock, so items missing from it keep the 0 just set.
  serializer->RestoreInto(*this);
  SaveStorage();
  return true;
}
