/*
 * Turns a store's stock into bytes and back, with two maps in between. Snapshot refills the maps
 * from a store and writes them out. The way back takes two calls: DeserializeFromByteArray fills
 * the maps, then RestoreInto applies them to a store. Nothing in the image marks which list is
 * which, so writing and reading must both keep products before currencies. IsValidImage and
 * DeserializeFromByteArray share Read, so they judge an image by the same rules.
 */
#include "game/store/library/StoreInventorySerializer.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/format/BinaryReader.h"
#include "engine/format/BinaryWriter.h"
#include "game/store/library/Store.h"

using engine::BinaryReader;
using engine::BinaryWriter;
using engine::Debug;

namespace {
// Smallest encodings: an entry is a 1-byte empty id and a 4-byte pair
// count; a pair is two 1-byte empty strings.
constexpr size_t kMinEntryBytes = 5;
constexpr size_t kMinPairBytes = 2;
// Sets no limit of its own on a count; the bytes left do that through the smallest encodings. With
// 12 bytes left, at most 2 entries of 5 bytes can fit.
constexpr int32_t kAnyCount = std::numeric_limits<int32_t>::max();

// ReadEntries mirrors this order of counts and strings, so a change to one needs the same change
// in the other and makes existing images unreadable.
void WriteEntries(BinaryWriter& writer, const StoreInventorySerializer::EntryMap& entries) {
  writer.WriteInt32(static_cast<int32_t>(entries.size()));
  for (const auto& [id, map] : entries) {
    writer.WriteString(id);
    writer.WriteInt32(static_cast<int32_t>(map.size()));
    for (const auto& [subKey, value] : map) {
      writer.WriteString(subKey);
      writer.WriteString(value);
    }
  }
}

// Reads one list of entries; false with `problem` set on the first fault.
// A value the store could not take fails the read like a broken length, so
// an image with one bad stock is refused whole rather than restored as 0.
bool ReadEntries(BinaryReader& reader, const char* kind, StoreInventorySerializer::EntryMap& entries,
                 std::string& problem) {
  std::optional<int32_t> count = reader.ReadCount(kAnyCount, kMinEntryBytes);
  // A broken count or length leaves `problem` empty, which tells Read to log the byte position
  // instead of a reason.
  if (!count) return false;
  // The count fits the bytes that remain, so reserving it is bounded.
  entries.Reserve(static_cast<size_t>(*count));
  for (int32_t i = 0; i < *count; ++i) {
    std::optional<std::string> id = reader.ReadString();
    if (!id) return false;
    std::optional<int32_t> pairs = reader.ReadCount(kAnyCount, kMinPairBytes);
    if (!pairs) return false;
    StoreTextMap map;
    map.Reserve(static_cast<size_t>(*pairs));
    for (int32_t p = 0; p < *pairs; ++p) {
      std::optional<std::string> subKey = reader.ReadString();
      std::optional<std::string> value = reader.ReadString();
      if (!subKey || !value) return false;
      // Tested before the strings are moved into the map, since the message still needs them. A
      // Stock of "-1" in product "a" gives: product a: Stock "-1" is below 0.
      if (std::string why = StoreText::ValueProblem(*subKey, *value); !why.empty()) {
        problem = std::string(kind) + " " + *id + ": " + *subKey + " \"" + *value + "\" " + why;
        return false;
      }
      map.Set(std::move(*subKey), std::move(*value));
    }
    entries.Set(std::move(*id), std::move(map));
  }
  return true;
}
}  // namespace

void StoreInventorySerializer::SetCurrency(const std::string& id, const StoreTextMap& map) { _currencies.Set(id, map); }

std::optional<StoreTextMap> StoreInventorySerializer::GetCurrency(const std::string& id) const {
  if (const StoreTextMap* map = _currencies.Find(id)) return *map;
  return std::nullopt;
}

void StoreInventorySerializer::SetProduct(const std::string& id, const StoreTextMap& map) { _products.Set(id, map); }

std::optional<StoreTextMap> StoreInventorySerializer::GetProduct(const std::string& id) const {
  if (const StoreTextMap* map = _products.Find(id)) return *map;
  return std::nullopt;
}

