/*
 * Keeps the products and currencies in two lists and applies the rules for changing their stock
 * and equipped state. Lookups scan from the front, so the first entry with an id wins. The
 * overloads that take an id or a list pass the work on to those for a single item. Products and
 * currencies differ on a quantity of 0, which is refused for a product.
 */
#include "game/store/library/Store.h"

#include <algorithm>

void Store::Awake() {
  // The lists are members; creation only marks them ready, and a second
  // notice leaves what they hold.
  _initialized = true;
}

bool Store::AddCurrency(std::shared_ptr<Currency> currency) {
  if (!currency) return false;
  _currencies.push_back(std::move(currency));
  return true;
}

bool Store::AddCurrency(const std::vector<std::shared_ptr<Currency>>* currencies) {
  if (!currencies) return false;
  // The overload for one item skips null elements and its answer is dropped, so true means only
  // that a list was given.
  for (const auto& currency : *currencies) AddCurrency(currency);
  return true;
}

bool Store::AddProduct(std::shared_ptr<Product> product) {
  if (!product) return false;
  _products.push_back(std::move(product));
  return true;
}

bool Store::AddProduct(const std::vector<std::shared_ptr<Product>>* products) {
  if (!products) return false;
  for (const auto& product : *products) AddProduct(product);
  return true;
}

bool Store::RemoveProduct(const Product* product) {
  if (!product) return false;
  auto it = std::find_if(_products.begin(), _products.end(),
                         [&](const std::shared_ptr<Product>& p) { return p->Equals(*product); });
  if (it == _products.end()) return false;
  // This gives up the store's share of the product. A plain pointer obtained earlier stays valid
  // only while another shared_ptr holds the product.
  _products.erase(it);
  return true;
}

Product* Store::FindProduct(const std::string& id) const {
  for (const auto& product : _products)
    if (product->id() == id) return product.get();
  return nullptr;
}

Product* Store::FindProductByIAPId(const std::string& storeId) const {
  if (storeId.empty()) return nullptr;
  for (const auto& product : _products)
    if (product->iapIdProvider().Contains(storeId)) return product.get();
  return nullptr;
}

Currency* Store::FindCurrency(const std::string& id) const {
  for (const auto& currency : _currencies)
    if (currency->id() == id) return currency.get();
  return nullptr;
}

bool Store::Give(Currency* currency, double quantity) {
  if (!currency) return false;
  currency->setStock(currency->stock() + quantity);
  return true;
}

bool Store::Give(const std::string& id, double quantity) {
  // Once a product matches, its answer is final: a quantity of 0 gives false even when a currency
  // has the same id.
  if (Product* product = FindProduct(id)) return Give(product, quantity);
  if (Currency* currency = FindCurrency(id)) return Give(currency, quantity);
  return false;
}

bool Store::Give(Product* product, double quantity) {
  if (!product || quantity == 0) return false;
  product->setStock(product->stock() + quantity);
  return true;
}

bool Store::Take(Product* product, double quantity) {
  if (!product || quantity == 0 || quantity > product->stock()) return false;
  product->setStock(product->stock() - quantity);
  // The stock is read again after the change. An equipped product with stock 3 is unequipped by
  // taking 3, but stays equipped when 2 are taken.
  if (product->stock() <= 0 && product->equipped()) Unequip(product);
  return true;
}

bool Store::Take(Currency* currency, double quantity) {
  // Enough also answers false for null, so the pointer can be used below without a test of its
  // own.
  if (!Enough(currency, quantity)) return false;
  currency->setStock(currency->stock() - quantity);
  return true;
}

bool Store::Enough(const Currency* currency, double quantity) const {
  return currency && quantity <= currency->stock();
}

bool Store::IsEquipped(const Product* product) const {
  // The flag alone is not enough: Give with a negative quantity can bring the stock down to 0
  // without clearing it.
  return product && product->stock() > 0 && product->equipped();
}

bool Store::Equip(Product* product) {
  if (!product || product->stock() <= 0) return false;
  // No other product is unequipped here; a rule of one equipped item at a time is up to the
  // caller.
  product->setEquipped(true);
  return true;
}

bool Store::Unequip(Product* product) {
  if (!product || !product->equipped()) return false;
  product->setEquipped(false);
  return true;
}
