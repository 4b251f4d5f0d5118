#pragma once
// The name of an enum value from a table indexed by its number; "" for a
// number outside the table (a value read back from old or damaged data).
#include <array>
#include <cstddef>
#include <string_view>

template <std::size_t N>
constexpr std::string_view EnumName(const std::array<std::string_view, N>& names, int index) {
  return (index >= 0 && static_cast<std::size_t>(index) < N) ? names[static_cast<std::size_t>(index)]
                                                             : std::string_view{};
}
