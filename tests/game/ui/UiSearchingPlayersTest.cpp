// The quick-match lobby from its real template with the race's ghosts:
// where the player's card falls, how long the wait is, when each card fills
// in, the scores the ghosts show, the cards used against one opponent, and
// the close with the callback.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/input/InputInjector.h"
#include "engine/prefs/PlayerPrefs.h"
#include "content/race/GhostContent.h"
#include "game/core/Common.h"
#include "game/core/Configuration.h"
#include "game/core/Main.h"
#include "game/core/PrefabsList.h"
#include "game/race/GhostBikeManager.h"
#include "game/ui/OpponentContainer.h"
#include "game/ui/UiSearchingPlayers.h"
#include "tests/game/store/OfferFixture.h"

namespace {

using engine::GameObject;

class UiSearchingPlayersTest : public storetest::OfferFixture {
 protected:
  UiSearchingPlayersTest() {
    GameObject::Create("PrefabsList")->AddComponent<PrefabsList>();
    GameObject::Create("Main")->AddComponent<Main>();
    ghosts = content::AddGhosts(nullptr);
    Frames();
  }

  // The lobby opened with the callers' 5 to 8 seconds, on the first seed
  // from `seed` on that puts the player's card at `playerPos`.
  UiSearchingPlayers* Open(int playerPos, int seed = 1) {
    // The place is drawn at random inside SetProperties, so it can't be asked for directly. Each
    // seed gets a fresh lobby, and the first one that gives the wanted place is returned with
    // `lobby` still set to it. After 500 seeds without a match the result is null, which the tests
    // assert on.
    for (int s = seed; s < seed + 500; ++s) {
      gui->DestroyAllGui();
      Frames();
      // The number of ghosts is read from the configuration at this point, so a test calls
      // SetRemote before Open.
      ghosts->GetGhostBikes(Configuration::Instance().GameMode().GetQuickmatchOpponentNumber(),
                            eBikeCategory::initial);
      GameObject* go = gui->ChangeGui("UiSearchingPlayersVs4");
      lobby = go ? go->GetComponent<UiSearchingPlayers>() : nullptr;
      if (!lobby) return nullptr;
      // Seeded after the screen is built and right before SetProperties, so random numbers drawn
      // while building it can't shift the result.
      engine::Random::InitState(s);
      // Reset for each try, so the count belongs to the lobby that is returned.
      loads = 0;
      lobby->SetProperties(5.0f, 8.0f, [this] { ++loads; });
      if (lobby->playerPos() == playerPos) return lobby;
    }
    return nullptr;
  }
  OpponentContainer* Card(size_t i) const { return lobby->_opponents[i].get(); }
  bool CardOn(size_t i) const { return Card(i)->gameObject()->activeSelf(); }
  // Drops everything that is not a digit, so "12,500" and "12 500" both give 12500. A text without
  // digits makes std::stoi throw, which fails the test.
  static int Number(const std::string& grouped) {
    std::string digits;
    for (char ch : grouped)
      if (ch >= '0' && ch <= '9') digits += ch;
    return std::stoi(digits);
  }

