// The store screen on its authored template: the row for each category,
// what each button shows, taking packs and videos, leaving, and the reward
// button.
#include "game/store/UiStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/store/StoreTemplates.h"
#include "content/ui/UiBuild.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/ScrollRect.h"
#include "game/ads/RemotePropertyKeys.h"
#include "game/core/Configuration.h"
#include "game/core/TimeConfiguration.h"
#include "game/store/ButtonReward.h"
#include "game/store/ButtonStoreObj.h"
#include "game/store/StoreUi.h"
#include "game/store/UiPushIap.h"
#include "tests/game/store/OfferFixture.h"

namespace {

using engine::PlayerPrefs;
using enum eStoreId;

// The buttons are children of the scrolled content and carry their pack's name, so a pack's id is
// enough to build the path to any part of its button.
constexpr const char* kRow = "Canvas/UiStore/hsp/Content/";

// The category is set in the constructor, so tests get a filled row one frame after opening the
// store. A test that needs another category sets it before opening.
class UiStoreTest : public storetest::OfferFixture {
 protected:
  UiStoreTest() {
    SetCategory(ePlayerStatType::churner);
    Configuration::Instance().Pushiap().InitStarterPacks();  // the first start's 72-hour window
  }
  UiStore* OpenStore() {
    // The previous screen is set by hand because the tests enter the store directly; leaving the
    // store goes to whatever is set there.
    gui->setLastGui("UiMotoSelection");
    engine::GameObject* screen = gui->ChangeGui("UiStore");
    Frames();
    return screen ? screen->GetComponent<UiStore>() : nullptr;
  }
  static std::string Row(UiStore* screen) {
    std::string names;
    // Joining the names in button order lets one string comparison check which packs are listed,
    // how often and in what order. An empty row gives an empty string.
    for (ButtonStoreObj* b : screen->Buttons()) names += (names.empty() ? "" : " ") + b->gameObject()->name();
    return names;
  }
  static bool Scrolls(UiStore* screen) { return screen->Hsp()->GetComponent<engine::ScrollRect>()->horizontal(); }
  static std::string Button(eStoreId pack, const std::string& part) {
    return kRow + std::string(ToString(pack)) + "/" + part;
  }
  // Scrolls the pack's button into the middle and presses a part of it.
  bool PressPack(eStoreId pack, const std::string& part) {
    // The screen is looked up anew, so the helper works on whichever store is open and needs one
    // to be open. The row has to be moved before the press, and a pack that is not listed leaves
    // it where it was.
    UiStore* screen = engine::FindObjectOfType<UiStore>();
    for (ButtonStoreObj* button : screen->Buttons())
      if (button->ItemType() == pack) screen->Hsp()->GoToScreen(button->index());
    return ui.Press(Button(pack, part));
  }
  static int Lives() { return Configuration::Instance().Bike().GetLives(); }
};

TEST_F(UiStoreTest, EachCategoryListsItsPacksInOrderFromPageOne) {
  struct Case {
    ePlayerStatType type;
    double hoursLater;  // 72 closes the first starter window
    const char* row;
  };
  // The order of the cases matters: the clock is moved forward and never back within this test, so
  // the one that closes the starter window has to come last. Both starter packs drop out of its
  // row, leaving eight of ten.
  const Case cases[] = {
      {ePlayerStatType::churner, 0,
       "Subscription StarterPack1 StarterPack2 MultiplicadorCoins Revives PackRewarded PackCoins1 PackCoins2 "
       "PackCoins3 PackCoins4"},
      {ePlayerStatType::highNPSpenders, 0,
       "Subscription StarterPack2 StarterPack1 Revives MultiplicadorCoins PackCoins4 PackCoins3 PackCoins2 "
       "PackCoins1 PackRewarded"},
      {ePlayerStatType::churner, 72,
       "Subscription MultiplicadorCoins Revives PackRewarded PackCoins1 PackCoins2 PackCoins3 PackCoins4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ToString(c.type)) + " +" + std::to_string(c.hoursLater) + " h");
    SetCategory(c.type);
    AdvanceHours(c.hoursLater);
    UiStore* screen = OpenStore();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Row(screen), c.row);
    EXPECT_EQ(screen->Hsp()->CurrentPage(), 1);
    EXPECT_TRUE(Scrolls(screen));
    EXPECT_EQ(screen->playerStatType(), c.type);
  }
}

TEST_F(UiStoreTest, OwnedStarterPacksAndMultiplierAreNotListed) {
  // Stock is set straight on the products, before opening, so the test covers what the row leaves
  // out and not how a pack is bought. Ten packs less these three gives the seven expected.
  for (eStoreId pack : {StarterPack1, StarterPack2, MultiplicadorCoins}) store->FindProduct(pack)->setStock(1);
  UiStore* screen = OpenStore();
  EXPECT_EQ(Row(screen), "Subscription Revives PackRewarded PackCoins1 PackCoins2 PackCoins3 PackCoins4");
}

TEST_F(UiStoreTest, TheFirstRequestOfTheCategoryAnswersOnTheNextFrame) {
  // This undoes the category set by the fixture, so the store has to ask for one.
  stats->setPlayerStatType(ePlayerStatType::uncategorized);
  gui->setLastGui("UiMotoSelection");
  // OpenStore is not used here because it runs a frame, and the empty row before the answer would
  // be missed.
  auto* screen = gui->ChangeGui("UiStore")->GetComponent<UiStore>();
  EXPECT_TRUE(screen->Buttons().empty());
  Frames();
  EXPECT_EQ(screen->Buttons().size(), 10u) << "churner, as the service reads an unknown category";
}

TEST_F(UiStoreTest, EachButtonShowsItsPack) {
  // The video has to be available before the store opens, or the rewarded pack would have no video
  // button to check.
  plugin().script().rewardedFill = true;
  OpenStore();
  struct Case {
    eStoreId pack;
    const char* text;
    const char* quantity;  // "" when the amount box is hidden
    const char* buy;       // "" when the buy button is hidden
    const char* icon;      // the picture shown
  };
  // The amount box serves several purposes: coins, lives, or the time left for a starter pack,
  // where the full 72 hours read as "3d 0h 0m ". The rewarded pack has no buy text because it
  // shows its video button instead.
  const Case cases[] = {
      {PackCoins1, "Handful of coins", "15000", "Buy", "icon"},
      {PackCoins4, "Vault of coins", "360000", "Buy", "icon"},
      {Revives, "Extra lives", "150 lives", "Buy", "icon"},
      {MultiplicadorCoins, "DOUBLE COINS IN EVERY RACE", "", "Buy", "x2Icon"},
      {Subscription, "Premium pack", "", "More info", "subscriptionIcon"},
      {StarterPack1, "Starter pack", "3d 0h 0m ", "More info", "icon"},
      {PackRewarded, "Free coins", "150", "", "icon"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.pack));
    EXPECT_EQ(Text(Button(c.pack, "text")), c.text);
    // An empty string in the table means the part must be hidden. Its text is then not read at
    // all; the first character decides both.
    EXPECT_EQ(Shown(Button(c.pack, "quantityContainer")), *c.quantity != '\0');
    if (*c.quantity) EXPECT_EQ(Text(Button(c.pack, "quantityContainer/quantity")), c.quantity);
    EXPECT_EQ(Shown(Button(c.pack, "button")), *c.buy != '\0');
    if (*c.buy) EXPECT_EQ(Text(Button(c.pack, "button/buy")), c.buy);
    for (const char* icon : {"icon", "x2Icon", "subscriptionIcon", "removeAdsIcon"})
      EXPECT_EQ(Shown(Button(c.pack, icon)), std::string(icon) == c.icon) << icon;
    EXPECT_EQ(Shown(Button(c.pack, "offerNotice")), c.pack == StarterPack1);
  }
  auto* coins = engine::UiTestDriver::Find(Button(PackCoins2, "icon"))->GetComponent<engine::Image>();
  // Sprites are compared by identity, so this relies on loading the same path twice giving the
  // same sprite.
  EXPECT_EQ(coins->sprite(), engine::Resources::LoadSprite("Icons/Store/PackCoins2"));
  EXPECT_TRUE(Shown(Button(PackRewarded, "buttonVideo")));
  EXPECT_EQ(Text(Button(PackRewarded, "buttonVideo/watch")), "Watch video");
  // Opening the store must report the available video once for the whole screen, not once for each
  // button.
  EXPECT_EQ(Events("backend", "Reward_Available").size(), 1u);

