#pragma once
// The inventory: every product and currency of the game in two lists, with
// the rules for finding, giving, taking and equipping. It knows nothing of
// bikes or riders (the game's MyStore fills the lists) and persists nothing
// by itself. The store owns what is in its lists; callers keep plain
// pointers, valid as long as the store.
//
// Main thread only. Absent arguments never throw: they answer false or none.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/store/library/Currency.h"
#include "game/store/library/Product.h"

class Store : public engine::MonoBehaviour {
 public:
  Store() = default;
  // A copy starts with no lists; its own creation makes them.
  Store(const Store& other) : MonoBehaviour(other) {}

  const std::vector<std::shared_ptr<Product>>& products() const { return _products; }
  const std::vector<std::shared_ptr<Currency>>& currencies() const { return _currencies; }
  bool initialized() const { return _initialized; }

  // Makes the two lists once; a later notice keeps them.
  void Awake() override;
  // Not the engine's enable notices, so the engine never calls them.
  virtual void OnEnabled() {}
  virtual void OnDisabled() {}

  virtual bool AddCurrency(std::shared_ptr<Currency> currency);
  virtual bool AddCurrency(const std::vector<std::shared_ptr<Currency>>* currencies);
  // Duplicates of an id are not refused.
  virtual bool AddProduct(std::shared_ptr<Product> product);
  virtual bool AddProduct(const std::vector<std::shared_ptr<Product>>* products);
  // Removes the first product with the same id.
  virtual bool RemoveProduct(const Product* product);

  virtual Product* FindProduct(const std::string& id) const;
  virtual Product* FindProductByIAPId(const std::string& storeId) const;
  template <class T> T* FindProduct(const std::string& id) const { return dynamic_cast<T*>(FindProduct(id)); }
  virtual Currency* FindCurrency(const std::string& id) const;

  // A quantity of 0 is accepted (true).
  virtual bool Give(Currency* currency, double quantity);
  // A product first, else a currency of that id.
  virtual bool Give(const std::string& id, double quantity);
  // A quantity of exactly 0 is refused; negative ones are added as given.
  virtual bool Give(Product* product, double quantity);
  // Refused for 0 or more than the stock; a product taken to 0 or below is
  // unequipped.
  virtual bool Take(Product* product, double quantity);
  virtual bool Take(Currency* currency, double quantity);
  virtual bool Enough(const Currency* currency, double quantity) const;

  virtual bool IsEquipped(const Product* product) const;
  virtual bool Equip(Product* product);
  virtual bool Unequip(Product* product);

 private:
  std::vector<std::shared_ptr<Product>> _products;
  std::vector<std::shared_ptr<Currency>> _currencies;
  bool _initialized = false;
};
