#pragma once
// A real-money pack (coins, starter packs, remove-ads, revives, the bikes
// and riders sold for money...). The game never sells it itself: it is
// granted (MyStore::GrantPack) and owned while its stock is above 0.
#include <cstdint>
#include <string>

#include "game/store/library/Product.h"

class ProductIAP : public Product {
 public:
  ProductIAP(std::string id, IAPIdProvider iapIdProvider, std::string name, std::string description, double stock,
             bool removeAds)
      : Product(std::move(id), std::move(iapIdProvider), std::move(name), std::move(description), stock),
        _removeAds(removeAds) {}

  // Granting it also switches the ads off.
  bool RemoveAds() const { return _removeAds; }
  void setRemoveAds(bool removeAds) { _removeAds = removeAds; }
  // Written only by a subscription's benefits.
  std::int64_t activationTime() const { return _activationTime; }
  void setActivationTime(std::int64_t ticks) { _activationTime = ticks; }
  // The price as the outside store shows it, authored with the pack.
  const std::string& LocalizedPriceString() const { return _localizedPriceString; }
  void setLocalizedPriceString(std::string price) { _localizedPriceString = std::move(price); }

 private:
  bool _removeAds;
  std::int64_t _activationTime = 0;
  std::string _localizedPriceString;
};
