// The game's catalogue and what changes what the player owns: coin
// purchases, gifts, pack grants and subscriptions.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/format/TimeSpan.h"
#include "engine/resources/Resources.h"
#include "game/core/GameMessenger.h"
#include "game/core/PrefabsList.h"
#include "game/core/TimeConfiguration.h"
#include "game/riding/CarAccesories.h"
#include "game/riding/CarDriver.h"
#include "tests/game/store/StoreFixture.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using engine::Resources;

// Adds purchase event counters to the store fixture, so a test can tell a purchase that was
// announced from one that merely changed the stock.
class MyStoreTest : public storetest::StoreFixture {
 protected:
  // Counts each of the store's three purchase events.
  MyStoreTest() {
    for (GameMessageType type : {GameMessageType::buybike, GameMessageType::buydriver, GameMessageType::changepaint})
      subscriptions_.push_back(GameMessenger::AddListener(type, [this, type] { ++events_[type]; }));
  }

  std::vector<engine::Subscription> subscriptions_;
  // Indexing creates a missing entry as 0, so a type that was never raised compares equal to 0
  // without any set-up.
  std::map<GameMessageType, int> events_;
};

TEST_F(MyStoreTest, TheCatalogueRunsPacksSubscriptionsBikesUpgradesRiders) {
  MyStore* store = MakeStore();
  const auto& products = store->products();
  const size_t packs = MyStore::AuthoredPacks().size();
  const size_t subscriptions = MyStore::AuthoredSubscriptions().size();
  // Each bike brings 13 upgrades: three levels each of S, H, B and N, and a single paint, P.
  // Adding a kind or a level changes this count and the offsets used below.
  ASSERT_EQ(products.size(), packs + subscriptions + kBikeCount + kBikeCount * 13 + kDriverCount);

  std::vector<std::string> ids;
  for (const auto& p : products) ids.push_back(p->id());
  EXPECT_EQ(ids[0], "PackRewarded");
  EXPECT_EQ(ids[packs], "weeklys");
  size_t bikes = packs + subscriptions;
  EXPECT_EQ(ids[bikes], "M0");
  EXPECT_EQ(ids[bikes + 20], "M20");
  size_t upgrades = bikes + kBikeCount;
  const std::vector<std::string> bike7 = {"M7S1", "M7S2", "M7S3", "M7H1", "M7H2", "M7H3", "M7B1",
                                          "M7B2", "M7B3", "M7N1", "M7N2", "M7N3", "M7P"};
  // Upgrades are grouped by bike, so bike 7 takes the 13 entries from offset 91 up to, but not
  // including, 104.
  EXPECT_EQ(std::vector<std::string>(ids.begin() + static_cast<long>(upgrades + 7 * 13),
                                     ids.begin() + static_cast<long>(upgrades + 8 * 13)),
            bike7);
  size_t riders = upgrades + kBikeCount * 13;
  EXPECT_EQ(ids[riders], "D0");
  EXPECT_EQ(ids.back(), "D32");

  EXPECT_EQ(store->FindCar(eBike::BmwR1200)->name(), "BmwR1200");
  EXPECT_EQ(store->FindDriver(eDriver::DriverMale1)->name(), "DriverMale1");
  EXPECT_EQ(store->FindAccesory(eBike::BmwR1200, eAccesory::Brake, 2)->name(), "");
  // The catalogue price is the one authored on the bike's prefab, so a price is changed there and
  // not in the store.
  EXPECT_EQ(store->FindCar(eBike::BmwR1200)->Price().Quantity(),
            Resources::Load("Bikes/MotoBmwR1200")->GetComponent<CarAccesories>()->Price().Quantity());
  EXPECT_EQ(store->currencies().size(), 2u);

  // A subscription never granted still stores its empty record; in the
  // cloud image a subscription carries it as a third pair.
  EXPECT_EQ(PlayerPrefs::GetString("prdmonthlyextradata"),
            R"({"lastProductIapState":[],"isGivePrice":false,"lastGiveTicks":0})");
  // The cloud image leaves out products with stock 0, so the subscription needs a stock before its
  // three pairs can be seen.
  store->FindProduct(eStoreId::monthly)->setStock(1);
  StoreInventorySerializer* image = GameObject::Create("Image")->AddComponent<StoreInventorySerializer>();
  ASSERT_TRUE(image->DeserializeFromByteArray(store->getByteSave()));
  std::optional<StoreTextMap> monthly = image->GetProduct("monthly");
  ASSERT_TRUE(monthly.has_value());
  std::vector<std::string> subKeys;
  for (const auto& [key, value] : *monthly) subKeys.push_back(key);
  EXPECT_EQ(subKeys, (std::vector<std::string>{"Stock", "Equipped", "extradata"}));
}

