#include "game/store/library/TransactionFree.h"

#include "game/store/library/Store.h"

TransactionFree::TransactionFree(double stock, Product* product, bool buyOnce)
    : _stock(stock), _product(product), _buyOnce(buyOnce) {}

void TransactionFree::Excecute(Store& store, const ExcecuteDelegate& callback) {
  bool result = false;
  // A buy-once grant of an absent product is refused like any absent product.
  if (!(_buyOnce && (!_product || _product->IsBought()))) result = store.Give(_product, _stock);
  if (callback) callback(*this, result);
}
