#pragma once
// The inventory as a byte image for the cloud save. All integers are int32
// little-endian; a string is its UTF-8 byte length in 7-bit groups followed
// by the bytes:
//   product count P, then P times: id, pair count K, K times sub-key, value
//   currency count C, then C entries of the same shape
// No header, version or checksum; the image ends after the last currency.
// An empty inventory is 8 zero bytes.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/store/library/StoreText.h"

class Store;

class StoreInventorySerializer : public engine::MonoBehaviour {
 public:
  // Entry id to its text map, in insertion order.
  using EntryMap = OrderedTextMap<StoreTextMap>;

  StoreInventorySerializer() = default;
  StoreInventorySerializer(const StoreInventorySerializer& other) : MonoBehaviour(other) {}

  const EntryMap& products() const { return _products; }
  void setProducts(EntryMap products) { _products = std::move(products); }
  const EntryMap& currencies() const { return _currencies; }
  void setCurrencies(EntryMap currencies) { _currencies = std::move(currencies); }

  // Set replaces an earlier entry of the id in its place.
  virtual void SetCurrency(const std::string& id, const StoreTextMap& map);
  virtual std::optional<StoreTextMap> GetCurrency(const std::string& id) const;
  virtual void SetProduct(const std::string& id, const StoreTextMap& map);
  virtual std::optional<StoreTextMap> GetProduct(const std::string& id) const;
  void Clear();

  std::vector<std::uint8_t> SerializeToByteArray() const;
  // Reads a whole image. Only an image that reads to its end, with every
  // count and length within the bytes that remain and every value one the
  // store can take (StoreText::ValueProblem), replaces the two maps (a
  // repeated id or sub-key keeps the later value); anything else is logged,
  // changes nothing and answers false.
  bool DeserializeFromByteArray(std::span<const std::uint8_t> bytes);
  bool DeserializeFromByteArray(std::span<const std::uint8_t> bytes, std::size_t index, std::size_t count);
  // Whether DeserializeFromByteArray would take the image; keeps nothing.
  static bool IsValidImage(std::span<const std::uint8_t> bytes);

  // The image of every product, then every currency, of `store` whose
  // stock is above 0, in the store's order.
  std::vector<std::uint8_t> Snapshot(const Store& store);
  // Applies the entries now held to the store's products and currencies of
  // the same ids (entries the store lacks are skipped), logging each.
  void RestoreInto(Store& store) const;

 private:
  // Reads a whole image into the two maps; false (maps partly filled) when
  // it is truncated, malformed or followed by more bytes.
  static bool Read(std::span<const std::uint8_t> bytes, EntryMap& products, EntryMap& currencies, bool log);

  EntryMap _products;
  EntryMap _currencies;
};