  // Every text of the screen is in the table.
  for (engine::Text* text : engine::FindObjectsOfType<engine::Text>()) EXPECT_NE(text->text(), "KEY NOT FOUND");
}

TEST_F(UiStoreTest, TakingAPackPaysTwiceWhileSubscribed) {
  struct Case {
    bool member;
    eStoreId pack;
    double coins;
    int lives;
  };
  // Members come last because a membership, once granted, lasts for the rest of the test. Paying
  // twice turns 15000 coins into 30000 and 150 lives into 300.
  const Case cases[] = {
      {false, PackCoins1, 15000, 0},
      {false, Revives, 0, 150},
      {true, PackCoins1, 30000, 0},
      {true, Revives, 0, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ToString(c.pack)) + (c.member ? " member" : ""));
    if (c.member && !store->IsMemberOfSubscription()) store->GrantPack(monthly, {});
    // The balances are read after the membership is granted, so anything that grant may add is not
    // counted as part of the pack.
    const double coins = Coins();
    const int lives = Lives();
    OpenStore();
    ASSERT_TRUE(PressPack(c.pack, "button"));
    EXPECT_EQ(Coins(), coins + c.coins);
    EXPECT_EQ(Lives(), lives + c.lives);
    EXPECT_EQ(PopupText(), "Purchase complete! / Thank you! Your items have been added.");
    EXPECT_EQ(Text("Canvas/UiStore/Header/Coins/textCoins"), storeui::GroupedNumber(static_cast<int>(Coins())))
        << "refreshed after the grant";
    Frames();
  }
}

