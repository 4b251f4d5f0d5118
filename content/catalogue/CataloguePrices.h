#pragma once
// Price shorthands for the catalogue tables: a coin price, or a real-money
// price that names its pack (quantity 1, as 0 would make the item free).
#include "game/store/Price.h"

namespace content {

constexpr Price Coins(int quantity) { return Price{eCurrency::coin1, quantity, eStoreId::NoStoreId}; }
constexpr Price Cash(eStoreId pack) { return Price{eCurrency::IapCash, 1, pack}; }

}  // namespace content
