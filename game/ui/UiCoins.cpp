/*
 * Rewrites the counter each frame from the store's coin1 stock; without a store or currency the
 * old text stays.
 */
#include "game/ui/UiCoins.h"

#include "game/store/MyStore.h"
#include "game/store/StoreUi.h"

void UiCoins::Update() {
  engine::Text* text = _textCoins.get();
  MyStore* store = MyStore::Instance();
  Currency* coins = store ? store->FindCurrency(eCurrency::coin1) : nullptr;
  if (text && coins) text->setText(storeui::GroupedNumber(static_cast<int>(coins->stock())));
}
