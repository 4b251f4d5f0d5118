#pragma once
// Real-money packs and subscriptions of the store. A pack's product id is
// the value's name ("RemoveAds"); NoStoreId marks a price with no pack.
#include <array>
#include <optional>
#include <string_view>

enum class eStoreId : int {
  PackRewarded = 0,
  PackCoins1 = 1,
  PackCoins2 = 2,
  PackCoins3 = 3,
  PackCoins4 = 4,
  StarterPack1 = 5,
  StarterPack2 = 6,
  RemoveAds = 7,
  Revives = 8,
  MultiplicadorCoins = 9,
  IapMoto1 = 10,
  IapMoto2 = 11,
  IapMoto3 = 12,
  NoStoreId = 13,
  IapDriver1 = 14,
  IapDriver2 = 15,
  CustomPack1 = 16,
  IapMotoVitpilen = 17,
  IapTavo1 = 18,
  IapMirel = 19,
  IapDriverAstronaut = 20,
  Subscription = 21,
  weeklys = 22,
  monthly = 23,
  annually = 24,
};

inline constexpr int kStoreIdCount = 25;

// The value's name ("IapMoto1"); "" for a number outside the list.
constexpr std::string_view ToString(eStoreId id) {
  constexpr std::array<std::string_view, kStoreIdCount> names = {
      "PackRewarded", "PackCoins1",      "PackCoins2",   "PackCoins3",         "PackCoins4",
      "StarterPack1", "StarterPack2",    "RemoveAds",    "Revives",            "MultiplicadorCoins",
      "IapMoto1",     "IapMoto2",        "IapMoto3",     "NoStoreId",          "IapDriver1",
      "IapDriver2",   "CustomPack1",     "IapMotoVitpilen", "IapTavo1",        "IapMirel",
      "IapDriverAstronaut", "Subscription", "weeklys",   "monthly",            "annually",
  };
  int i = static_cast<int>(id);
  return (i >= 0 && i < kStoreIdCount) ? names[static_cast<size_t>(i)] : std::string_view{};
}

// The value of a name, exactly as spelled; none for any other text.
constexpr std::optional<eStoreId> StoreIdFromName(std::string_view name) {
  for (int i = 0; i < kStoreIdCount; ++i)
    if (ToString(static_cast<eStoreId>(i)) == name) return static_cast<eStoreId>(i);
  return std::nullopt;
}