TEST_F(UiStoreTest, TheMultiplierPaysNoCoinsAndLeavesTheRow) {
  UiStore* screen = OpenStore();
  ASSERT_TRUE(PressPack(MultiplicadorCoins, "button"));
  EXPECT_TRUE(Owned(MultiplicadorCoins));
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(PopupText(), "Purchase complete! / Thank you! Your items have been added.");
  Frames();
  // The same screen pointer is read again: the row is rebuilt in place, without reopening the
  // store, and the remaining packs keep their order.
  EXPECT_EQ(Row(screen),
            "Subscription StarterPack1 StarterPack2 Revives PackRewarded PackCoins1 PackCoins2 PackCoins3 PackCoins4");
  // The result popup has not been dismissed, yet the screen must already accept input again.
  EXPECT_TRUE(screen->active);
}

TEST_F(UiStoreTest, StarterPacksAndTheSubscriptionOpenTheOffer) {
  UiStore* screen = OpenStore();
  ASSERT_TRUE(PressPack(StarterPack2, "button"));
  auto* offer = engine::FindObjectOfType<UiPushIap>();
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->packType(), StarterPack2);
  EXPECT_FALSE(screen->active);
  EXPECT_EQ(PlayerPrefs::GetInt("StarterPushedTimes", 0), 0) << "asked for, not pushed";

  // While the offer waits, neither another button nor back does anything.
  for (ButtonStoreObj* button : screen->Buttons())
    if (button->ItemType() == PackCoins1) button->Buy();
  screen->goBack();
  // Thirty frames are more than the exit animation needs, so a back that had been accepted would
  // have left the store by now.
  Frames(30);
  EXPECT_FALSE(Owned(PackCoins1));
  EXPECT_EQ(Screens(), (std::vector<std::string>{"UiPushIap", "UiStore"}));
  // The press is reported even though the screen ignores it.
  EXPECT_EQ(Events("plugin", "ButtonPress").back(), R"(["goBack"])");

  offer->Close();
  // Closing the offer has to reactivate the store at once, before the next frame.
  EXPECT_TRUE(screen->active);
  Frames();
  ASSERT_TRUE(PressPack(Subscription, "button"));
  ASSERT_TRUE(ui.Press("Canvas/UiPushIap/Window/buttonsPremiumPack/BuySubscriptionAnnually"));
  ASSERT_TRUE(ui.Press("Canvas/UiGenericPopUp/Window/Notification/ButtonOk"));
  Frames();
  EXPECT_EQ(Screens(), std::vector<std::string>{"UiMotoSelection"});
  EXPECT_EQ(Configuration::Instance().Bike().LastViewedBike(), eBike::HusqvarnaVitpilen);
}

