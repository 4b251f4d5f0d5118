// Offer and starter-pack timing on a fixed local clock, and the revive and
// coin-reward switches.
#include "game/core/PushIapConfiguration.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/TimeConfiguration.h"
#include "game/store/MyStore.h"
#include "tests/game/core/ConfigurationFixture.h"

using namespace engine;

namespace {

class PushIapConfigurationTest : public configtest::ConfigurationFixture {
 protected:
  PushIapConfiguration& iap() { return config().Pushiap(); }
  static DateTime Now() { return TimeConfiguration::Now(); }
  void PlayRaces(int n) {
    GameModeConfiguration& mode = config().GameMode();
    mode.setGamesPlayedInSession(mode.GamesPlayedInSession() + n);
  }
};

TEST_F(PushIapConfigurationTest, FirstStartSchedulesTheStarterPackOnce) {
  LogCapture log;
  DateTime start = Now();
  iap().InitStarterPacks();
  EXPECT_TRUE(log.contains("InitStarterPacks"));
  EXPECT_EQ(iap().GetNextTimeStarterPack(), start.AddHours(48));
  EXPECT_EQ(iap().GetStoreStarterPackLimitTime(), start.AddHours(72));

  // Later starts leave the schedule alone.
  AdvanceHours(5);
  Restart();
  iap().InitStarterPacks();
  EXPECT_EQ(iap().GetNextTimeStarterPack(), start.AddHours(48));
}

TEST_F(PushIapConfigurationTest, NonSpenderStarterPackWaits48HoursUnlessTwoRacesWerePlayed) {
  iap().InitStarterPacks();
  AdvanceHours(47);
  PlayRaces(1);
  EXPECT_FALSE(iap().GetPushStarterPack(false));
  PlayRaces(1);
  EXPECT_TRUE(iap().GetPushStarterPack(false));  // two races in this run since the last offer

  Restart();  // a new run: no races yet
  EXPECT_FALSE(iap().GetPushStarterPack(false));
  AdvanceHours(1 + 1.0 / 60);
  EXPECT_TRUE(iap().GetPushStarterPack(false));
}

TEST_F(PushIapConfigurationTest, AfterAStarterOfferTheNextWaits72HoursAndAThirdNeverComes) {
  iap().InitStarterPacks();
  PlayRaces(5);
  iap().SetStarterPackPushed();
  EXPECT_EQ(PlayerPrefs::GetInt("StarterPushedTimes", 0), 1);
  PlayRaces(5);  // races do not bring the second offer sooner
  AdvanceHours(71.9);
  EXPECT_FALSE(iap().GetPushStarterPack(false));
  AdvanceHours(0.2);
  EXPECT_TRUE(iap().GetPushStarterPack(false));

  iap().SetStarterPackPushed();
  AdvanceHours(1000);
  PlayRaces(5);
  EXPECT_FALSE(iap().GetPushStarterPack(false));
}

TEST_F(PushIapConfigurationTest, SpenderSeesTheStarterPackWhileTheStoreWindowIsOpen) {
  iap().InitStarterPacks();  // first window: 72 hours
  AdvanceHours(71.9);
  EXPECT_TRUE(iap().GetPushStarterPack(true));
  AdvanceHours(0.2);
  EXPECT_FALSE(iap().GetPushStarterPack(true));

  iap().SetStarterPackPushed();  // each offer opens a 24-hour window
  AdvanceHours(23.9);
  EXPECT_TRUE(iap().GetPushStarterPack(true));
  AdvanceHours(0.2);
  EXPECT_FALSE(iap().GetPushStarterPack(true));
}

TEST_F(PushIapConfigurationTest, NonSpenderOfferNeeds12HoursAndTwoMoreRaces) {
  PlayRaces(2);
  EXPECT_TRUE(iap().GetShowPushIap(false));  // nothing stored yet: long ago
  iap().SetPushIapShowed();
  EXPECT_EQ(iap().getNextTimePushIap(), Now().AddHours(12));

  PlayRaces(2);
  AdvanceHours(11.9);
  EXPECT_FALSE(iap().GetShowPushIap(false));
  AdvanceHours(0.2);
  EXPECT_TRUE(iap().GetShowPushIap(false));

  iap().SetPushIapShowed();
  AdvanceHours(13);
  PlayRaces(1);
  EXPECT_FALSE(iap().GetShowPushIap(false));
  PlayRaces(1);
  EXPECT_TRUE(iap().GetShowPushIap(false));
}

TEST_F(PushIapConfigurationTest, SpenderOfferEvery90Seconds) {
  EXPECT_TRUE(iap().GetShowPushIap(true));  // the last offer was in 2000
  EXPECT_FALSE(iap().GetShowPushIap(true));
  Clock::Advance(90 * 1000);
  EXPECT_FALSE(iap().GetShowPushIap(true));  // exactly 90 s is not later
  Clock::Advance(1000);
  EXPECT_TRUE(iap().GetShowPushIap(true));

  SetRemote("spender_push_iap_seconds", 10);
  Clock::Advance(11 * 1000);
  EXPECT_TRUE(iap().GetShowPushIap(true));
}

TEST_F(PushIapConfigurationTest, BoughtPackPutsTheNextStarterOffer48HoursAway) {
  iap().InitStarterPacks();
  AdvanceHours(30);
  iap().SetIapBought();
  EXPECT_EQ(iap().GetNextTimeStarterPack(), Now().AddHours(48));
}

TEST_F(PushIapConfigurationTest, OwnedStarterPacksAreNotOfferedOrRescheduled) {
  MyStore* store = engine::GameObject::Create("MyStore")->AddComponent<MyStore>();
  ASSERT_EQ(MyStore::Instance(), store);
  iap().InitStarterPacks();
  const DateTime next = iap().GetNextTimeStarterPack();
  const DateTime window = iap().GetStoreStarterPackLimitTime();

  // One pack owned: the offers go on.
  store->FindProduct(eStoreId::StarterPack1)->setStock(1);
  EXPECT_TRUE(iap().GetPushStarterPack(true));

  store->FindProduct(eStoreId::StarterPack2)->setStock(1);
  PlayRaces(2);
  EXPECT_FALSE(iap().GetPushStarterPack(true));
  EXPECT_FALSE(iap().GetPushStarterPack(false));
  AdvanceHours(10);
  iap().SetStarterPackPushed();
  iap().SetIapBought();
  EXPECT_EQ(iap().GetNextTimeStarterPack(), next);
  EXPECT_EQ(iap().GetStoreStarterPackLimitTime(), window);
  // The offer itself is still counted and holds back the next pushed offer.
  EXPECT_EQ(PlayerPrefs::GetInt("StarterPushedTimes", 0), 1);
  EXPECT_EQ(iap().getNextTimePushIap(), Now().AddHours(12));
}

TEST_F(PushIapConfigurationTest, RewardedReviveSwitch) {
  struct Case {
    int remote;
    int racesSinceOffer;
    bool expected;
  };
  const Case cases[] = {
      {0, 0, true},  // offered in every race
      {1, 0, false},
      {1, 1, true},
      {3, 2, false},
      {3, 3, true},
      {-1, 50, false},  // switched off
  };
  for (const Case& c : cases) {
    SetRemote("revive_show_rewarded_playedtimes", c.remote);
    iap().ResetReviveRewardedPlayedTimes();
    for (int i = 0; i < c.racesSinceOffer; ++i) iap().AddReviveRewardedPlayedTimes();
    EXPECT_EQ(iap().GetShowRewardedRevives(), c.expected) << c.remote << " / " << c.racesSinceOffer;
  }
}

TEST_F(PushIapConfigurationTest, CoinRewardSwitchesAreOnUnlessTheRemoteSaysOtherwise) {
  EXPECT_TRUE(iap().GetShowMultiplicadorCoins());
  EXPECT_TRUE(iap().GetShowRewardedCoinsX2());
  SetRemote("show_multiplicador_coins", 0);
  SetRemote("show_rewarded_coins_x2", 2);
  EXPECT_FALSE(iap().GetShowMultiplicadorCoins());
  EXPECT_FALSE(iap().GetShowRewardedCoinsX2());
}

// The clock is the player's: one set back must not hold an offer, or keep a
// window open, for the time it was moved; one set forward only ends waits.
TEST_F(PushIapConfigurationTest, AClockSetBackHoldsNoOfferMoreThan72Hours) {
  const char* keys[] = {"NextPushIapTime", "NextStarterPackTime", "StoreStarterPackLimitTime"};
  iap().InitStarterPacks();
  iap().SetPushIapShowed();
  AdvanceHours(-30 * 24);
  LogCapture log;
  const DateTime latest = Now().AddHours(72);
  EXPECT_EQ(iap().getNextTimePushIap(), latest);
  EXPECT_EQ(iap().GetNextTimeStarterPack(), latest);
  EXPECT_EQ(iap().GetStoreStarterPackLimitTime(), latest);
  for (const char* key : keys)
    EXPECT_EQ(PlayerPrefs::GetString(key), TimeConfiguration::Serialize(latest)) << key << " is stored re-based";
  EXPECT_TRUE(log.contains("more than 72 h ahead"));
  EXPECT_TRUE(iap().GetPushStarterPack(true)) << "the window is open, for three days at most";

  // Times within the longest wait stand as they were.
  iap().SetStoreStarterPackLimitTime(71);
  EXPECT_EQ(iap().GetStoreStarterPackLimitTime(), Now().AddHours(71));

  // Forward again: the window is closed and the waits are over.
  AdvanceHours(5 * 24);
  EXPECT_FALSE(iap().GetPushStarterPack(true));
  EXPECT_LT(iap().GetNextTimeStarterPack(), Now());
  EXPECT_LT(iap().getNextTimePushIap(), Now());
}

TEST_F(PushIapConfigurationTest, ASpenderIntervalStartsAgainWhenTheClockGoesBack) {
  EXPECT_TRUE(iap().GetShowPushIap(true));
  AdvanceHours(-1);
  EXPECT_FALSE(iap().GetShowPushIap(true));
  Clock::Advance(91 * 1000);
  EXPECT_TRUE(iap().GetShowPushIap(true)) << "90 s from the set-back clock, not an hour and 90 s";
}

}  // namespace