TEST_F(MyStoreTest, BikesComeInTheAssetRegistrysOrder) {
  auto* registry = GameObject::Create("PrefabsList")->AddComponent<PrefabsList>();
  // Asking for this bike first puts it at the head of the registry's order. The store then lists
  // M12 before M0, and its upgrades follow the same order. The registry must therefore exist
  // before the store is made.
  registry->getBike(eBike::LotusC01);  // cached first
  MyStore* store = MakeStore();
  size_t bikes = MyStore::AuthoredPacks().size() + MyStore::AuthoredSubscriptions().size();
  EXPECT_EQ(store->products()[bikes]->id(), "M12");
  EXPECT_EQ(store->products()[bikes + 1]->id(), "M0");
  EXPECT_EQ(store->accesories().front()->id(), "M12S1");
}

TEST_F(MyStoreTest, ItemsPricedZeroAreOwnedFromEveryStartButPaintsAreNot) {
  // Authored prices of 0 for one bike, its first speed level, its paint and
  // one rider.
  auto* vespa = Resources::Load("Bikes/MotoVespa")->GetComponent<CarAccesories>();
  // The prices are changed on the loaded prefabs before MakeStore, because the catalogue takes
  // them from there when the store starts.
  vespa->_price._quantity = 0;
  vespa->_speedUpgrades[0]._price._quantity = 0;
  vespa->_PaintPrice._quantity = 0;
  Resources::Load("Drivers/DriverMale2")->GetComponent<CarDriver>()->_price._quantity = 0;
  PlayerPrefs::SetString("prdM0Stock", "3");  // set, not added to

  MyStore* store = MakeStore();
  EXPECT_EQ(store->FindCar(eBike::Vespa)->stock(), 1);
  EXPECT_EQ(store->FindAccesory(eBike::Vespa, eAccesory::Speed, 1)->stock(), 1);
  EXPECT_EQ(store->FindAccesory(eBike::Vespa, eAccesory::Speed, 2)->stock(), 0);
  // The paint is priced 0 as well and still starts at 0. A paint can be bought repeatedly, so its
  // stock counts purchases instead of marking something owned for good.
  EXPECT_EQ(store->FindAccesory(eBike::Vespa, eAccesory::Paint, 0)->stock(), 0);
  EXPECT_EQ(store->FindDriver(eDriver::DriverMale2)->stock(), 1);
  EXPECT_EQ(PlayerPrefs::GetString("prdM0Stock"), "1") << "saved at start-up";

  // A fresh install's image holds the free items and no currency.
  StoreInventorySerializer* image = GameObject::Create("Image")->AddComponent<StoreInventorySerializer>();
  ASSERT_TRUE(image->DeserializeFromByteArray(store->getByteSave()));
  std::vector<std::string> owned;
  for (const auto& [id, map] : image->products()) owned.push_back(id);
  // The three free items appear in catalogue order: bike, upgrade, rider. The paint is missing
  // because its stock is 0.
  EXPECT_EQ(owned, (std::vector<std::string>{"M0", "M0S1", "D1"}));
  EXPECT_TRUE(image->currencies().empty());

  store->Reset();
  // Reset takes the free items away too, and they are not given back until a store next starts.
  EXPECT_EQ(store->FindCar(eBike::Vespa)->stock(), 0);
  engine::DestroyImmediate(store->gameObject());
  EXPECT_EQ(MakeStore()->FindCar(eBike::Vespa)->stock(), 1) << "owned again at the next start";
}

