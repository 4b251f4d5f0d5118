/*
 * Saves and restores a subscription's own record as JSON inside the product's text map. Serialize
 * and Deserialize let the base product handle its fields first, then write or read the extra entry
 * through ExtraData. ToJson and FromJson must agree on the member names, or saved progress is read
 * as empty.
 */
#include "game/store/SubscriptionProduct.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

using nlohmann::ordered_json;

std::string SubscriptionProduct::ExtraData::ToJson() const {
  ordered_json states = ordered_json::array();
  for (const ProductIapState& state : lastProductIapState) {
    ordered_json entry = ordered_json::object();
    entry["id"] = state.id;
    entry["stock"] = state.stock;
    entry["activationTime"] = state.activationTime;
    states.push_back(std::move(entry));
  }
  ordered_json root = ordered_json::object();
  root["lastProductIapState"] = std::move(states);
  root["isGivePrice"] = isGivePrice;
  root["lastGiveTicks"] = lastGiveTicks;
  // Compact, without indentation. The replace handler swaps invalid UTF-8 in an id for a
  // substitute character, where the default would throw and stop the save.
  return root.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

std::optional<SubscriptionProduct::ExtraData> SubscriptionProduct::ExtraData::FromJson(const std::string& text) {
  // Exceptions are switched off, so bad text comes back as a discarded value and is tested below.
  ordered_json root = ordered_json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) return std::nullopt;
  // Filled locally and returned only at the end: one member of the wrong type rejects the whole
  // text, never leaving half a record.
  ExtraData data;
  if (auto it = root.find("lastProductIapState"); it != root.end()) {
    if (!it->is_array()) return std::nullopt;
    for (const ordered_json& entry : *it) {
      if (!entry.is_object()) return std::nullopt;
      ProductIapState state;
      if (auto id = entry.find("id"); id != entry.end()) {
        if (!id->is_string()) return std::nullopt;
        state.id = id->get<std::string>();
      }
      if (auto stock = entry.find("stock"); stock != entry.end()) {
        if (!stock->is_number()) return std::nullopt;
        state.stock = stock->get<double>();
      }
      if (auto ticks = entry.find("activationTime"); ticks != entry.end()) {
        // Stricter than stock, which may be a fraction: ticks must be whole, so 5.0 is refused
        // here but accepted there.
        if (!ticks->is_number_integer()) return std::nullopt;
        state.activationTime = ticks->get<std::int64_t>();
      }
      data.lastProductIapState.push_back(std::move(state));
    }
  }
  if (auto it = root.find("isGivePrice"); it != root.end()) {
    if (!it->is_boolean()) return std::nullopt;
    data.isGivePrice = it->get<bool>();
  }
  if (auto it = root.find("lastGiveTicks"); it != root.end()) {
    if (!it->is_number_integer()) return std::nullopt;
    data.lastGiveTicks = it->get<std::int64_t>();
  }
  return data;
}

StoreTextMap SubscriptionProduct::Serialize() const {
  StoreTextMap map = Product::Serialize();
  map.Set(StoreText::kExtraData, _extraData.ToJson());
  return map;
}

bool SubscriptionProduct::Deserialize(const std::optional<StoreTextMap>& map) {
  // No map means nothing was read, and the product stays as it was.
  if (!map) return false;
  DeserializeProduct(*map);
  if (const std::string* text = map->Find(StoreText::kExtraData); text && !text->empty()) {
    if (std::optional<ExtraData> data = ExtraData::FromJson(*text))
      _extraData = std::move(*data);
    else
      engine::Debug::LogError("SubscriptionProduct " + id() + ": extradata is not a subscription record, kept");
  }
  return true;
}
