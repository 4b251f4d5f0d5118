// The offer manager: the store's pack orders, which offer is pushed and
// when, the starter packs' contents and the one-time custom pack.
#include "game/store/PushiapManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/ads/RemotePropertyKeys.h"
#include "game/core/Configuration.h"
#include "tests/game/store/OfferFixture.h"

namespace {

using engine::PlayerPrefs;
using enum eStoreId;
using Keys = RemotePropertyKeys;

// Puts one PushiapManager in a menu scene and checks its answers against tables of expected packs,
// then follows the custom pack through its popups. What the manager decides rests on state outside
// the tests' own variables: remote properties, preferences, the configuration, the clock and the
// stocks in the store. The table tests therefore set that state before they ask, as an answer can
// itself move it on. The popup tests press buttons by canvas path, run a frame so that the screens
// can change, and then read the open screens, the stocks and the recorded events.
std::string Names(const std::vector<eStoreId>& packs) {
  std::string out;
  for (eStoreId p : packs) out += (out.empty() ? "" : " ") + std::string(ToString(p));
  return out;
}

class PushiapManagerTest : public storetest::OfferFixture {
 protected:
  PushIapConfiguration& timing() { return Configuration::Instance().Pushiap(); }
  // Clears the whole catalogue first, so the set is exactly what is owned and nothing carries over
  // from an earlier row. A pack named here must be in the catalogue, since the result of the
  // lookup is used unchecked.
  void SetOwned(const std::set<eStoreId>& packs) {
    for (const auto& product : store->_products) product->setStock(0);
    for (eStoreId pack : packs) store->FindProduct(pack)->setStock(1);
  }
  // Adds to the session's count instead of setting it, so calls in a row accumulate until the
  // configuration is reset.
  void PlayRaces(int n) {
    GameModeConfiguration& mode = Configuration::Instance().GameMode();
    mode.setGamesPlayedInSession(mode.GamesPlayedInSession() + n);
  }
  // Built after the base fixture's constructor has run, so the store, the games service and the
  // texts are already there.
  PushiapManager manager;
};

// With the multiplier off, MultiplicadorCoins drops out and the list shrinks from ten packs to
// nine. For a churner PackRewarded keeps index 5 either way, so PackCoins1 moves from behind it to
// in front of it. For both spender categories PackRewarded stays last.
TEST_F(PushiapManagerTest, EachCategoryHasItsOrderWithAndWithoutTheMultiplier) {
  struct Case {
    ePlayerStatType type;
    int multiplier;  // "show_multiplicador_coins"
    const char* expected;
  };
  const Case cases[] = {
      {ePlayerStatType::churner, 1,
       "Subscription StarterPack1 StarterPack2 MultiplicadorCoins Revives PackRewarded PackCoins1 PackCoins2 "
       "PackCoins3 PackCoins4"},
      {ePlayerStatType::churner, 0,
       "Subscription StarterPack1 StarterPack2 Revives PackCoins1 PackRewarded PackCoins2 PackCoins3 PackCoins4"},
      {ePlayerStatType::uncategorized, 1,
       "Subscription StarterPack1 StarterPack2 MultiplicadorCoins Revives PackRewarded PackCoins1 PackCoins2 "
       "PackCoins3 PackCoins4"},
      {ePlayerStatType::noSpender, 1,
       "Subscription StarterPack1 StarterPack2 MultiplicadorCoins Revives PackRewarded PackCoins1 PackCoins2 "
       "PackCoins3 PackCoins4"},
      {ePlayerStatType::noSpender, 0,
       "Subscription StarterPack1 StarterPack2 Revives PackCoins1 PackRewarded PackCoins2 PackCoins3 PackCoins4"},
      {ePlayerStatType::lowNPSpenders, 1,
       "Subscription StarterPack1 StarterPack2 Revives MultiplicadorCoins PackCoins2 PackCoins3 PackCoins4 "
       "PackCoins1 PackRewarded"},
      {ePlayerStatType::lowNPSpenders, 0,
       "Subscription StarterPack1 StarterPack2 Revives PackCoins2 PackCoins3 PackCoins4 PackCoins1 PackRewarded"},
      {ePlayerStatType::highNPSpenders, 1,
       "Subscription StarterPack2 StarterPack1 Revives MultiplicadorCoins PackCoins4 PackCoins3 PackCoins2 "
       "PackCoins1 PackRewarded"},
      {ePlayerStatType::highNPSpenders, 0,
       "Subscription StarterPack2 StarterPack1 Revives PackCoins4 PackCoins3 PackCoins2 PackCoins1 PackRewarded"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ToString(c.type)) + " x2=" + std::to_string(c.multiplier));
    SetRemote(Keys::kShowMultiplicadorCoins, c.multiplier);
    // Comparing the joined names catches a wrong order, a missing pack and a duplicate in one
    // check.
    EXPECT_EQ(Names(manager.GetStorePackOrderList(c.type)), c.expected);
  }
}