  GhostBikeManager* ghosts = nullptr;
  UiSearchingPlayers* lobby = nullptr;
  int loads = 0;
};

TEST_F(UiSearchingPlayersTest, PlayerFirstWaitsTheLongestAndTheGhostsFollowOneByOne) {
  SetRemote("quickmatch_opponents", 3);
  ASSERT_NE(Open(0), nullptr);
  ASSERT_EQ(lobby->_opponents.size(), 4u);
  EXPECT_FLOAT_EQ(lobby->secondsLeft(), 8.0f) << "no division by a first place";
  EXPECT_TRUE(Card(0)->isPlayer());
  const float t = Card(0)->timeToWait();
  // The first card's time lies between a tenth and a fifth of the wait: 8 / 10 = 0.8 and 8 / 5 =
  // 1.6.
  EXPECT_GE(t, 0.8f);
  EXPECT_LE(t, 1.6f);
  for (size_t i = 1; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(CardOn(i));
    EXPECT_FALSE(Card(i)->isPlayer());
    EXPECT_GT(Card(i)->timeToWait(), Card(i - 1)->timeToWait()) << "later cards at growing times";
  }

  // Each card searches until its time, then stays shown.
  Frames(static_cast<int>(t * 60.0f) - 3);
  EXPECT_FALSE(Card(0)->infoShown());
  // The frames before this stopped three short of the card's time at 60 frames a second. These six
  // carry it about three past, so rounding the time to whole frames can't change the outcome.
  Frames(6);
  EXPECT_TRUE(Card(0)->infoShown());
  EXPECT_FALSE(Card(0)->_emptyContainer->activeSelf());
  EXPECT_TRUE(Card(0)->_playerContainer->activeSelf());
}

TEST_F(UiSearchingPlayersTest, ThirdPlaceHalvesTheWaitAndTheFirstThreeCardsFillTogether) {
  SetRemote("quickmatch_opponents", 3);
  ASSERT_NE(Open(2), nullptr);
  const float seconds = lobby->secondsLeft();
  // The limits are the callers' 5 and 8 seconds divided by two.
  EXPECT_GE(seconds, 2.5f);
  EXPECT_LE(seconds, 4.0f);
  const float c = Card(0)->timeToWait();
  EXPECT_FLOAT_EQ(Card(1)->timeToWait(), c);
  EXPECT_FLOAT_EQ(Card(2)->timeToWait(), c);
  EXPECT_TRUE(Card(2)->isPlayer());
  // The same tenth and fifth as for a first place, times three for the third place: a wait of 3
  // seconds gives 0.9 to 1.8. The small margin takes up float rounding.
  EXPECT_GE(c, 3.0f * seconds / 10.0f - 1e-4f);
  EXPECT_LE(c, 3.0f * seconds / 5.0f + 1e-4f);
  EXPECT_GE(Card(3)->timeToWait(), c) << "a turned-over delay range never shows a card early";
}

TEST_F(UiSearchingPlayersTest, OneOpponentUsesTheMiddleCards) {
  SetRemote("quickmatch_opponents", 1);
  // The place is an index into all four cards, even when only two are in use. With one opponent
  // the player can be on either of the middle two, and the ghost takes the other.
  for (int pos : {1, 2}) {
    SCOPED_TRACE(pos);
    ASSERT_NE(Open(pos), nullptr);
    EXPECT_FALSE(CardOn(0));
    EXPECT_TRUE(CardOn(1));
    EXPECT_TRUE(CardOn(2));
    EXPECT_FALSE(CardOn(3));
    EXPECT_TRUE(Card(static_cast<size_t>(pos))->isPlayer());
  }
}

TEST_F(UiSearchingPlayersTest, GhostScoresFollowThePlayersScoreButNeverBelowTheBase) {
  SetRemote("quickmatch_opponents", 3);
  struct Case {
    int score;
    int low, high;
  };
  // The bounds lie ten percent either side of a centre. For 50000 the centre is the player's own
  // score; for 2500 it is 10000, well above what the player has.
  for (const Case& c : {Case{2500, 9000, 11000}, Case{50000, 45000, 55000}}) {
    SCOPED_TRACE(c.score);
    // Stored before Open, because the cards get their scores from the lobby that Open builds.
    engine::PlayerPrefs::SetInt(Common::keyScore, c.score);
    // Several starting seeds try the bounds on more than one set of random scores.
    for (int seed : {3, 40, 90}) {
      ASSERT_NE(Open(0, seed), nullptr);
      EXPECT_EQ(Number(Card(0)->_score->text()), c.score);
      for (size_t i = 1; i < 4; ++i) {
        const int shown = Number(Card(i)->_score->text());
        EXPECT_GE(shown, c.low);
        EXPECT_LE(shown, c.high);
      }
    }
  }
}

TEST_F(UiSearchingPlayersTest, WhenTheWaitIsOverTheLobbyClosesThenTheRaceLoads) {
  SetRemote("quickmatch_opponents", 3);
  ASSERT_NE(Open(0), nullptr);
  engine::InputInjector::KeyPress(engine::KeyCode::Escape);
  Frames(2);
  EXPECT_TRUE(Shown("Canvas/UiSearchingPlayersVs4")) << "no back action";
  // With the two frames above this makes 472, just under the 480 of an 8 second wait. The next 60
  // go past it, and the last 30 show that the callback is not called again.
  Frames(8 * 60 - 10);
  EXPECT_EQ(loads, 0);
  Frames(60);
  EXPECT_EQ(loads, 1);
  EXPECT_FALSE(Shown("Canvas/UiSearchingPlayersVs4"));
  Frames(30);
  EXPECT_EQ(loads, 1);
}

}  // namespace
