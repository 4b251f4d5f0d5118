#pragma once
// The player's spender category, as the games-service wrapper reports it.
#include <array>
#include <optional>
#include <string_view>

enum class ePlayerStatType { uncategorized = 0, noSpender = 1, lowNPSpenders = 2, highNPSpenders = 3, churner = 4 };

inline constexpr std::array<std::string_view, 5> kPlayerStatTypeNames = {
    "uncategorized", "noSpender", "lowNPSpenders", "highNPSpenders", "churner"};

// The value's name ("churner").
constexpr std::string_view ToString(ePlayerStatType type) {
  int i = static_cast<int>(type);
  return i >= 0 && i < static_cast<int>(kPlayerStatTypeNames.size()) ? kPlayerStatTypeNames[static_cast<size_t>(i)]
                                                                       : std::string_view{};
}

// The value of a name, exactly as spelled; none for any other text.
constexpr std::optional<ePlayerStatType> PlayerStatTypeFromName(std::string_view name) {
  for (size_t i = 0; i < kPlayerStatTypeNames.size(); ++i)
    if (kPlayerStatTypeNames[i] == name) return static_cast<ePlayerStatType>(i);
  return std::nullopt;
}
