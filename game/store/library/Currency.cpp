/*
 * Holds one balance and converts it to and from the text map used for saving, through StoreText.
 */
#include "game/store/library/Currency.h"

#include "engine/core/Log.h"

Currency::Currency(std::string id, double stock, std::string name)
    : _id(std::move(id)), _stock(stock), _name(std::move(name)) {}

StoreTextMap Currency::Serialize() const {
  StoreTextMap map;
  map.Set(StoreText::kStock, StoreText::FormatStock(_stock));
  return map;
}

bool Currency::Deserialize(const std::optional<StoreTextMap>& map) {
  if (!map) return false;
  // A missing, empty or unreadable stock still ends in true; false means only that there was no
  // map.
  if (const std::string* text = map->Find(StoreText::kStock); text && !text->empty()) {
    if (std::optional<double> stock = StoreText::ParseStock(*text))
      _stock = *stock;
    else
      engine::Debug::LogError("Currency " + _id + ": stock text \"" + *text + "\" is not a number, kept " +
                              StoreText::FormatStock(_stock));
  }
  return true;
}
