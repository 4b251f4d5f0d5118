#pragma once
// A map from text keys to values that keeps the order keys were first set
// in, as the saved images list them; setting a key again replaces its value
// in place. Small maps (a product's sub-keys) are searched in order; from
// kIndexFrom keys on (an inventory's few hundred entries) a hash index
// keeps reading an image linear in its size.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

template <class V>
class OrderedTextMap {
 public:
  using Entry = std::pair<std::string, V>;
  static constexpr size_t kIndexFrom = 16;

  // Replaces the value of `key` where it stands, or appends it.
  void Set(std::string key, V value) {
    if (V* existing = Find(key)) {
      *existing = std::move(value);
      return;
    }
    entries_.emplace_back(std::move(key), std::move(value));
    if (!index_.empty()) {
      index_.emplace(entries_.back().first, entries_.size() - 1);
    } else if (entries_.size() >= kIndexFrom) {
      for (size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
    }
  }
  V* Find(std::string_view key) {
    return const_cast<V*>(static_cast<const OrderedTextMap*>(this)->Find(key));
  }
  const V* Find(std::string_view key) const {
    if (!index_.empty()) {
      auto it = index_.find(key);
      return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    for (const Entry& e : entries_)
      if (e.first == key) return &e.second;
    return nullptr;
  }
  // Room for `n` keys; callers pass counts already checked against their
  // input.
  void Reserve(size_t n) {
    entries_.reserve(n);
    if (n >= kIndexFrom) index_.reserve(n);
  }
  void Clear() {
    entries_.clear();
    index_.clear();
  }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  bool operator==(const OrderedTextMap& other) const { return entries_ == other.entries_; }

 private:
  // Hashes keys as views, so a look-up by a view copies no text.
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };

  std::vector<Entry> entries_;
  std::unordered_map<std::string, size_t, KeyHash, std::equal_to<>> index_;  // key to its place in entries_
};