TEST_F(UiStoreTest, TheRewardedPackPaysItsVideoAndRebuildsTheRow) {
  // The delay keeps the video open long enough to try leaving the store while it plays.
  plugin().script().closeDelaySeconds = 0.2f;
  UiStore* screen = OpenStore();
  ASSERT_TRUE(PressPack(PackRewarded, "buttonVideo"));
  EXPECT_FALSE(screen->active);
  EXPECT_FALSE(Shown(Button(PackRewarded, "buttonVideo")));
  // Asked for during the video, this must be dropped and not merely postponed: the store is still
  // there after the video has ended.
  screen->goBack();
  Frames(30);
  EXPECT_EQ(Screens().back(), "UiStore") << "back waits for the video";
  EXPECT_EQ(Coins(), 150);
  EXPECT_EQ(PopupText(), "Free coins / Here are your free coins!");
  ASSERT_TRUE(ui.Press("Canvas/UiGenericPopUp/Window/Notification/ButtonOk"));
  EXPECT_TRUE(screen->active);
  EXPECT_EQ(Text("Canvas/UiStore/Header/Coins/textCoins"), "150");
  // The balance is refreshed as soon as the result is dismissed, but the rebuilt row is given a
  // frame before its new button is checked.
  Frames();
  EXPECT_TRUE(Shown(Button(PackRewarded, "buttonVideo"))) << "the rebuilt row offers the next video";

  // Videos remain available, so the button can still be pressed; the viewing itself ends without a
  // reward and the 150 coins stay as they are.
  plugin().script().rewarded = false;
  ASSERT_TRUE(PressPack(PackRewarded, "buttonVideo"));
  Frames(30);
  EXPECT_EQ(Coins(), 150);
  EXPECT_EQ(PopupText(), "Free coins / No video is available right now. Please try again later.");
}

TEST_F(UiStoreTest, BackPlaysTheExitAndReturnsToTheScreenThatOpenedTheStore) {
  OpenStore();
  // Changed after the store has opened, this shows that the target is read on leaving. Had it been
  // remembered on opening, the store would return to UiMotoSelection.
  gui->setLastGui("UiCharacterSelection");
  ASSERT_TRUE(ui.Press("Canvas/UiStore/Header/goBack"));
  Frames(5);
  EXPECT_EQ(Screens(), std::vector<std::string>{"UiStore"}) << "the exit animation runs first";
  Frames(20);
  EXPECT_EQ(Screens(), std::vector<std::string>{"UiCharacterSelection"});
  EXPECT_EQ(Events("plugin", "ButtonPress"), std::vector<std::string>{R"(["goBack"])"});
}

