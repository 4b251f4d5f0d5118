#pragma once
// A map from text keys to values that keeps the order keys were first set
// in, as the saved images list them; setting a key again replaces its value
// in place. The maps hold a handful of keys, or a few hundred entries of an
// inventory, so a linear search serves.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

template <class V>
class OrderedTextMap {
 public:
  using Entry = std::pair<std::string, V>;

  // Replaces the value of `key` where it stands, or appends it.
  void Set(std::string key, V value) {
    if (V* existing = Find(key)) {
      *existing = std::move(value);
      return;
    }
    entries_.emplace_back(std::move(key), std::move(value));
  }
  V* Find(std::string_view key) {
    for (Entry& e : entries_)
      if (e.first == key) return &e.second;
    return nullptr;
  }
  const V* Find(std::string_view key) const {
    for (const Entry& e : entries_)
      if (e.first == key) return &e.second;
    return nullptr;
  }
  // Appends without looking for the key; for callers that know it is new.
  void Append(std::string key, V value) { entries_.emplace_back(std::move(key), std::move(value)); }
  void Clear() { entries_.clear(); }
  void Reserve(size_t n) { entries_.reserve(n); }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  bool operator==(const OrderedTextMap& other) const = default;

 private:
  std::vector<Entry> entries_;
};
