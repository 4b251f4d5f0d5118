#pragma once
// The kinds of road module: the five base landscapes (countryside, city,
// forest, canyon, Japanese city), the transition pieces between the first
// three and the special pieces of the canyon and the Japanese city. A piece
// made of two halves (A1 then A2) is two modules that join without a seam.
#include <array>
#include <string_view>

#include "game/core/EnumName.h"

enum class eRoadType : int {
  campo = 0,
  ciudad = 1,
  bosque = 2,
  bosque_campo = 3,
  bosque_ciudad = 4,
  campo_bosque = 5,
  campo_ciudad = 6,
  ciudad_campo = 7,
  ciudad_bosque = 8,
  canyon_bridgeA1 = 9,
  canyon_bridgeA2 = 10,
  canyon = 11,
  canyon_wallsA1 = 12,
  canyon_wallsA2 = 13,
  canyon_asymA1 = 14,
  canyon_asymA2 = 15,
  canyon_asymB1 = 16,
  canyon_asymB2 = 17,
  canyon_tunnelA = 18,
  canyon_tunnelB = 19,
  canyon_wallsB = 20,  // reached only as a story level's road type
  canyon_tunnel = 21,
  tokio = 22,
  tokio_bridgeA1 = 23,
  tokio_bridgeA2 = 24,
  tokio_garden = 25,
};

inline constexpr int kRoadTypeCount = 26;

namespace road_type_detail {
struct Row {
  std::string_view name;
  eRoadType landscape;  // the base landscape the piece belongs to: the first word of its name
};
// clang-format off
inline constexpr std::array<Row, kRoadTypeCount> kRows = {{
    {"campo", eRoadType::campo},
    {"ciudad", eRoadType::ciudad},
    {"bosque", eRoadType::bosque},
    {"bosque_campo", eRoadType::bosque},
    {"bosque_ciudad", eRoadType::bosque},
    {"campo_bosque", eRoadType::campo},
    {"campo_ciudad", eRoadType::campo},
    {"ciudad_campo", eRoadType::ciudad},
    {"ciudad_bosque", eRoadType::ciudad},
    {"canyon_bridgeA1", eRoadType::canyon},
    {"canyon_bridgeA2", eRoadType::canyon},
    {"canyon", eRoadType::canyon},
    {"canyon_wallsA1", eRoadType::canyon},
    {"canyon_wallsA2", eRoadType::canyon},
    {"canyon_asymA1", eRoadType::canyon},
    {"canyon_asymA2", eRoadType::canyon},
    {"canyon_asymB1", eRoadType::canyon},
    {"canyon_asymB2", eRoadType::canyon},
    {"canyon_tunnelA", eRoadType::canyon},
    {"canyon_tunnelB", eRoadType::canyon},
    {"canyon_wallsB", eRoadType::canyon},
    {"canyon_tunnel", eRoadType::canyon},
    {"tokio", eRoadType::tokio},
    {"tokio_bridgeA1", eRoadType::tokio},
    {"tokio_bridgeA2", eRoadType::tokio},
    {"tokio_garden", eRoadType::tokio},
}};
// clang-format on
}  // namespace road_type_detail

constexpr bool IsRoadType(int value) { return value >= 0 && value < kRoadTypeCount; }

// The value's name ("canyon_tunnelA"); "" for a number outside the list.
constexpr std::string_view ToString(eRoadType type) {
  const int i = static_cast<int>(type);
  return IsRoadType(i) ? road_type_detail::kRows[static_cast<size_t>(i)].name : std::string_view{};
}

// The base landscape of a piece (`campo` for `campo_ciudad`, `canyon` for
// every canyon piece); a number outside the list answers itself.
constexpr eRoadType RoadLandscape(eRoadType type) {
  const int i = static_cast<int>(type);
  return IsRoadType(i) ? road_type_detail::kRows[static_cast<size_t>(i)].landscape : type;
}