// Position 20 is past the end of the nine other packs, so the rewarded pack lands at index 9, the
// last of ten. Position -3 is raised to 0.
TEST_F(PushiapManagerTest, TheRewardedPackGoesWhereItsPositionSaysWithinTheList) {
  struct Case {
    int position;
    size_t expectedIndex;
  };
  const Case cases[] = {{0, 0}, {20, 9}, {-3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    SetRemote(Keys::kRewardedIndexCH, c.position);
    std::vector<eStoreId> list = manager.GetStorePackOrderList(ePlayerStatType::churner);
    // Stops the test on a wrong size, because the next line indexes the list without a bounds
    // check.
    ASSERT_EQ(list.size(), 10u);
    EXPECT_EQ(list[c.expectedIndex], PackRewarded);
    // The pack has to be placed once: a second copy at its usual position would pass the index
    // check above.
    EXPECT_EQ(std::count(list.begin(), list.end(), PackRewarded), 1);
  }
}

// The stored step picks the pack and the call stores the step that follows: 1 to 4 are the coin
// packs, 5 and 6 the starter packs, and 6 leads back to 1. When no starter pack is due, steps 5
// and 6 push PackCoins1 and store 2, as step 1 does.
TEST_F(PushiapManagerTest, SpendersCycleThroughTheStarterAndCoinPacks) {
  struct Case {
    int step;
    bool windowOpen;  // the starter packs' store window
    std::set<eStoreId> owned;
    eStoreId pushed;
    int next;
  };
  const Case cases[] = {
      {1, true, {}, PackCoins1, 2},
      {2, true, {}, PackCoins2, 3},
      {3, false, {}, PackCoins3, 4},
      {4, true, {}, PackCoins4, 5},
      {5, true, {}, StarterPack1, 6},
      {5, false, {}, PackCoins1, 2},
      {6, true, {}, StarterPack2, 1},
      {6, false, {}, PackCoins1, 2},
      {5, true, {PackCoins1}, StarterPack2, 6},                // a payer is shown the bigger pack
      {5, true, {StarterPack2, PackCoins1}, StarterPack1, 6},  // ... unless it is owned
      {6, true, {StarterPack2, PackCoins1}, StarterPack2, 1},
      {5, true, {StarterPack1, StarterPack2}, PackCoins1, 2},  // both owned: never due
      {9, true, {}, MultiplicadorCoins, 5},                    // a catalogue pack is pushed as it stands
      {13, true, {}, StarterPack1, 6},                         // NoStoreId reads as 5
      {99, false, {}, PackCoins1, 2},                          // so does a number outside the list
      {-1, true, {}, StarterPack1, 6},
  };
  for (ePlayerStatType type : {ePlayerStatType::highNPSpenders, ePlayerStatType::lowNPSpenders}) {
    SetCategory(type);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(ToString(type)) + " step " + std::to_string(c.step) +
                   (c.windowOpen ? " open" : " closed") + " owned " + std::to_string(c.owned.size()));
      SetOwned(c.owned);
      // At the fixture's fixed time a limit of 24 keeps the window open and -1 has it closed.
      timing().SetStoreStarterPackLimitTime(c.windowOpen ? 24 : -1);
      // Seeded for every row, since GetPackToPush overwrites the step; otherwise a row would start
      // where the previous one ended.
      PlayerPrefs::SetInt(PushiapManager::kNextPushPackKey, c.step);
      engine::LogCapture log;
      EXPECT_EQ(manager.GetPackToPush(), c.pushed);
      // The default of 0 is no row's expected step, so a key that was not written fails here.
      EXPECT_EQ(PlayerPrefs::GetInt(PushiapManager::kNextPushPackKey, 0), c.next);
      // Steps 13, 99 and -1 must be logged as they fall back to 5. Step 9 is outside the cycle too
      // but names a pack, so it must stay silent.
      EXPECT_EQ(log.contains("names no pack"), c.step == 13 || c.step == 99 || c.step == -1);
    }
  }
  // With nothing stored the cycle starts at the first starter step.
  PlayerPrefs::DeleteKey(PushiapManager::kNextPushPackKey);
  // The last row left the window open, so the missing step, read as 5, can still give the starter
  // pack.
  SetOwned({});
  EXPECT_EQ(manager.GetPackToPush(), StarterPack1);
}

