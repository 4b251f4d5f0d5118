#include "game/race/ScoresManager.h"

#include "game/store/MyStore.h"
#include "game/store/ProductIAP.h"

float ScoresManager::MultiplicadorCoinsIAP() const {
  MyStore* store = MyStore::Instance();
  ProductIAP* product = store ? store->FindProduct(eStoreId::MultiplicadorCoins) : nullptr;
  return product && product->IsBought() ? 2.0f : 1.0f;
}
