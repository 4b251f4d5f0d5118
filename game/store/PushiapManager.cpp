/*
 * Decides whether an offer popup is due and which pack it shows, from the player category, the
 * timing in PushIapConfiguration and what the store says is owned. GetShouldPushPack is the
 * question to ask first; GetPackToPush then names the pack, and for a spender each call stores the
 * next step of the cycle, so call it once for one popup. The custom pack runs apart from that
 * cycle, as a chain of popups whose answers come back through Instance(). Pack amounts and list
 * positions pass through RemoteInt, with a fallback built into the game.
 */
#include "game/store/PushiapManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/ads/QzoWrapper.h"
#include "game/ads/RemotePropertyKeys.h"
#include "game/core/Common.h"
#include "game/core/Configuration.h"
#include "game/services/GooglePlayServicesHandler.h"
#include "game/store/MyStore.h"
#include "game/store/StoreUi.h"

using namespace engine;

namespace {

// The spenders' cycle starts at the first starter-pack step.
constexpr int kFirstCycleStep = 5;

int RemoteInt(const char* name, int fallback) { return QzoWrapper::Instance().GetIntProperty(name, fallback); }

// Without a store, or when the store has no such product, the pack counts as not owned, so callers
// need no null checks.
bool Owned(eStoreId pack) {
  MyStore* store = MyStore::Instance();
  ProductIAP* product = store ? store->FindProduct(pack) : nullptr;
  return product != nullptr && product->IsBought();
}

bool AnyPackBought() {
  MyStore* store = MyStore::Instance();
  return store != nullptr && store->GetIapBought();
}

// Whether a stored cycle step names a pack the catalogue sells, so that it
// can be pushed as it stands.
bool IsCataloguePack(int step) {
  // The range is tested before the cast, so FindProduct is asked only for ids inside the enum and
  // never for NoStoreId.
  if (step < 0 || step >= kStoreIdCount || step == static_cast<int>(eStoreId::NoStoreId)) return false;
  MyStore* store = MyStore::Instance();
  return store != nullptr && store->FindProduct(static_cast<eStoreId>(step)) != nullptr;
}

// PackRewarded goes in at the remote position, capped at the list's ends.
void InsertRewarded(std::vector<eStoreId>& list, const char* positionKey, int fallback) {
  // The upper bound is size() and not size() - 1, because inserting at end() is valid and puts the
  // pack last: position 11 on a list of 9 becomes 9, and -2 becomes 0.
  int position = std::clamp(RemoteInt(positionKey, fallback), 0, static_cast<int>(list.size()));
  list.insert(list.begin() + position, eStoreId::PackRewarded);
}

// The pack of a rotating coin-pack step 1 to 4.
eStoreId CoinPack(int step) { return static_cast<eStoreId>(static_cast<int>(eStoreId::PackCoins1) + step - 1); }

// What the custom pack makes owned.
constexpr eBike kCustomPackBikes[] = {eBike::Confederate, eBike::DucatiMini, eBike::VespaTurbo,
                                      eBike::HusqvarnaVitpilen};
constexpr eDriver kCustomPackDrivers[] = {eDriver::DriverFemaleSuvane, eDriver::DriverMaleNightowl,
                                          eDriver::DriverMaleAstronaut};

// Writes a stock of 1 instead of adding to it, so granting an item the player already has does not
// stack. An item the store does not find is skipped.
void SetOwned(Product* product) {
  if (product) product->setStock(1);
}

}  // namespace

PushiapManager& PushiapManager::Instance() {
  static PushiapManager manager;
  return manager;
}

// A category that fails this test, noSpender and uncategorized included, never reads or moves the
// stored cycle step.
bool PushiapManager::IsSpender(ePlayerStatType type) {
  return type == ePlayerStatType::lowNPSpenders || type == ePlayerStatType::highNPSpenders;
}

ePlayerStatType PushiapManager::PlayerStatType() {
  GooglePlayServicesHandler* games = GooglePlayServicesHandler::Instance();
  GooglePlayServicesPlayerStats* stats = games ? games->PlayerStats.get() : nullptr;
  return stats ? stats->PlayerStatType() : ePlayerStatType::uncategorized;
}

