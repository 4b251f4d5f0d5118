#pragma once
// The kind of a road module: five base landscapes and the transition and
// special pieces between them. Story levels and module templates name them
// by number, so the numbers never change.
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
  canyon_wallsB = 20,
  canyon_tunnel = 21,
  tokio = 22,
  tokio_bridgeA1 = 23,
  tokio_bridgeA2 = 24,
  tokio_garden = 25,
};

inline constexpr int kRoadTypeCount = 26;

// The value's name ("canyon_wallsB"); "" for a number outside the list.
constexpr std::string_view ToString(eRoadType type) {
  constexpr std::array<std::string_view, kRoadTypeCount> names = {
      "campo",          "ciudad",         "bosque",         "bosque_campo",   "bosque_ciudad",  "campo_bosque",
      "campo_ciudad",   "ciudad_campo",   "ciudad_bosque",  "canyon_bridgeA1", "canyon_bridgeA2", "canyon",
      "canyon_wallsA1", "canyon_wallsA2", "canyon_asymA1",  "canyon_asymA2",  "canyon_asymB1",  "canyon_asymB2",
      "canyon_tunnelA", "canyon_tunnelB", "canyon_wallsB",  "canyon_tunnel",  "tokio",          "tokio_bridgeA1",
      "tokio_bridgeA2", "tokio_garden",
  };
  return EnumName(names, static_cast<int>(type));
}