TEST_F(MyStoreTest, FindsAnswerOnlyForWhatTheCatalogueHolds) {
  MyStore* store = MakeStore();
  EXPECT_EQ(store->FindAccesory(eBike::BmwR1200, eAccesory::Paint, 0)->id(), "M7P");
  // Paint has the single level 0, and asking for another gives null, while the other kinds are
  // numbered from 1 to 3.
  EXPECT_EQ(store->FindAccesory(eBike::BmwR1200, eAccesory::Paint, 1), nullptr);
  EXPECT_EQ(store->FindAccesory(eBike::BmwR1200, eAccesory::Nitro, 3)->id(), "M7N3");
  EXPECT_EQ(store->FindCurrency(eCurrency::IapCash), nullptr);
  EXPECT_EQ(store->FindCurrency(eCurrency::coin2)->id(), "coin2");
  // Neither id stands for a product in the catalogue, so callers must be ready for null even with
  // a valid enum value.
  EXPECT_EQ(store->FindProduct(eStoreId::NoStoreId), nullptr);
  EXPECT_EQ(store->FindProduct(eStoreId::Subscription), nullptr);
  // The cast shows that the catalogue holds the derived type, which carries the extra data that a
  // plain Product lacks.
  EXPECT_NE(dynamic_cast<SubscriptionProduct*>(store->FindProduct(eStoreId::annually)), nullptr);
  EXPECT_TRUE(store->FindProduct(eStoreId::RemoveAds)->RemoveAds());
  EXPECT_FALSE(store->FindProduct(eStoreId::PackCoins1)->RemoveAds());

  EXPECT_FALSE(store->GetAnyBikeBought());
  store->GiveCar(eBike::HusqvarnaVitpilen);
  // Code that asks whether the player has bought a bike gets false while the Vitpilen is the only
  // one owned.
  EXPECT_FALSE(store->GetAnyBikeBought()) << "the Vitpilen alone does not count";
  store->GiveCar(eBike::Vespa);
  EXPECT_TRUE(store->GetAnyBikeBought());
  EXPECT_FALSE(store->GetAnyDriverBought());
  store->GiveDriver(eDriver::DriverFemale3);
  EXPECT_TRUE(store->GetAnyDriverBought());
  EXPECT_EQ(store->FindDriver(eDriver::DriverFemale3)->stock(), 1);
  store->GiveDriver(eDriver::DriverFemale3);
  EXPECT_EQ(store->FindDriver(eDriver::DriverFemale3)->stock(), 2) << "nothing caps a stock";
  // An id outside the catalogue is reported by the return value and adds no product.
  EXPECT_FALSE(store->GiveProduct("M99", 1));
}

// Only a purchase that happened is announced and reported; a refused one
// changes nothing and stays silent.
TEST_F(MyStoreTest, BikeAndRiderPurchasesAreAnnouncedOnlyWhenTheyHappen) {
  AddAnalytics();
  MyStore* store = MakeStore();
  const int price = 40000;
  // The rows run in order on one store. Coins and ownership are set anew for each row, while the
  // event counts carry on from row to row.
  struct Case {
    const char* what;
    double coins;
    bool owned;
    bool result;
    double coinsAfter;
  };
  const Case cases[] = {
      {"coins short", price - 1, false, false, price - 1},
      {"already owned", price, true, false, price},
      {"bought", price + 5, false, true, 5},
  };
  int expectedEvents = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Stocks are set directly, not through gifts, so no ItemWin or purchase event is mixed into
    // the counts.
    store->FindCurrency(eCurrency::coin1)->setStock(c.coins);
    store->FindCar(eBike::BmwR1200)->setStock(c.owned ? 1 : 0);
    std::optional<bool> answer;
    store->BuyCar(eBike::BmwR1200, price, eCurrency::coin1, [&](TransactionVirtual&, bool ok) {
      // Fails if the callback runs twice for one purchase. Checking the answer right after BuyCar
      // also shows that it arrives before the call returns.
      EXPECT_FALSE(answer.has_value());
      answer = ok;
    });
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, c.result);
    // In the bought row 40005 - 40000 leaves 5. In the refused rows the balance stays as it was
    // set, 39999 and 40000.
    EXPECT_EQ(store->FindCurrency(eCurrency::coin1)->stock(), c.coinsAfter);
    if (c.result) ++expectedEvents;
    EXPECT_EQ(events_[GameMessageType::buybike], expectedEvents);
    EXPECT_EQ(Events("plugin", "ItemBuy").size(), static_cast<size_t>(expectedEvents));
  }
  EXPECT_EQ(Events("plugin", "ItemBuy").back(), R"(["BmwR1200",1,"40000"])");
  EXPECT_EQ(PlayerPrefs::GetString("prdM7Stock"), "1");
  EXPECT_EQ(PlayerPrefs::GetString("crrycoin1Stock"), "5");

  store->FindCurrency(eCurrency::coin1)->setStock(100);
  // Starts as true so that the refusal has to be written by the callback; a callback that never
  // ran would fail the check.
  bool ok = true;
  store->BuyDriver(eDriver::DriverMale3, 200, eCurrency::coin1, [&](TransactionVirtual&, bool r) { ok = r; });
  EXPECT_FALSE(ok);
  EXPECT_EQ(events_[GameMessageType::buydriver], 0);
  // The price equals the balance of 100, so having exactly enough coins is sufficient.
  store->BuyDriver(eDriver::DriverMale3, 100, eCurrency::coin1, [&](TransactionVirtual&, bool r) { ok = r; });
  EXPECT_TRUE(ok);
  EXPECT_EQ(events_[GameMessageType::buydriver], 1);
  EXPECT_EQ(Events("plugin", "ItemBuy").back(), R"(["DriverMale3",1,"100"])");
}