TEST_F(PushiapManagerTest, ASpenderIsOfferedEveryIntervalWhateverTheRaces) {
  SetCategory(ePlayerStatType::lowNPSpenders);
  EXPECT_TRUE(manager.GetShouldPushPack());
  EXPECT_FALSE(manager.GetShouldPushPack()) << "the answer started the next interval";
  // The fixed clock stands still between the two calls above. This moves it 91 seconds, in
  // milliseconds, which is enough for the next offer to be due.
  engine::Clock::Advance(91 * 1000);
  EXPECT_TRUE(manager.GetShouldPushPack());
}

// A starter pack is due even with no races run. After two starter offers the choice falls to
// PackCoins1, which is due at two races but not at one.
TEST_F(PushiapManagerTest, OthersAreOfferedAStarterPackWhenDueElseTheFirstCoinPack) {
  struct Case {
    ePlayerStatType type;
    int starterOffersShown;  // "StarterPushedTimes"; two or more: no starter pack again
    int races;
    std::set<eStoreId> owned;
    bool should;
    eStoreId pushed;
  };
  const Case cases[] = {
      {ePlayerStatType::churner, 0, 0, {}, true, StarterPack1},
      {ePlayerStatType::churner, 0, 0, {PackCoins1}, true, StarterPack2},
      {ePlayerStatType::churner, 0, 0, {PackCoins1, StarterPack2}, true, StarterPack1},
      {ePlayerStatType::uncategorized, 0, 0, {}, true, StarterPack1},
      {ePlayerStatType::churner, 2, 2, {}, true, PackCoins1},
      {ePlayerStatType::noSpender, 2, 2, {}, true, PackCoins1},
      {ePlayerStatType::uncategorized, 2, 2, {}, true, PackCoins1},
      {ePlayerStatType::noSpender, 2, 1, {}, false, PackCoins1},  // one race since the last offer
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ToString(c.type)) + " starters " + std::to_string(c.starterOffersShown) + " races " +
                 std::to_string(c.races));
    // PlayRaces adds to the count, so without this reset the last row would stand at 7 races
    // instead of 1.
    Configuration::Instance().ResetForTests();
    SetCategory(c.type);
    SetOwned(c.owned);
    PlayerPrefs::SetInt("StarterPushedTimes", c.starterOffersShown);
    PlayRaces(c.races);
    EXPECT_EQ(manager.GetShouldPushPack(), c.should);
    // Which pack to push is answered even when no offer is due: the last row expects false above
    // and still PackCoins1 here.
    EXPECT_EQ(manager.GetPackToPush(), c.pushed);
  }
}

