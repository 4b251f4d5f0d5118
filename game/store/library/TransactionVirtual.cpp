#include "game/store/library/TransactionVirtual.h"

#include "game/store/library/Store.h"

TransactionVirtual::TransactionVirtual(double price, double stock, Product* product, Currency* currency,
                                       bool buyOnce)
    : _price(price), _stock(stock), _product(product), _exchange(currency), _buyOnce(buyOnce) {}

void TransactionVirtual::Excecute(Store& store, const ExcecuteDelegate& callback) {
  bool result = false;
  bool refusedAsBought = _buyOnce && (!_product || _product->IsBought());
  if (!refusedAsBought) {
    double amount = _stock * _price;
    // The give comes first: it is the step that can still refuse (absent
    // product, zero stock) and the take cannot fail once Enough said yes.
    if (store.Enough(_exchange, amount) && store.Give(_product, _stock)) result = store.Take(_exchange, amount);
  }
  if (callback) callback(*this, result);
}
