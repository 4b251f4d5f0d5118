#pragma once
// A purchase paid in a store currency: `stock` units of a product at `price`
// per unit. The product is given only when the currency covers the whole
// amount, and then the amount is taken; otherwise nothing changes. The
// callback runs once, before Excecute returns.
#include <functional>

class Currency;
class Product;
class Store;

class TransactionVirtual {
 public:
  using ExcecuteDelegate = std::function<void(TransactionVirtual& transaction, bool success)>;

  TransactionVirtual(double price, double stock, Product* product, Currency* currency, bool buyOnce);

  double price() const { return _price; }
  void setPrice(double price) { _price = price; }
  double stock() const { return _stock; }
  void setStock(double stock) { _stock = stock; }
  Product* product() const { return _product; }
  void setProduct(Product* product) { _product = product; }
  Currency* exchange() const { return _exchange; }
  void setExchange(Currency* currency) { _exchange = currency; }
  bool buyOnce() const { return _buyOnce; }
  void setBuyOnce(bool buyOnce) { _buyOnce = buyOnce; }

  // False for a bought buy-once product, an absent product or currency, a
  // stock of 0, or a balance below stock x price.
  void Excecute(Store& store, const ExcecuteDelegate& callback);

 private:
  double _price;
  double _stock;
  Product* _product;
  Currency* _exchange;
  bool _buyOnce;
};
