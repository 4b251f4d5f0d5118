#pragma once
// The price authored on a bike, an upgrade level, a paint or a rider. The
// store builds its products from these records and keeps references to
// them. A quantity of 0 makes the item free (owned from the first start);
// an IapCash price has no coin price and names the pack that stands for it.
#include "game/store/eCurrency.h"
#include "game/store/eStoreId.h"

struct Price {
  eCurrency _currency = eCurrency::coin1;
  int _quantity = 0;
  eStoreId _storeId = eStoreId::NoStoreId;

  eCurrency Currency() const { return _currency; }
  void setCurrency(eCurrency currency) { _currency = currency; }
  int Quantity() const { return _quantity; }
  eStoreId StoreId() const { return _storeId; }
};
