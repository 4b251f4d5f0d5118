/*
 * Keeps one product's owned quantity and equipped flag, and moves both through a text map for
 * saving. Deserialize only checks that a map exists and leaves the reading to DeserializeProduct,
 * which derived records can call themselves.
 */
#include "game/store/library/Product.h"

#include <functional>

#include "engine/core/Log.h"

Product::Product(std::string id, IAPIdProvider iapIdProvider, std::string name, std::string description,
                 double stock)
    : _id(std::move(id)),
      _iapIdProvider(std::move(iapIdProvider)),
      _description(std::move(description)),
      _name(std::move(name)),
      _stock(stock) {}

bool Product::IsBought() const { return _stock > 0; }

bool Product::IsIAP() const { return _iapIdProvider.AnyValidId(); }

StoreTextMap Product::Serialize() const {
  StoreTextMap map;
  map.Set(StoreText::kStock, StoreText::FormatStock(_stock));
  map.Set(StoreText::kEquipped, StoreText::FormatFlag(_equipped));
  return map;
}

bool Product::Deserialize(const std::optional<StoreTextMap>& map) {
  if (!map) return false;
  return DeserializeProduct(*map);
}

bool Product::DeserializeProduct(const StoreTextMap& map) {
  // Each sub-key is read on its own: with an unreadable stock and an "Equipped" of "True", the
  // stock stays, the flag is still set and the result is true.
  if (const std::string* text = map.Find(StoreText::kStock); text && !text->empty()) {
    if (std::optional<double> stock = StoreText::ParseStock(*text))
      _stock = *stock;
    else
      engine::Debug::LogError("Product " + _id + ": stock text \"" + *text + "\" is not a number, kept " +
                              StoreText::FormatStock(_stock));
  }
  if (const std::string* text = map.Find(StoreText::kEquipped); text && !text->empty()) {
    if (std::optional<bool> equipped = StoreText::ParseFlag(*text))
      _equipped = *equipped;
    else
      engine::Debug::LogError("Product " + _id + ": equipped text \"" + *text + "\" is not True or False, kept");
  }
  return true;
}

// Built from the id alone, to agree with Equals. setId changes it, so a product must not be
// renamed while a hash container holds it.
std::size_t Product::GetHashCode() const { return std::hash<std::string>{}(_id); }
