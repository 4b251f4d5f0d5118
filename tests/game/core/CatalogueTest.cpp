// The authored bike and rider templates: what other parts read from them
// without instantiating, and the rules the catalogue numbers must keep.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/core/MusicController.h"
#include "game/riding/CarAccesories.h"
#include "game/riding/CarController.h"
#include "game/riding/CarDriver.h"
#include "tests/support/WorldFixture.h"

namespace {

using engine::GameObject;
using engine::Resources;

// The helpers hand out pointers into the loaded templates, so tests read shared authored data and
// must not change it.
class CatalogueTest : public testsupport::WorldFixture {
 protected:
  struct Bike {
    CarController* controller;
    CarAccesories* shop;
  };
  // The path is built from the enum's text, so a bike and its resource must share one name. A
  // missing template is recorded with EXPECT, because ASSERT can't be used in a function that
  // returns a value. The caller then gets two nulls and has to check before it reads.
  Bike LoadBike(eBike b) {
    GameObject* t = Resources::Load("Bikes/Moto" + std::string(ToString(b)));
    EXPECT_NE(t, nullptr) << ToString(b);
    if (!t) return {nullptr, nullptr};
    return {t->GetComponent<CarController>(), t->GetComponent<CarAccesories>()};
  }
  // Works as LoadBike does: a missing rider is reported here and comes back as null, which the
  // caller must stop on.
  CarDriver* LoadDriver(eDriver d) {
    GameObject* t = Resources::Load("Drivers/" + std::string(ToString(d)));
    EXPECT_NE(t, nullptr) << ToString(d);
    return t ? t->GetComponent<CarDriver>() : nullptr;
  }
};

TEST_F(CatalogueTest, EveryBikeTemplateCarriesWhatTheStoreReads) {
  for (int i = 0; i < kBikeCount; ++i) {
    auto type = static_cast<eBike>(i);
    SCOPED_TRACE(std::string(ToString(type)));
    Bike bike = LoadBike(type);
    ASSERT_NE(bike.controller, nullptr);
    ASSERT_NE(bike.shop, nullptr);
    EXPECT_EQ(bike.controller->BikeType(), type);
    // No bike is free: a new player owns none until the tutorial purchase.
    EXPECT_GT(bike.shop->Price().Quantity(), 0);
    // The list holds the addresses of the four upgrade ladders, so these accessors have to return
    // references and not temporaries.
    for (const auto* ladder : {&bike.shop->SpeedUpgrades(), &bike.shop->HandlingUpgrades(),
                               &bike.shop->BrakeUpgrades(), &bike.shop->NitroUpgrades()}) {
      // Fatal, because the loop below indexes three steps without checking again.
      ASSERT_EQ(ladder->size(), 3u);
      // Starting from 0 makes the first step cost something, and the strict comparison makes each
      // later step dearer: 100, 200, 200 would fail at the third.
      int previous = 0;
      for (size_t l = 0; l < 3; ++l) {
        // Levels count from 1 while the ladder is indexed from 0, so index 2 holds level 3.
        EXPECT_EQ((*ladder)[l].Level(), static_cast<int>(l) + 1);
        EXPECT_EQ((*ladder)[l].Price().Currency(), eCurrency::coin1);
        EXPECT_GT((*ladder)[l].Price().Quantity(), previous);
        previous = (*ladder)[l].Price().Quantity();
      }
    }
    EXPECT_GT(bike.shop->PaintPrice().Quantity(), 0);
    ASSERT_FALSE(bike.shop->PaintsColors().empty());
    // The default colour is an index into the paints: with four paints it may be 0 to 3. The empty
    // list is ruled out first, since no index would fit it.
    ASSERT_GE(bike.shop->_defaultColorIndex, 0);
    ASSERT_LT(bike.shop->_defaultColorIndex, static_cast<int>(bike.shop->PaintsColors().size()));
    // Comparing the two flags checks both directions: a cash bike needs a store id, and a coin
    // bike must not have one.
    bool isCash = bike.shop->Price().Currency() == eCurrency::IapCash;
    EXPECT_EQ(isCash, bike.shop->Price().StoreId() != eStoreId::NoStoreId);
  }
}

TEST_F(CatalogueTest, BikePricesFollowTheGame) {
  std::map<eBikeCategory, std::pair<int, int>> coinRange;  // lowest, highest coin price
  std::map<eBikeCategory, std::pair<int, int>> speedRange;
  int giftable = 0;
  int cheapest = 1 << 30;
  eBike cheapestBike = eBike::Vespa;
  for (int i = 0; i < kBikeCount; ++i) {
    Bike bike = LoadBike(static_cast<eBike>(i));
    ASSERT_NE(bike.shop, nullptr);
    eBikeCategory cat = bike.controller->BikeCategory();
    // try_emplace inserts the start pair only for a category not seen yet and otherwise returns
    // the running one. Speeds 90 and then 120 take it from (1 << 30, 0) to (90, 90) and then (90,
    // 120).
    auto& speed = speedRange.try_emplace(cat, 1 << 30, 0).first->second;
    speed = {std::min(speed.first, bike.controller->MaxKPH()), std::max(speed.second, bike.controller->MaxKPH())};
    const Price& price = bike.shop->Price();
    // Cash bikes count for the speed ranges above, but their prices are in another currency and
    // stay out of the coin ranges, the gift count and the cheapest bike.
    if (price.Currency() == eCurrency::IapCash) continue;
    auto& coins = coinRange.try_emplace(cat, 1 << 30, 0).first->second;
    coins = {std::min(coins.first, price.Quantity()), std::max(coins.second, price.Quantity())};
    if (price.Quantity() >= 13000) ++giftable;
    // The strict comparison keeps the earlier bike in enum order when two cost the same.
    if (price.Quantity() < cheapest) {
      cheapest = price.Quantity();
      cheapestBike = static_cast<eBike>(i);
    }
  }
  // Each category is dearer and faster than every bike of the one below.
  for (int c = 1; c <= 3; ++c) {
    // Comparing neighbours is enough, as the order carries over to categories further apart. If
    // the lower one's dearest bike costs 3000, the higher one's cheapest must cost at least 3001.
    auto lower = static_cast<eBikeCategory>(c - 1), higher = static_cast<eBikeCategory>(c);
    // at() throws for a category that has no coin bike, so each of the four needs at least one.
    EXPECT_LT(coinRange.at(lower).second, coinRange.at(higher).first) << ToString(higher);
    EXPECT_LT(speedRange.at(lower).second, speedRange.at(higher).first) << ToString(higher);
  }
  EXPECT_EQ(cheapestBike, eBike::Vespa);  // the tutorial's first purchase
  EXPECT_GE(giftable, 3);                 // the day-5 gift draws from these

  Bike vitpilen = LoadBike(eBike::HusqvarnaVitpilen);
  EXPECT_EQ(vitpilen.shop->Price().Currency(), eCurrency::IapCash);
  EXPECT_EQ(vitpilen.shop->Price().StoreId(), eStoreId::IapMotoVitpilen);
  // The demo bike is a coin bike; the demo race lends it without owning it.
  Bike demo = LoadBike(eBike::BmwR1200);
  EXPECT_EQ(demo.shop->Price().Currency(), eCurrency::coin1);
}

TEST_F(CatalogueTest, EveryRiderTemplateCarriesWhatTheScreensRead) {
  int cheapest = 1 << 30;
  eDriver cheapestDriver = eDriver::DriverMale1;
  int males = 0;
  for (int i = 0; i < kDriverCount; ++i) {
    auto type = static_cast<eDriver>(i);
    SCOPED_TRACE(std::string(ToString(type)));
    CarDriver* driver = LoadDriver(type);
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(driver->DriverType(), type);
    // The expected sex comes from the enum's text. The search is case-sensitive, so a new female
    // rider needs "Female" spelled this way in its name.
    bool female = ToString(type).find("Female") != std::string_view::npos;
    EXPECT_EQ(driver->IsMale(), !female);
    males += driver->IsMale() ? 1 : 0;
    const Price& price = driver->Price();
    EXPECT_GT(price.Quantity(), 0);
    bool isCash = price.Currency() == eCurrency::IapCash;
    EXPECT_EQ(isCash, price.StoreId() != eStoreId::NoStoreId);
    // Cash prices can't be compared with coin prices, so those riders are passed over; on a tie
    // the earlier rider stays.
    if (!isCash && price.Quantity() < cheapest) {
      cheapest = price.Quantity();
      cheapestDriver = type;
    }
  }
  // A fixed total: adding or removing a male rider means changing this number too.
  EXPECT_EQ(males, 17);
  EXPECT_EQ(cheapestDriver, eDriver::DriverMale1);  // the tutorial's first purchase
  for (eDriver iap : {eDriver::DriverMaleAstronaut, eDriver::DriverFemaleSuvane, eDriver::DriverMaleNightowl})
    EXPECT_EQ(LoadDriver(iap)->Price().Currency(), eCurrency::IapCash) << ToString(iap);
}

TEST_F(CatalogueTest, MusicSourceCarriesTheMenuAndRacePieces) {
  GameObject* t = Resources::Load("MusicSource");
  ASSERT_NE(t, nullptr);
  auto* music = t->GetComponent<MusicController>();
  ASSERT_NE(music, nullptr);
  ASSERT_NE(music->MenuMusic, nullptr);
  EXPECT_GT(music->MenuMusic->length(), 1.0f);
  ASSERT_EQ(music->IngameMusic.size(), 3u);
  for (const auto& clip : music->IngameMusic) {
    ASSERT_NE(clip, nullptr);
    EXPECT_GT(clip->length(), 1.0f);
    // This compares the clip pointers, so it catches the menu piece being assigned again as a race
    // piece.
    EXPECT_NE(clip, music->MenuMusic);
  }
  // Button sounds are loaded by path, not through the music template, and have to be short: longer
  // than 0 and under 0.5.
  for (const char* path : {"Sounds/UiButton", "Sounds/UiScroll", "Sounds/UiBuy"}) {
    auto clip = engine::AudioClip::Load(path);
    ASSERT_NE(clip, nullptr) << path;
    EXPECT_GT(clip->length(), 0.0f);
    EXPECT_LT(clip->length(), 0.5f);
  }
}

}  // namespace