TEST_F(MyStoreTest, PaintsSellAgainAndAgainUpgradesOnce) {
  AddAnalytics();
  MyStore* store = MakeStore();
  const int paint = store->FindAccesory(eBike::BmwR1200, eAccesory::Paint, 0)->Price().Quantity();
  const int speed2 = store->FindAccesory(eBike::BmwR1200, eAccesory::Speed, 2)->Price().Quantity();
  // Enough for two paints and two upgrades, so the second upgrade is refused because it is owned
  // and not for lack of coins. The price of one upgrade is left over.
  store->FindCurrency(eCurrency::coin1)->setStock(2 * paint + 2 * speed2);

  std::vector<bool> answers;
  auto record = [&](bool ok) { answers.push_back(ok); };
  store->BuyAccesory(eBike::BmwR1200, eAccesory::Paint, 0, record);
  store->BuyAccesory(eBike::BmwR1200, eAccesory::Paint, 0, record);
  store->BuyAccesory(eBike::BmwR1200, eAccesory::Speed, 2, record);
  store->BuyAccesory(eBike::BmwR1200, eAccesory::Speed, 2, record);  // owned: refused
  EXPECT_EQ(answers, (std::vector<bool>{true, true, true, false}));
  EXPECT_EQ(store->FindAccesory(eBike::BmwR1200, eAccesory::Paint, 0)->stock(), 2);
  EXPECT_EQ(store->FindCurrency(eCurrency::coin1)->stock(), speed2);
  // Each paint purchase is announced, and the two Speed attempts do not add to this count.
  EXPECT_EQ(events_[GameMessageType::changepaint], 2);

  std::vector<std::string> spent = Events("backend", "spend_virtual_currency");
  ASSERT_EQ(spent.size(), 3u);
  // The backend is told the kind of accessory without the bike, whereas the plugin's ItemBuy gets
  // the bike, kind and level.
  EXPECT_EQ(spent[0], R"({"item_name":"Paint","virtual_currency_name":"coin1","value":)" + std::to_string(paint) + "}");
  EXPECT_EQ(spent[2], R"({"item_name":"Speed","virtual_currency_name":"coin1","value":)" + std::to_string(speed2) + "}");
  std::vector<std::string> bought = Events("plugin", "ItemBuy");
  ASSERT_EQ(bought.size(), 3u);
  EXPECT_EQ(bought[2], R"(["BmwR1200 Speed 2",1,")" + std::to_string(speed2) + R"("])");

  // A paint the player cannot pay for: no paint event, no spend report.
  store->FindCurrency(eCurrency::coin1)->setStock(paint - 1);
  store->BuyAccesory(eBike::BmwR1200, eAccesory::Paint, 0, record);
  EXPECT_FALSE(answers.back());
  EXPECT_EQ(events_[GameMessageType::changepaint], 2);
  EXPECT_EQ(Events("backend", "spend_virtual_currency").size(), 3u);
  EXPECT_EQ(Events("plugin", "ItemBuy").size(), 3u);

  // A kind the bike does not sell answers false too.
  store->BuyAccesory(eBike::BmwR1200, eAccesory::Paint, 1, record);
  EXPECT_FALSE(answers.back());
}