void PushiapManager::GenerateStorePackOrderList() {
  using enum eStoreId;
  const bool x2 = Configuration::Instance().Pushiap().GetShowMultiplicadorCoins();
  // Joins the head packs, Revives and the coin packs. The captured x2 decides whether
  // MultiplicadorCoins is in the list at all, x2First only whether it stands before or after
  // Revives.
  auto build = [x2](std::vector<eStoreId> head, bool x2First, std::vector<eStoreId> coins) {
    std::vector<eStoreId> list = std::move(head);
    if (x2 && x2First) list.push_back(MultiplicadorCoins);
    list.push_back(Revives);
    if (x2 && !x2First) list.push_back(MultiplicadorCoins);
    list.insert(list.end(), coins.begin(), coins.end());
    return list;
  };
  _storePacksOrderChurner = build({Subscription, StarterPack1, StarterPack2}, true,
                                  {PackCoins1, PackCoins2, PackCoins3, PackCoins4});
  _storePacksOrderNoSpender = build({Subscription, StarterPack1, StarterPack2}, true,
                                    {PackCoins1, PackCoins2, PackCoins3, PackCoins4});
  _storePacksOrderLowSpender = build({Subscription, StarterPack1, StarterPack2}, false,
                                     {PackCoins2, PackCoins3, PackCoins4, PackCoins1});
  _storePacksOrderHighSpender = build({Subscription, StarterPack2, StarterPack1}, false,
                                      {PackCoins4, PackCoins3, PackCoins2, PackCoins1});
  // Goes in last, as the position counts over the finished list. At 5 with the multiplier,
  // PackRewarded lands right after Revives (indexes 0 to 4 are taken by the head, the multiplier
  // and Revives); without it, PackCoins1 comes in between. The fallback of 11 exceeds both
  // possible lengths, 8 and 9, and so means last.
  InsertRewarded(_storePacksOrderChurner, RemotePropertyKeys::kRewardedIndexCH, 5);
  InsertRewarded(_storePacksOrderNoSpender, RemotePropertyKeys::kRewardedIndexNS, 5);
  InsertRewarded(_storePacksOrderLowSpender, RemotePropertyKeys::kRewardedIndexLS, 11);
  InsertRewarded(_storePacksOrderHighSpender, RemotePropertyKeys::kRewardedIndexHS, 11);
}

std::vector<eStoreId> PushiapManager::GetStorePackOrderList(ePlayerStatType type) {
  // Rebuilt on each call so that changed remote positions and the multiplier setting take effect;
  // the caller gets its own copy.
  GenerateStorePackOrderList();
  switch (type) {
    case ePlayerStatType::noSpender: return _storePacksOrderNoSpender;
    case ePlayerStatType::lowNPSpenders: return _storePacksOrderLowSpender;
    case ePlayerStatType::highNPSpenders: return _storePacksOrderHighSpender;
    default: return _storePacksOrderChurner;
  }
}

bool PushiapManager::GetShouldPushPack() {
  PushIapConfiguration& timing = Configuration::Instance().Pushiap();
  // Spenders are judged by their interval alone. For the others a due starter pack is enough, and
  // the general timing is asked only when none is due.
  if (IsSpender(PlayerStatType())) return timing.GetShowPushIap(true);
  if (timing.GetPushStarterPack(false)) return true;
  return timing.GetShowPushIap(false);
}

eStoreId PushiapManager::GetPackToPush() {
  using enum eStoreId;
  PushIapConfiguration& timing = Configuration::Instance().Pushiap();
  const ePlayerStatType type = PlayerStatType();
  if (!IsSpender(type)) {
    // With StarterPack1 owned and nothing else to go by, the order would repeat it, so ownership
    // picks the other one. When both are owned, the payer's branch gives StarterPack1.
    if (timing.GetPushStarterPack(false)) {
      // A player who has paid before is shown the bigger pack first.
      if (AnyPackBought()) return Owned(StarterPack2) ? StarterPack1 : StarterPack2;
      return Owned(StarterPack1) ? StarterPack2 : StarterPack1;
    }
    return type == ePlayerStatType::noSpender ? _pushiapPacksNoSpender : _pushiapPacksChurner;
  }

  // The stored step is the one to show now. Starting from nothing, with starter packs due and no
  // purchase made, the calls give StarterPack1, StarterPack2, then PackCoins1 to PackCoins4, while
  // the step runs 5, 6, 1, 2, 3, 4 and back to 5.
  int step = PlayerPrefs::GetInt(kNextPushPackKey, kFirstCycleStep);
  if (step >= 1 && step <= 4) {
    PlayerPrefs::SetInt(kNextPushPackKey, step + 1);
    return CoinPack(step);
  }
  if (step < 1 || step > 6) {
    if (IsCataloguePack(step)) {
      // A step outside 1 to 6 that names a sold pack is shown once; the cycle then starts again at
      // 5.
      PlayerPrefs::SetInt(kNextPushPackKey, kFirstCycleStep);
      return static_cast<eStoreId>(step);
    }
    Debug::LogWarning("PushiapManager: \"" + std::string(kNextPushPackKey) + "\" " + std::to_string(step) +
                      " names no pack; read as " + std::to_string(kFirstCycleStep));
    step = kFirstCycleStep;
  }

  // Steps 5 and 6: the starter packs while they are due, else back to the
  // coin packs.
  const bool due = timing.GetPushStarterPack(true);
  // When no starter pack is due, PackCoins1 goes out in this very call, so step 2 is stored;
  // storing 1 would offer the same pack twice running.
  PlayerPrefs::SetInt(kNextPushPackKey, due ? (step == 5 ? 6 : 1) : 2);
  if (!due) return PackCoins1;
  const eStoreId stepPack = step == 5 ? StarterPack1 : StarterPack2;
  // A payer without StarterPack2 sees it at step 5 and again at step 6. Once it is owned, the step
  // decides again.
  if (AnyPackBought()) return Owned(StarterPack2) ? stepPack : StarterPack2;
  return stepPack;
}