TEST_F(PushiapManagerTest, AmountsComeFromTheRemotePropertiesOnEachRead) {
  EXPECT_EQ(manager.GetPackCoins(PackRewarded), 150);
  EXPECT_EQ(manager.GetPackCoins(PackCoins4), 360000);
  EXPECT_EQ(manager.GetPackCoins(StarterPack2), 60000);
  // This pack holds lives, not coins, so its amount comes from GetRevivePackLives and the coin
  // amount is 0.
  EXPECT_EQ(manager.GetPackCoins(Revives), 0);
  EXPECT_EQ(manager.GetRevivePackLives(), 150);
  EXPECT_EQ(manager.GetRewardPack(), 150);
  // Changed between two reads of the same manager: amounts kept from the first read would still
  // answer 360000 and 150.
  SetRemote(Keys::kPackFourCoins, 400000);
  SetRemote(Keys::kRevivesLivesPack, 7);
  EXPECT_EQ(manager.GetPackCoins(PackCoins4), 400000);
  EXPECT_EQ(manager.GetRevivePackLives(), 7);
}

TEST_F(PushiapManagerTest, AStarterPackGivesItsCreditsAndCoins) {
  struct Case {
    eStoreId pack;
    int credits;
    double coins;
  };
  for (const Case& c : {Case{StarterPack2, 2, 60000}, Case{StarterPack1, 1, 25000}}) {
    SCOPED_TRACE(ToString(c.pack));
    BikeConfiguration& garage = Configuration::Instance().Bike();
    // Both packs go into the same garage and store, adding up to 3 credits of each kind and 85000
    // coins, so each row compares with the values just before its own grant.
    const int bikes = garage.GetFreeBikes(), riders = garage.GetFreeDrivers();
    const double coins = Coins();
    manager.GiveStarterPack(c.pack);
    EXPECT_EQ(garage.GetFreeBikes(), bikes + c.credits);
    EXPECT_EQ(garage.GetFreeDrivers(), riders + c.credits);
    EXPECT_EQ(Coins(), coins + c.coins);
  }
}

// ---- the custom pack ----

class PushiapCustomPackTest : public PushiapManagerTest {
 protected:
  // The argument is the total to reach, not the number to add: Sessions(5) after Sessions(4) adds
  // one, and a total already reached adds none.
  void Sessions(int n) {
    for (int i = Configuration::Instance().GetSessionCount(); i < n; ++i) Configuration::Instance().AddSession();
  }
  // Reaches only buttons under the Desition node. ButtonClose sits directly under Window and needs
  // its full path.
  bool Press(const std::string& popup, const char* button) {
    return ui.Press("Canvas/" + popup + "/Window/Desition/" + button);
  }
};

TEST_F(PushiapCustomPackTest, TheMainMenuOffersItFromTheFifthSessionOnce) {
  gui->ChangeGui("UiPlay");
  Frames(2);
  EXPECT_EQ(Screens(), std::vector<std::string>{"UiPlay"}) << "first session";

  Sessions(4);
  EXPECT_FALSE(manager.GetShouldPushCustomPack());
  Sessions(5);
  // Unlike GetShouldPushPack, a true answer here uses nothing up: the menu below still makes the
  // offer, and showing it is what ends it.
  EXPECT_TRUE(manager.GetShouldPushCustomPack());
  store->FindProduct(CustomPack1)->setStock(1);
  EXPECT_FALSE(manager.GetShouldPushCustomPack()) << "owned";
  store->FindProduct(CustomPack1)->setStock(0);

  gui->ChangeGui("UiPlay");
  Frames(2);
  // The popup lies in front and the menu stays open behind it.
  EXPECT_EQ(Screens(), (std::vector<std::string>{"UiCustomPack", "UiPlay"}));
  EXPECT_EQ(PopupText("UiCustomPack"), "One-time offer! / A special pack just for you, only this once. Do you want it?");
  EXPECT_EQ(Events("backend", "PushCustomPack").size(), 1u);
  ASSERT_TRUE(Press("UiCustomPack", "ButtonNo"));
  Frames();

  // Once shown it is never due again, whatever the answer.
  EXPECT_TRUE(Configuration::Instance().Pushiap().GetCustomPackPushed());
  // The press on ButtonNo left the confirmation popup open; changing to UiPlay has to close it as
  // well, leaving the menu alone.
  gui->ChangeGui("UiPlay");
  Frames(2);
  EXPECT_EQ(Screens(), std::vector<std::string>{"UiPlay"});
}

