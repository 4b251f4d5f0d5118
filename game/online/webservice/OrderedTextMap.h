#pragma once
// Text keys to text values in first-insertion order; setting a key again
// replaces its value in place. Request parameters and platform ids keep
// their order on the wire and in the signature. (nlohmann::ordered_map keeps
// the order too, but its elements' const keys make it impossible to assign,
// and the records that hold one are assigned.)
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orv::Util {

class OrderedTextMap {
 public:
  using Entry = std::pair<std::string, std::string>;
  using const_iterator = std::vector<Entry>::const_iterator;

  OrderedTextMap() = default;
  OrderedTextMap(std::initializer_list<Entry> entries) {
    for (const Entry& e : entries) (*this)[e.first] = e.second;
  }

  std::string& operator[](std::string_view key) {
    auto it = std::ranges::find(entries_, key, &Entry::first);
    if (it != entries_.end()) return it->second;
    return entries_.emplace_back(std::string(key), std::string()).second;
  }
  const_iterator find(std::string_view key) const { return std::ranges::find(entries_, key, &Entry::first); }
  bool contains(std::string_view key) const { return find(key) != end(); }

  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const std::vector<Entry>& entries() const { return entries_; }

  bool operator==(const OrderedTextMap&) const = default;

 private:
  std::vector<Entry> entries_;
};

}  // namespace Orv::Util