int PushiapManager::GetPackCoins(eStoreId pack) const {
  switch (pack) {
    // Same property and fallback as GetRewardPack, so keep the two in step or the amounts will
    // differ.
    case eStoreId::PackRewarded: return RemoteInt(RemotePropertyKeys::kPackRewardedCoins, Common::PackRewardedCoins);
    case eStoreId::PackCoins1: return RemoteInt(RemotePropertyKeys::kPackOneCoins, Common::PackOneCoins);
    case eStoreId::PackCoins2: return RemoteInt(RemotePropertyKeys::kPackTwoCoins, Common::PackTwoCoins);
    case eStoreId::PackCoins3: return RemoteInt(RemotePropertyKeys::kPackThreeCoins, Common::PackThreeCoins);
    case eStoreId::PackCoins4: return RemoteInt(RemotePropertyKeys::kPackFourCoins, Common::PackFourCoins);
    case eStoreId::StarterPack1: return RemoteInt(RemotePropertyKeys::kStarterPack1Coins, Common::StarterPack1_Coins);
    case eStoreId::StarterPack2: return RemoteInt(RemotePropertyKeys::kStarterPack2Coins, Common::StarterPack2_Coins);
    default: return 0;
  }
}

int PushiapManager::GetRevivePackLives() const {
  return RemoteInt(RemotePropertyKeys::kRevivesLivesPack, Common::RevivesLivesPack);
}

int PushiapManager::GetRewardPack() const {
  return RemoteInt(RemotePropertyKeys::kPackRewardedCoins, Common::PackRewardedCoins);
}

void PushiapManager::GiveStarterPack(eStoreId pack) {
  // Any pack but StarterPack1 is handled as StarterPack2, for the credits and the coins alike. The
  // credits do not depend on the store; the coins are skipped without one.
  const bool first = pack == eStoreId::StarterPack1;
  const int credits = first ? Common::StarterPack1_Bikes : Common::StarterPack2_Bikes;
  BikeConfiguration& garage = Configuration::Instance().Bike();
  garage.SetFreeBikes(garage.GetFreeBikes() + credits);
  garage.SetFreeDrivers(garage.GetFreeDrivers() + credits);
  if (MyStore* store = MyStore::Instance())
    store->GiveCoins(GetPackCoins(first ? eStoreId::StarterPack1 : eStoreId::StarterPack2), eCurrency::coin1);
}

bool PushiapManager::GetShouldPushCustomPack() const {
  Configuration& config = Configuration::Instance();
  // Only asks. The pushed flag is set in ShowCustomPack, so repeated calls do not use up the
  // offer.
  return !config.Pushiap().GetCustomPackPushed() && !Owned(eStoreId::CustomPack1) &&
         config.GetSessionCount() >= RemoteInt(RemotePropertyKeys::kCustomPackPushSession, 5);
}

// The popups answer through the one manager, which outlives them.
void PushiapManager::ShowCustomPack() {
  // Set before the popup opens, so the offer counts as made whatever the answer is.
  Configuration::Instance().Pushiap().SetCustomPackPushed();
  storeui::SendEvent("PushCustomPack");
  storeui::ShowPopup("UiCustomPack", ePopUpType::Desition, "txtOneTimeOffer", "txtOneTimeOfferDesc",
                     [](bool accepted) { Instance().ShowCustomPackCallback(accepted); });
}

void PushiapManager::ShowCustomPackCallback(bool accepted) {
  if (!accepted) {
    // A refusal is not final yet: the second popup asks for confirmation, and its answer goes to
    // ConfirmCustomPackCallback.
    storeui::ShowPopup("UiCustomPack_Confirm", ePopUpType::Desition, "txtOneTimeOffer", "txtOneTimeOfferNoBuyConfirm",
                       [](bool sure) { Instance().ConfirmCustomPackCallback(sure); });
    return;
  }
  storeui::GrantPack(eStoreId::CustomPack1, [](bool ok) {
    // The store is looked up again when the grant answers, instead of being captured as a pointer
    // beforehand.
    MyStore* store = MyStore::Instance();
    if (!ok || !store) {
      storeui::ShowPopup(ePopUpType::Warning, "txtError", "txtErrorDescription");
      return;
    }
    for (eBike bike : kCustomPackBikes) SetOwned(store->FindCar(bike));
    for (eDriver driver : kCustomPackDrivers) SetOwned(store->FindDriver(driver));
    // One save after the loops covers the bikes and riders together, before the player is told it
    // worked.
    store->SaveStorage();
    storeui::ShowPopup(ePopUpType::Notification, "txtOneTimeOffer", "txtOneTimeOfferBuyConfirm");
  });
}

void PushiapManager::ConfirmCustomPackCallback(bool accepted) {
  // Not confirming the refusal brings the offer back. ShowCustomPack does not check the pushed
  // flag, so this can go round until the player accepts or confirms, and the event is sent each
  // time.
  if (!accepted) ShowCustomPack();
}
