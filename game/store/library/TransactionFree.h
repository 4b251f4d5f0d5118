#pragma once
// A free grant of a quantity of a product, optionally refused when the
// product is already bought. Built for one grant, executed against a store;
// the callback runs once, before Excecute returns.
#include <functional>

class Product;
class Store;

class TransactionFree {
 public:
  using ExcecuteDelegate = std::function<void(TransactionFree& transaction, bool success)>;

  TransactionFree(double stock, Product* product, bool buyOnce);

  double stock() const { return _stock; }
  void setStock(double stock) { _stock = stock; }
  Product* product() const { return _product; }
  void setProduct(Product* product) { _product = product; }
  bool buyOnce() const { return _buyOnce; }
  void setBuyOnce(bool buyOnce) { _buyOnce = buyOnce; }

  // False for an absent product, a stock of 0 or a bought buy-once product.
  void Excecute(Store& store, const ExcecuteDelegate& callback);

 private:
  double _stock;
  Product* _product;
  bool _buyOnce;
};
