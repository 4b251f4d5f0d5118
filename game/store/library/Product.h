#pragma once
// One thing the store sells or gives: a bike, an upgrade level, a paint, a
// rider, a pack or a subscription. The stock is the quantity owned; the
// product counts as bought while it is above 0. Stocks are doubles so that
// large quantities stay exact when stored as text.
//
// Two products are the same product when their ids are equal.
#include <cstddef>
#include <optional>
#include <string>

#include "game/store/library/IAPIdProvider.h"
#include "game/store/library/StoreText.h"

class Product {
 public:
  Product(std::string id, IAPIdProvider iapIdProvider, std::string name, std::string description, double stock);
  virtual ~Product() = default;
  Product(const Product&) = default;
  Product& operator=(const Product&) = default;

  const std::string& id() const { return _id; }
  void setId(std::string id) { _id = std::move(id); }
  const IAPIdProvider& iapIdProvider() const { return _iapIdProvider; }
  void setIapIdProvider(IAPIdProvider provider) { _iapIdProvider = std::move(provider); }
  const std::string& description() const { return _description; }
  void setDescription(std::string description) { _description = std::move(description); }
  const std::string& name() const { return _name; }
  void setName(std::string name) { _name = std::move(name); }
  bool equipped() const { return _equipped; }
  void setEquipped(bool equipped) { _equipped = equipped; }
  double stock() const { return _stock; }
  void setStock(double stock) { _stock = stock; }

  virtual bool IsBought() const;
  virtual bool IsIAP() const;
  // {"Stock": stock text, "Equipped": "True"/"False"}, in that order.
  virtual StoreTextMap Serialize() const;
  // No map: false and nothing changes. Otherwise each known sub-key with a
  // non-empty text replaces its field (a text that does not read as its
  // kind is logged and leaves the field as it was); other sub-keys are
  // ignored.
  virtual bool Deserialize(const std::optional<StoreTextMap>& map);

  bool Equals(const Product& other) const { return _id == other._id; }
  bool operator==(const Product& other) const { return Equals(other); }
  std::size_t GetHashCode() const;

 protected:
  // The Product part of Deserialize, for derived records that read more.
  bool DeserializeProduct(const StoreTextMap& map);

 private:
  std::string _id;
  IAPIdProvider _iapIdProvider;
  std::string _description;
  std::string _name;
  bool _equipped = false;
  double _stock = 0.0;
};