TEST_F(MyStoreTest, GiftsAddAndReportWholeAmounts) {
  AddAnalytics();
  MyStore* store = MakeStore();
  // The balance and the saved text keep the fraction, while the event carries 150. The amount is
  // cut, since rounding would report 151.
  store->GiveCoins(150.7, eCurrency::coin1);
  EXPECT_DOUBLE_EQ(store->FindCurrency(eCurrency::coin1)->stock(), 150.7);
  EXPECT_EQ(PlayerPrefs::GetString("crrycoin1Stock"), "150.7");
  store->GiveAccesory(eBike::YamahaR1, eAccesory::Handling, 3);
  EXPECT_EQ(store->FindAccesory(eBike::YamahaR1, eAccesory::Handling, 3)->stock(), 1);
  EXPECT_EQ(Events("plugin", "ItemWin"),
            (std::vector<std::string>{R"(["coin1",150])", R"(["YamahaR1 Handling 3",1])"}));
}

TEST_F(MyStoreTest, AGrantIsSavedBeforeItIsAnswered) {
  MyStore* store = MakeStore();
  // The adsAfter column relies on this starting point: ads stay on until the RemoveAds row turns
  // them off.
  ASSERT_TRUE(Configuration::Instance().GetAdsEnabled());

  // The rows share one store, so effects add up. RemoveAds comes last because it switches ads off
  // for whatever follows.
  struct Case {
    eStoreId pack;
    bool result;
    bool adsAfter;
    const char* stored;  // the pack's stored stock when answered
    // Checked after refused rows too. It reads "0" and not an empty text beforehand, because zero
    // stocks are saved as well.
    const char* removeAdsStock;
  };
  const Case cases[] = {
      {eStoreId::PackCoins1, true, true, "1", "0"},
      {eStoreId::NoStoreId, false, true, "", "0"},
      {eStoreId::PackRewarded, false, true, "", "0"},  // not sold
      {eStoreId::Subscription, false, true, "", "0"},
      {eStoreId::RemoveAds, true, false, "2", "2"},  // its own grant and its remove-ads effect
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ToString(c.pack)));
    std::optional<bool> answer;
    store->GrantPack(c.pack, [&](bool ok) {
      answer = ok;
      // A refused grant has nothing saved to check, so the stored column is left unread in those
      // rows.
      if (!ok) return;
      // Already on disk when the asker hears of it.
      EXPECT_FALSE(PlayerPrefs::IsDirty());
      EXPECT_EQ(PlayerPrefs::GetString("prd" + std::string(ToString(c.pack)) + "Stock"), c.stored);
    });
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, c.result);
    EXPECT_EQ(Configuration::Instance().GetAdsEnabled(), c.adsAfter);
    EXPECT_EQ(PlayerPrefs::GetString("prdRemoveAdsStock"), c.removeAdsStock);
  }
  EXPECT_EQ(PlayerPrefs::GetInt("HasBought"), 1);
  EXPECT_TRUE(store->GetIapBought());
  // The packs granted above count as a purchase but do not make the player a subscriber.
  EXPECT_FALSE(store->IsMemberOfSubscription());
}