void StoreInventorySerializer::Clear() {
  _products.Clear();
  _currencies.Clear();
}

std::vector<std::uint8_t> StoreInventorySerializer::SerializeToByteArray() const {
  BinaryWriter writer;
  // One product "a" with the single pair Stock "3" and no currencies takes 22 bytes: 4 for the
  // product count, 2 for the id, 4 for the pair count, 6 and 2 for the pair, and 4 for the
  // currency count of 0.
  WriteEntries(writer, _products);
  WriteEntries(writer, _currencies);
  return writer.take();
}

bool StoreInventorySerializer::DeserializeFromByteArray(std::span<const std::uint8_t> bytes) {
  return DeserializeFromByteArray(bytes, 0, bytes.size());
}

bool StoreInventorySerializer::Read(std::span<const std::uint8_t> bytes, EntryMap& products, EntryMap& currencies,
                                    bool log) {
  BinaryReader reader(bytes);
  std::string problem;
  // Both calls share one reader, so the currencies start where the products ended. The || stops
  // after a failed product list, when that position would mean nothing.
  if (!ReadEntries(reader, "product", products, problem) || !ReadEntries(reader, "currency", currencies, problem)) {
    if (log) {
      if (!problem.empty())
        Debug::LogError("StoreInventorySerializer: the inventory image is refused: " + problem);
      else
        Debug::LogError("StoreInventorySerializer: the inventory image is truncated or malformed at byte " +
                        std::to_string(reader.position()) + " of " + std::to_string(bytes.size()));
    }
    return false;
  }
  // 8 zero bytes read as two empty lists and pass; a ninth byte is refused here.
  if (reader.remaining() != 0) {
    if (log)
      Debug::LogError("StoreInventorySerializer: " + std::to_string(reader.remaining()) +
                      " bytes follow the last currency of the inventory image");
    return false;
  }
  return true;
}

bool StoreInventorySerializer::DeserializeFromByteArray(std::span<const std::uint8_t> bytes, std::size_t index,
                                                        std::size_t count) {
  // Written as a subtraction because index + count could wrap around. Testing index first keeps
  // the subtraction from going below 0. With 10 bytes and index 4, a count of 6 passes and 7 is
  // refused.
  if (index > bytes.size() || count > bytes.size() - index) {
    Debug::LogError("StoreInventorySerializer: the slice lies outside the " + std::to_string(bytes.size()) +
                    " bytes given");
    return false;
  }
  // Read may leave its maps partly filled on failure, so it works on locals and the members change
  // only after it succeeds.
  EntryMap products;
  EntryMap currencies;
  if (!Read(bytes.subspan(index, count), products, currencies, true)) return false;
  _products = std::move(products);
  _currencies = std::move(currencies);
  return true;
}

bool StoreInventorySerializer::IsValidImage(std::span<const std::uint8_t> bytes) {
  EntryMap products;
  EntryMap currencies;
  return Read(bytes, products, currencies, false);
}

std::vector<std::uint8_t> StoreInventorySerializer::Snapshot(const Store& store) {
  // Without this, entries left from an earlier snapshot or a deserialized image would be written
  // along with the store's own.
  Clear();
  for (const auto& product : store.products())
    if (product->stock() > 0) SetProduct(product->id(), product->Serialize());
  for (const auto& currency : store.currencies())
    if (currency->stock() > 0) SetCurrency(currency->id(), currency->Serialize());
  return SerializeToByteArray();
}

void StoreInventorySerializer::RestoreInto(Store& store) const {
  Debug::Log("setByte store products:");
  // Only ids held in the map are touched. A product that Snapshot left out for having no stock
  // keeps whatever stock this store already has.
  for (const auto& [id, map] : _products) {
    Product* product = store.FindProduct(id);
    if (!product) continue;
    product->Deserialize(map);
    // Logs the stock the product reports after Deserialize, not the text from the image.
    Debug::Log(id + " " + StoreText::FormatStock(product->stock()));
  }
  Debug::Log("currencies");
  for (const auto& [id, map] : _currencies) {
    Currency* currency = store.FindCurrency(id);
    if (!currency) continue;
    currency->Deserialize(map);
    Debug::Log(id + " " + StoreText::FormatStock(currency->stock()));
  }
}
