#pragma once
// Performance class of a bike; opponents and race rewards follow it.
#include <string_view>

enum class eBikeCategory : int {
  initial = 0,
  bronze = 1,
  silver = 2,
  gold = 3,
};

// The value's name ("silver"); "" for a number outside the list.
constexpr std::string_view ToString(eBikeCategory category) {
  switch (category) {
    case eBikeCategory::initial: return "initial";
    case eBikeCategory::bronze: return "bronze";
    case eBikeCategory::silver: return "silver";
    case eBikeCategory::gold: return "gold";
  }
  return {};
}