TEST_F(MyStoreTest, ASubscriptionGrantsItsPacksOnceAndItsDailyItemsPerWholeDay) {
  // The component is added directly so that its authored subscriptions can be edited before the
  // first frame, when the store starts and builds its catalogue.
  MyStore* store = GameObject::Create("Store")->AddComponent<MyStore>();
  auto weekly = store->_subscriptions.front();
  // The unknown id sits between two valid ones, so a failure to find it must not keep Revives from
  // being granted.
  weekly->productIdsDaily = {{"Lives", 3}, {"NotInTheCatalogue", 1}, {"Revives", 2}};
  world().Frame(1.0f / 60.0f);
  // A stock other than 1 makes two things visible: the 4 is recorded as the state before the
  // grant, and the grant then sets the stock to 1 instead of raising it to 5.
  store->FindProduct(eStoreId::MultiplicadorCoins)->setStock(4);

  store->GrantPack(eStoreId::weeklys, nullptr);
  EXPECT_FALSE(Configuration::Instance().GetAdsEnabled());
  EXPECT_TRUE(store->IsMemberOfSubscription());
  // A reference to the live record, so the later checks see new values without fetching it again.
  // The tick count needed for comparison is copied into firstGrant.
  const auto& extra = weekly->extraData();
  EXPECT_TRUE(extra.isGivePrice);
  ASSERT_EQ(extra.lastProductIapState.size(), 2u);
  EXPECT_EQ(extra.lastProductIapState[1].id, "MultiplicadorCoins");
  EXPECT_EQ(extra.lastProductIapState[1].stock, 4);
  EXPECT_EQ(store->FindProduct(eStoreId::MultiplicadorCoins)->stock(), 1) << "set, not added";
  // The first run gives one day's worth.
  EXPECT_EQ(Configuration::Instance().Bike().GetLives(), 3);
  EXPECT_EQ(store->FindProduct(eStoreId::Revives)->stock(), 2);
  const std::int64_t firstGrant = extra.lastGiveTicks;
  EXPECT_EQ(firstGrant, TimeConfiguration::Now().Ticks());

  // Two days and five hours later: one day's worth (a check pays at most
  // one), and the last grant moves by exactly two days. An hour later:
  // nothing.
  AdvanceHours(53);
  store->CheckStateSubscription("weeklys");
  EXPECT_EQ(Configuration::Instance().Bike().GetLives(), 3 + 3);
  EXPECT_EQ(store->FindProduct(eStoreId::Revives)->stock(), 2 + 2);
  EXPECT_EQ(extra.lastGiveTicks, firstGrant + 2 * engine::TimeSpan::TicksPerDay);
  // Now 54 hours after the first grant and 6 after the moved one, so no whole day has passed.
  AdvanceHours(1);
  store->CheckStateSubscription("weeklys");
  EXPECT_EQ(Configuration::Instance().Bike().GetLives(), 6);
  EXPECT_EQ(extra.lastProductIapState.size(), 2u) << "the packs are set owned once";

  // The state travels with the product: a restart 20 hours on, at the start
  // of the third day, grants the third day.
  AdvanceHours(20);
  engine::DestroyImmediate(store->gameObject());
  MyStore* again = GameObject::Create("Store")->AddComponent<MyStore>();
  // The daily items are authored data and are not saved with the state, so the new store needs
  // them set again before its first frame.
  again->_subscriptions.front()->productIdsDaily = {{"Lives", 3}};
  world().Frame(1.0f / 60.0f);
  // The lives are held by Configuration and not by the store, so the 6 outlast the destroyed store
  // and 3 are added.
  EXPECT_EQ(Configuration::Instance().Bike().GetLives(), 9);
  EXPECT_EQ(again->FindProduct<SubscriptionProduct>("weeklys")->extraData().lastGiveTicks,
            firstGrant + 3 * engine::TimeSpan::TicksPerDay);

  // A second subscription records its own packs' states (now 1).
  again->GrantPack(eStoreId::monthly, nullptr);
  const auto& monthly = again->FindProduct<SubscriptionProduct>("monthly")->extraData();
  ASSERT_EQ(monthly.lastProductIapState.size(), 2u);
  // The weekly record holds 4 for the same kind of entry. By now the weekly grant has set the
  // stock to 1, and that is the state recorded here.
  EXPECT_EQ(monthly.lastProductIapState[1].stock, 1);
}

// The daily grant follows the local clock, which the player can move: a
// clock set forward a year pays one day, and set back again pays nothing
// until it passes the last grant once more.
TEST_F(MyStoreTest, AMovedClockNeverPaysMoreThanADay) {
  MyStore* store = GameObject::Create("Store")->AddComponent<MyStore>();
  store->_subscriptions.front()->productIdsDaily = {{"Lives", 3}};
  world().Frame(1.0f / 60.0f);
  store->GrantPack(eStoreId::weeklys, nullptr);
  BikeConfiguration& bike = Configuration::Instance().Bike();
  // The grant itself pays the first day, so the steps below count up from 3 lives.
  ASSERT_EQ(bike.GetLives(), 3);

  struct Step {
    double hours;  // the clock moves by this much before the check
    int lives;     // lives after the check
  };
  // After the first step the last grant stands 365 days ahead of the start. The clock then reads
  // 365 days and 1 hour, 1 hour, 200 days and 1 hour, and finally 366 days and 1 hour. Only that
  // last reading lies a whole day past the grant, so lives go from 6 to 9.
  const Step steps[] = {
      {365 * 24.0, 6},   // set forward a year: one day
      {1.0, 6},          // checked again soon after: nothing
      {-365 * 24.0, 6},  // set back to the true date: nothing
      {200 * 24.0, 6},   // still before the last grant
      {166 * 24.0, 9},   // past it by a day: one day again
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.hours);
    // Moves are relative to the current reading, so the order of the rows matters and none can be
    // run alone.
    AdvanceHours(step.hours);
    store->CheckStateSubscription("weeklys");
    EXPECT_EQ(bike.GetLives(), step.lives);
  }
}

}  // namespace
