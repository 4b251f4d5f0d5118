// The real-money packs and subscriptions the store sells, as authored for
// the game. The outside store's id of each is its lower-case name; prices
// are what the store shows until the outside store gives its own.
#include <memory>
#include <string>
#include <vector>

#include "game/store/MyStore.h"

namespace {

struct PackRow {
  eStoreId id;
  bool removeAds;
  const char* price;
};

// Every pack that screens, offers and the race end look up.
// clang-format off
constexpr PackRow kPacks[] = {
  {eStoreId::PackRewarded,       false, ""},
  {eStoreId::PackCoins1,         false, "$0.99"},
  {eStoreId::PackCoins2,         false, "$3.99"},
  {eStoreId::PackCoins3,         false, "$7.99"},
  {eStoreId::PackCoins4,         false, "$19.99"},
  {eStoreId::StarterPack1,       false, "$1.99"},
  {eStoreId::StarterPack2,       false, "$4.99"},
  {eStoreId::RemoveAds,          true,  "$2.99"},
  {eStoreId::Revives,            false, "$1.99"},
  {eStoreId::MultiplicadorCoins, false, "$3.99"},
  {eStoreId::IapMoto1,           false, "$2.99"},
  {eStoreId::IapMoto2,           false, "$1.99"},
  {eStoreId::IapMoto3,           false, "$0.99"},
  {eStoreId::IapDriver1,         false, "$0.99"},
  {eStoreId::IapDriver2,         false, "$0.99"},
  {eStoreId::CustomPack1,        false, "$9.99"},
  {eStoreId::IapMotoVitpilen,    false, "$1.99"},
  {eStoreId::IapTavo1,           false, "$0.99"},
  {eStoreId::IapMirel,           false, "$0.99"},
  {eStoreId::IapDriverAstronaut, false, "$1.99"},
};

struct SubscriptionRow {
  eStoreId id;
  const char* price;
  int dailyLives;  // revive lives granted every day
};

// Every subscription keeps the ads off and doubles the race's coins.
constexpr SubscriptionRow kSubscriptions[] = {
  {eStoreId::weeklys,  "$1.99",  3},
  {eStoreId::monthly,  "$4.99",  5},
  {eStoreId::annually, "$29.99", 10},
};
constexpr eStoreId kSubscriptionPacks[] = {eStoreId::RemoveAds, eStoreId::MultiplicadorCoins};
// clang-format on

IAPIdProvider OutsideStoreIds(eStoreId id) {
  std::string name(ToString(id));
  for (char& c : name)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return IAPIdProvider(name, name, name, name, name, name);
}

}  // namespace

std::vector<std::shared_ptr<ProductIAP>> MyStore::AuthoredPacks() {
  std::vector<std::shared_ptr<ProductIAP>> packs;
  for (const PackRow& row : kPacks) {
    auto pack = std::make_shared<ProductIAP>(std::string(ToString(row.id)), OutsideStoreIds(row.id), "", "", 0.0,
                                             row.removeAds);
    pack->setLocalizedPriceString(row.price);
    packs.push_back(std::move(pack));
  }
  return packs;
}

std::vector<std::shared_ptr<SubscriptionProduct>> MyStore::AuthoredSubscriptions() {
  std::vector<std::shared_ptr<SubscriptionProduct>> subscriptions;
  for (const SubscriptionRow& row : kSubscriptions) {
    auto subscription =
        std::make_shared<SubscriptionProduct>(std::string(ToString(row.id)), "", "", 0.0, OutsideStoreIds(row.id));
    subscription->setLocalizedPriceString(row.price);
    subscription->iapIds.assign(std::begin(kSubscriptionPacks), std::end(kSubscriptionPacks));
    subscription->productIdsDaily.push_back({"Lives", row.dailyLives});
    subscriptions.push_back(std::move(subscription));
  }
  return subscriptions;
}