TEST_F(PushiapCustomPackTest, DecliningAsksAgainAndBackingOutShowsTheOfferAgain) {
  // Shown directly, so the session count, still below five, does not matter.
  manager.ShowCustomPack();
  Frames();
  ASSERT_TRUE(Press("UiCustomPack", "ButtonNo"));
  Frames();
  EXPECT_EQ(Screens().front(), "UiCustomPack_Confirm");
  EXPECT_EQ(PopupText("UiCustomPack_Confirm"), "One-time offer! / Are you sure? You will not see this offer again.");
  ASSERT_TRUE(ui.Press("Canvas/UiCustomPack_Confirm/Window/ButtonClose"));
  Frames();
  EXPECT_EQ(Screens().front(), "UiCustomPack");
  // One event for the first showing and one for the return from the confirmation.
  EXPECT_EQ(Events("backend", "PushCustomPack").size(), 2u);

  // Declined and confirmed: the offer is over, nothing was granted.
  ASSERT_TRUE(Press("UiCustomPack", "ButtonNo"));
  Frames();
  // Yes on this popup confirms the refusal; it does not accept the pack.
  ASSERT_TRUE(Press("UiCustomPack_Confirm", "ButtonYes"));
  Frames();
  EXPECT_TRUE(Screens().empty());
  EXPECT_FALSE(Owned(CustomPack1));
}

TEST_F(PushiapCustomPackTest, AcceptingGrantsThePackAndItsSevenItems) {
  manager.ShowCustomPack();
  Frames();
  ASSERT_TRUE(Press("UiCustomPack", "ButtonYes"));
  // Read with no frame after the press, so the whole grant has to be done by the time the press
  // returns.
  EXPECT_TRUE(Owned(CustomPack1));
  for (eBike bike : {eBike::Confederate, eBike::DucatiMini, eBike::VespaTurbo, eBike::HusqvarnaVitpilen})
    EXPECT_EQ(store->FindCar(bike)->stock(), 1) << ToString(bike);
  for (eDriver rider : {eDriver::DriverFemaleSuvane, eDriver::DriverMaleNightowl, eDriver::DriverMaleAstronaut})
    EXPECT_EQ(store->FindDriver(rider)->stock(), 1) << ToString(rider);
  // Read from the preferences, so a stock raised only in memory would fail.
  EXPECT_EQ(PlayerPrefs::GetString("prdM16Stock"), "1") << "saved";
  EXPECT_EQ(PopupText(), "One-time offer! / The offer is yours. Enjoy your new bike and rider!");
}

TEST_F(PushiapCustomPackTest, AMissingProductShowsTheErrorAndGrantsNothing) {
  // The fixture's store pointer is stale from here on, so the rest of the test uses the new store.
  // The frame lets the old one go before its successor is created.
  Destroy(store->gameObject());
  Frames();
  auto* bare = engine::GameObject::Create("Store")->AddComponent<MyStore>();
  std::erase_if(bare->_products, [](const auto& p) { return p->id() == "CustomPack1"; });
  Frames();
  ASSERT_EQ(MyStore::Instance(), bare);

  manager.ShowCustomPack();
  Frames();
  ASSERT_TRUE(Press("UiCustomPack", "ButtonYes"));
  EXPECT_EQ(PopupText(), "Error / " + LanguageSettings::GetString("txtErrorDescription"));
  // The bike is still in this catalogue, so a grant that skipped the missing pack and went on to
  // the items would show here.
  EXPECT_EQ(bare->FindCar(eBike::Confederate)->stock(), 0);
}

}  // namespace
