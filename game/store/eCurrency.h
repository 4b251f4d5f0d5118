#pragma once
// What a price is paid in: one of the two coin currencies, or real money
// (an item bought through a store pack).
#include <string_view>

enum class eCurrency : int {
  coin1 = 0,
  coin2 = 1,
  IapCash = 2,
};

// The value's name, which is also the currency's id in the store ("coin1").
constexpr std::string_view ToString(eCurrency currency) {
  switch (currency) {
    case eCurrency::coin1: return "coin1";
    case eCurrency::coin2: return "coin2";
    case eCurrency::IapCash: return "IapCash";
  }
  return {};
}
