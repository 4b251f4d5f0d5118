#pragma once
// A store currency ("coin1", "coin2"): its stock is the player's balance.
#include <optional>
#include <string>

#include "game/store/library/StoreText.h"

class Currency {
 public:
  Currency(std::string id, double stock, std::string name);
  virtual ~Currency() = default;
  Currency(const Currency&) = default;
  Currency& operator=(const Currency&) = default;

  const std::string& id() const { return _id; }
  void setId(std::string id) { _id = std::move(id); }
  double stock() const { return _stock; }
  void setStock(double stock) { _stock = stock; }
  const std::string& name() const { return _name; }
  void setName(std::string name) { _name = std::move(name); }

  // {"Stock": stock text}.
  virtual StoreTextMap Serialize() const;
  // No map: false. A non-empty "Stock" that reads as a number replaces the
  // stock; one that does not is logged and leaves it.
  virtual bool Deserialize(const std::optional<StoreTextMap>& map);

 private:
  std::string _id;
  double _stock = 0.0;
  std::string _name;
};