TEST_F(UiStoreTest, ACountdownNeverShowsMoreThanThreeDaysAfterTheClockIsSetBack) {
  // The limit set by the fixture is now 30 + 3 = 33 days away, yet the button may show no more
  // than 3.
  AdvanceHours(-30 * 24);
  UiStore* screen = OpenStore();
  EXPECT_EQ(Text(Button(StarterPack1, "quantityContainer/quantity")), "3d 0h 0m ");
  EXPECT_EQ(Row(screen).find("StarterPack2") != std::string::npos, true);

  // Going by the fixture's limit, 33 - 5 = 28 days would remain. The expected zero shows that
  // opening the store really shortened the window to 3 days from the changed clock, so it ran out
  // 2 days ago.
  AdvanceHours(5 * 24);
  Frames();
  EXPECT_EQ(Text(Button(StarterPack1, "quantityContainer/quantity")), "0h 0m ") << "an open screen counts to 0";
  // An open screen keeps the button at zero; the row drops it when the store is built again. The
  // search below uses the shared start of both names, so it covers both starter packs.
  screen = OpenStore();
  EXPECT_EQ(Row(screen).find("StarterPack"), std::string::npos) << "the window has closed";
}

// ---- the reward button ----

// A reward button as a screen carries it.
engine::GameObject* MakeRewardButton() {
  // The static makes the registration happen once, however often a button is made. It exists for
  // that effect alone, and the cast to void keeps the unused variable from raising a warning.
  static const bool registered = engine::Resources::RegisterTemplate("Tests/RewardButton", [](engine::GameObject& root) {
    content::ui::Fill(root);
    content::ui::AddRewardButton(root.transform(), {0.5f, 0.5f}, {});
  });
  (void)registered;
  engine::GameObject* go = engine::Instantiate(engine::Resources::Load("Tests/RewardButton"),
                                               engine::GameObject::Find("Canvas")->transform());
  // The name fixes the path the test uses, "Canvas/Menu/...", so one menu should exist at a time.
  go->setName("Menu");
  return go;
}

TEST_F(UiStoreTest, TheRewardButtonShowsAndGrantsTheRewardOfOneVideo) {
  struct Case {
    int remote;  // "reward"; 0 leaves it unset
    double paid;
  };
  // The unset case runs first, because a remote value would still be in force afterwards. Without
  // one the button pays 200, and with one it pays that amount, here 350.
  for (const Case& c : {Case{0, 200}, Case{350, 350}}) {
    SCOPED_TRACE(c.paid);
    if (c.remote) SetRemote(RemotePropertyKeys::kReward, c.remote);
    engine::GameObject* menu = MakeRewardButton();
    Frames();
    EXPECT_EQ(Text("Canvas/Menu/ButtonReward/quantity"), std::to_string(static_cast<int>(c.paid)));
    const double before = Coins();
    ASSERT_TRUE(ui.Press("Canvas/Menu/ButtonReward/buttonVideo"));
    EXPECT_FALSE(Shown("Canvas/Menu/ButtonReward/buttonVideo"));
    Frames(3);
    EXPECT_EQ(Coins(), before + c.paid);
    EXPECT_EQ(Text("Canvas/Menu/ButtonReward/textCoins"), storeui::GroupedNumber(static_cast<int>(Coins())));
    EXPECT_EQ(PopupText(), "Free coins / Here are your free coins!");
    Frames(3);
    EXPECT_FALSE(Shown("Canvas/Menu/ButtonReward/buttonVideo")) << "until the button is made again";
    ASSERT_TRUE(ui.Press("Canvas/UiGenericPopUp/Window/Notification/ButtonOk"));
    // The old button is removed, and a frame run, before the next case makes another under the
    // same name.
    Destroy(menu);
    Frames();
  }
  // Set before the button is made, since its video button appears only if a video is available.
  plugin().script().rewardedFill = false;
  MakeRewardButton();
  Frames();
  EXPECT_FALSE(Shown("Canvas/Menu/ButtonReward/buttonVideo")) << "no video available";
}

}  // namespace
