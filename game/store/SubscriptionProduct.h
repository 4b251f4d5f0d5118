#pragma once
// A subscription (weekly, monthly, yearly). While owned it keeps the ads
// off, makes its packs owned once, and grants its daily items for every
// whole day that passes (MyStore::CheckStateSubscription). What it has done
// so far travels with the product under "extradata" as JSON:
//   {"lastProductIapState":[{"id":..,"stock":..,"activationTime":..}],
//    "isGivePrice":true,"lastGiveTicks":..}
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/store/ProductIAP.h"
#include "game/store/eStoreId.h"

// A pack's state before a subscription first set it owned.
struct ProductIapState {
  std::string id;
  double stock = 0.0;
  std::int64_t activationTime = 0;
};

class SubscriptionProduct : public ProductIAP {
 public:
  // A grant repeated every day: a product id, or "Lives" for revive lives.
  struct ProductDaily {
    std::string id;
    int quantity = 0;
  };

  struct ExtraData {
    std::vector<ProductIapState> lastProductIapState;
    bool isGivePrice = false;
    // Local date and time of the last daily grant, in 100 ns ticks since
    // 0001-01-01; 0 means never.
    std::int64_t lastGiveTicks = 0;

    std::string ToJson() const;
    // None when the text is not such a record; a missing member reads as
    // its empty value.
    static std::optional<ExtraData> FromJson(const std::string& text);
  };

  SubscriptionProduct(std::string id, std::string name, std::string description, double stock,
                      IAPIdProvider iapIdProvider)
      : ProductIAP(std::move(id), std::move(iapIdProvider), std::move(name), std::move(description), stock, true) {}

  // ---- authored ----
  std::vector<eStoreId> iapIds;
  std::vector<ProductDaily> productIdsDaily;

  ExtraData& extraData() { return _extraData; }
  const ExtraData& extraData() const { return _extraData; }

  // The product's map followed by "extradata".
  StoreTextMap Serialize() const override;
  // The product's reading, then a non-empty "extradata" replaces the record
  // (a text that does not read as one is logged and keeps it).
  bool Deserialize(const std::optional<StoreTextMap>& map) override;

 private:
  ExtraData _extraData;
};
