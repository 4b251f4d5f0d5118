#pragma once
// The offer manager: when an offer popup is pushed at the player and which
// pack it shows, the order of the store's packs for each spender category,
// the coins (or lives) each pack holds, the contents of the two starter
// packs, and the one-time custom pack offer.
//
// The spender category is the one the games service's player-stats
// component already holds (uncategorized until its first answer); it is
// never asked for here. Timing lives in PushIapConfiguration; amounts and
// positions are remote properties read on every call. Spenders
// (lowNPSpenders, highNPSpenders) get an offer at most every
// "spender_push_iap_seconds" and cycle through the packs with the stored
// step "NextPushPack"; everyone else is offered a starter pack when one is
// due, else coin pack 1.
//
// A plain object made on first use of Instance(); a fresh one can be made
// and asked directly, as its state lives in the preferences. Main thread only.
#include <vector>

#include "game/services/ePlayerStatType.h"
#include "game/store/eStoreId.h"

class PushiapManager {
 public:
  static constexpr const char* kNextPushPackKey = "NextPushPack";

  static PushiapManager& Instance();

  // The store's packs for the category, built afresh: noSpender,
  // lowNPSpenders and highNPSpenders have their own order, every other
  // category the churners'.
  std::vector<eStoreId> GetStorePackOrderList(ePlayerStatType type);
  void GenerateStorePackOrderList();

  // Whether an offer is due now; for a spender a true answer also starts
  // the next interval.
  bool GetShouldPushPack();
  // The pack to offer now; for a spender it moves the cycle on.
  eStoreId GetPackToPush();

  // Coins of a pack (0 for a pack without coins).
  int GetPackCoins(eStoreId pack) const;
  int GetRevivePackLives() const;
  // Coins of one rewarded video in the store.
  int GetRewardPack() const;
  // Free-bike and free-rider credits (1 each for StarterPack1, 2 for any
  // other pack) and the pack's coins.
  void GiveStarterPack(eStoreId pack);

  // The custom pack: offered once per installation, from the session count
  // "custom_pack_push_session" on, while CustomPack1 is not owned.
  bool GetShouldPushCustomPack() const;
  void ShowCustomPack();
  void ShowCustomPackCallback(bool accepted);
  void ConfirmCustomPackCallback(bool accepted);

  static bool IsSpender(ePlayerStatType type);
  // The category held by the games service's player stats; uncategorized
  // when there is none.
  static ePlayerStatType PlayerStatType();

 private:
  std::vector<eStoreId> _storePacksOrderChurner;
  std::vector<eStoreId> _storePacksOrderNoSpender;
  std::vector<eStoreId> _storePacksOrderLowSpender;
  std::vector<eStoreId> _storePacksOrderHighSpender;
  eStoreId _pushiapPacksChurner = eStoreId::PackCoins1;
  eStoreId _pushiapPacksNoSpender = eStoreId::PackCoins1;
};
