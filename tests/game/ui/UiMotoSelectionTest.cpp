// The bike screen from its real template and the game's catalogue: opening
// on the bike last viewed, what shows for owned, coin, ticket and real-money
// bikes and in the tutorial, the coin purchase, the ticket unlock, leaving,
// and the garage's framing on a wide screen.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/input/InputInjector.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GameMessenger.h"
#include "game/riding/CarController.h"
#include "game/ui/GarageStage.h"
#include "tests/game/ui/GarageFixture.h"

namespace {

using engine::InputInjector;
using engine::KeyCode;

// Puts coins, tickets, ownership and the tutorial state in place, opens the garage on a chosen
// bike, and compares the buttons on show with what the store and preferences hold after each
// press. Ownership, the bike last viewed and the current bike are separate records, and several
// tests depend on one changing while another stays. Purchases run from a button through a popup,
// and nothing is taken until Answer(true). Leaving runs through an exit animation, so the next
// screen is looked for only after enough frames.
class UiMotoSelectionTest : public garagetest::GarageFixture {};

TEST_F(UiMotoSelectionTest, OpensCentredOnTheBikeLastViewedAndOnlyLaterPagesSound) {
  ASSERT_NE(Open(eBike::HondaXR650L), nullptr);
  // Pages count from 0, so 4 is the fifth bike in kBikeOrder. The start index, the current page,
  // the selected type and the model must all agree on it.
  EXPECT_EQ(screen->StartIndex(), 4);
  EXPECT_EQ(screen->_hsp->CurrentPage(), 4);
  EXPECT_EQ(screen->SelectedCarType(), eBike::HondaXR650L);
  ASSERT_NE(screen->MotoSelected(), nullptr);
  EXPECT_EQ(screen->MotoSelected()->GetComponent<CarController>()->BikeType(), eBike::HondaXR650L);
  EXPECT_EQ(sounds->playedCount(), 0) << "the first page change is silent";

  // Every bike once, models and pages in the list's order.
  ASSERT_EQ(screen->motoList().size(), static_cast<size_t>(kBikeCount));
  ASSERT_EQ(screen->_hsp->pageCount(), kBikeCount);
  // Further down, motoList()[4] is taken to be the bike opened first. That holds only while the
  // models follow kBikeOrder.
  for (int i = 0; i < kBikeCount; ++i) {
    const eBike bike = UiMotoSelection::kBikeOrder[static_cast<size_t>(i)];
    EXPECT_EQ(screen->motoList()[static_cast<size_t>(i)]->GetComponent<CarController>()->BikeType(), bike);
    EXPECT_TRUE(Shown("Canvas/UiMotoSelection/hsp/Content/" + std::string(ToString(bike))));
  }

  Press("KTMDakar");
  EXPECT_EQ(screen->SelectedCarType(), eBike::KTMDakar);
  // Looking at a bike is enough to store it as last viewed; nothing has been bought or confirmed.
  EXPECT_EQ(Configuration::Instance().Bike().LastViewedBike(), eBike::KTMDakar);
  EXPECT_EQ(sounds->lastPlayed(), sounds->_scrollSound.get());
  EXPECT_GE(sounds->playedCount(), 1);
  // The bike on show glides to its place; the one before leaves and goes.
  Frames(120);
  // After 120 frames the glide should have ended near x = -0.5, with 0.05 allowed either way, and
  // the model shown before must be switched off.
  EXPECT_NEAR(screen->MotoSelected()->transform()->position().x, -0.5f, 0.05f);
  EXPECT_FALSE(screen->motoList()[4]->activeSelf());

  // A daily gift given meanwhile shows at once.
  SetCoins(7777);
  // The text is read straight after the broadcast, so it must be refreshed by then, without
  // reopening the screen or running another frame.
  GameMessenger::Broadcast(GameMessageType::give_dailygift);
  EXPECT_EQ(Text("Canvas/UiMotoSelection/Coins/textCoins"), "7,777");
}

TEST_F(UiMotoSelectionTest, WhatShowsForEachKindOfBike) {
  // The five flags say which buttons must show. A tutorial value below 3 means it is still under
  // way, and the loop then also tries the back key.
  struct Case {
    const char* name;
    eBike bike;
    bool owned;
    int tickets;
    int tutorial;
    bool buy, get, play, character, back;
  };
  const Case cases[] = {
      {"owned", eBike::Vespa, true, 0, 3, false, false, true, true, true},
      {"coin bike, no ticket", eBike::Vespa, false, 0, 3, true, false, false, false, true},
      {"coin bike, one ticket", eBike::Vespa, false, 1, 3, false, true, false, false, true},
      {"real-money bike", eBike::DucatiMini, false, 1, 3, false, false, false, false, true},
      {"owned, in the tutorial", eBike::Vespa, true, 0, 1, false, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Ownership left from the row before would change the buttons, so the store is cleared first.
    // Tickets and the tutorial state need no clearing, as each row overwrites them.
    store->Reset();
    if (c.owned) Own(c.bike);
    Configuration::Instance().Bike().SetFreeBikes(c.tickets);
    Configuration::Instance().SetTutorialState(c.tutorial);
    ASSERT_NE(Open(c.bike), nullptr);
    // For a coin bike the price and the free-bike button replace each other: no ticket shows
    // 1,000, one ticket shows the free offer. The real-money bike shows neither, even with a
    // ticket in hand.
    EXPECT_EQ(ShownOnScreen("btnBuy/ContainerBike"), c.buy);
    if (c.buy) EXPECT_EQ(Text("Canvas/UiMotoSelection/btnBuy/ContainerBike/textBikeCost"), "1,000");
    EXPECT_EQ(ShownOnScreen("btnGet"), c.get);
    if (c.get) EXPECT_EQ(Text("Canvas/UiMotoSelection/btnGet/txtGetBike"), "FREE BIKE (1)");
    EXPECT_EQ(ShownOnScreen("btnPlay"), c.play);
    EXPECT_EQ(ShownOnScreen("btnCharacter"), c.character);
    EXPECT_EQ(ShownOnScreen("btnBack"), c.back);
    if (c.tutorial < 3) {
      InputInjector::KeyPress(KeyCode::Escape);
      // The leaving test reaches its next screen within 36 frames, so after 40 a back key that had
      // worked would show.
      Frames(40);
      EXPECT_EQ(Screens(), std::vector<std::string>{"UiMotoSelection"}) << "the back key does nothing";
    }
  }
}

TEST_F(UiMotoSelectionTest, BuyingWithTheExactPriceOwnsTheBikeAndItsFirstPaint) {
  SetCoins(999);
  ASSERT_NE(Open(eBike::Vespa), nullptr);
  Press("btnBuy");
  EXPECT_EQ(PopupText(), LanguageSettings::GetString("txtInsufficientCoins") + " / " +
                             LanguageSettings::GetString("txtNotEnought") + "\n" +
                             LanguageSettings::GetString("txtGoStore"))
      << "one coin short: no confirmation";
  // Answering no clears the refusal and keeps the test on the bike screen for the second try.
  Answer(false);
  EXPECT_EQ(Coins(), 999.0) << "nothing taken";
  EXPECT_FALSE(store->FindCar(eBike::Vespa)->IsBought());

  SetCoins(1000);
  Press("btnBuy");
  // A bike's description is empty: the title is "Unlock " and nothing more.
  EXPECT_EQ(PopupText(), LanguageSettings::GetString("txtUnlock") + "  / " + LanguageSettings::GetString("txtPrice") +
                             " 1,000\n" + LanguageSettings::GetString("txtAreYouSure"));
  // This one yes carries out the whole purchase: 1000 coins less 1000 leaves 0, the bike is owned,
  // and its paint 0 comes with it.
  Answer(true);
  EXPECT_EQ(Coins(), 0.0);
  EXPECT_TRUE(store->FindCar(eBike::Vespa)->IsBought());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("C"), static_cast<int>(eBike::Vespa));
  EXPECT_TRUE(store->FindAccesory(eBike::Vespa, eAccesory::Paint, 0)->IsBought()) << "the first paint is owned";
  EXPECT_FALSE(ShownOnScreen("btnBuy"));
  EXPECT_TRUE(ShownOnScreen("btnPlay"));
  EXPECT_EQ(Text("Canvas/UiMotoSelection/Coins/textCoins"), "0");
  EXPECT_TRUE(ShownOnScreen("uiCoinPool/CoinBoost0/coin")) << "the price flies off the button";
  // The flying amount is written as a loss and without the thousands comma, unlike the 1,000 on
  // the price badge.
  EXPECT_EQ(Text("Canvas/UiMotoSelection/uiCoinPool/CoinBoost0/text"), "-1000");
}

TEST_F(UiMotoSelectionTest, ATicketUnlocksOneBikeOnceAndLeavesTheCurrentBike) {
  // A bike other than the one being unlocked, so that an unwanted change of the current bike would
  // show.
  engine::PlayerPrefs::SetInt("C", static_cast<int>(eBike::BmwR1200));
  Configuration::Instance().Bike().SetFreeBikes(1);
  ASSERT_NE(Open(eBike::YamahaXmax), nullptr);
  // Two questions asked before either is answered: two yeses, one ticket.
  screen->goGetFreeBike();
  screen->goGetFreeBike();
  Frames();
  Answer(true);
  // The second yes finds no ticket left and must do nothing: the stock stays at 1 rather than 2,
  // and the tickets at 0 rather than -1.
  Answer(true);
  EXPECT_TRUE(store->FindCar(eBike::YamahaXmax)->IsBought());
  EXPECT_EQ(store->FindCar(eBike::YamahaXmax)->stock(), 1.0);
  EXPECT_EQ(Configuration::Instance().Bike().GetFreeBikes(), 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("C"), static_cast<int>(eBike::BmwR1200)) << "the current bike stays";
  // In this the ticket differs from the coin purchase, which hands over paint 0 as well.
  EXPECT_FALSE(store->FindAccesory(eBike::YamahaXmax, eAccesory::Paint, 0)->IsBought()) << "no paint comes with it";
  EXPECT_FALSE(ShownOnScreen("btnGet"));
}

TEST_F(UiMotoSelectionTest, LeavingActsOnceAndGoesThroughTheExitAnimation) {
  Own(eBike::Vespa);
  ASSERT_NE(Open(eBike::Vespa), nullptr);
  Press("btnCharacter");
  screen->goBack();  // a second tap while leaving
  // The choice is stored by the press itself, before the exit animation has run.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("C"), static_cast<int>(eBike::Vespa));
  Frames(6);
  EXPECT_EQ(Screens(), std::vector<std::string>{"UiMotoSelection"}) << "the exit plays first";
  Frames(30);
  // Only the rider screen may be open. Had goBack acted as well, the result would not be the
  // screen chosen first.
  EXPECT_EQ(Screens(), std::vector<std::string>{"UiCharacterSelection"});
  EXPECT_EQ(sounds->lastPlayed(), sounds->_buttonSound.get());
}

TEST_F(UiMotoSelectionTest, AWideScreenShowsLargerModelsFromHigher) {
  struct Case {
    float aspect, scale, height;
  };
  for (const Case& c : {Case{2.0f, 1.2f, 1.415f}, Case{1.77f, 1.154f, 1.3f}}) {
    SCOPED_TRACE(c.aspect);
    camera->setAspect(c.aspect);
    // The screen is opened anew for each aspect, so that its models and the camera are laid out
    // for the value just set.
    ASSERT_NE(Open(), nullptr);
    EXPECT_NEAR(screen->motoList()[0]->transform()->localScale().x, c.scale, 1e-3);
    EXPECT_NEAR(camera->transform()->localPosition().y, c.height, 1e-3);
  }
  // Asking GarageStage directly ties the sizes measured in the scene to the functions that work
  // them out.
  EXPECT_FLOAT_EQ(GarageStage::ModelScale(2.0f), 1.2f);
  EXPECT_FLOAT_EQ(GarageStage::CameraHeight(2.0f), 1.415f);
}

TEST_F(UiMotoSelectionTest, TheTutorialsPurchaseHandsOverToTheRiderScreen) {
  Configuration::Instance().SetTutorialState(1);
  SetCoins(1000);
  ASSERT_NE(Open(eBike::Vespa), nullptr);
  // Called by the test itself, and only after Open has given a screen to call it on.
  screen->setInTutorial();
  Frames();
  for (const char* hidden : {"btnPlay", "btnBack", "btnStore", "btnCharacter"})
    EXPECT_FALSE(ShownOnScreen(hidden)) << hidden;
  EXPECT_TRUE(screen->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("BuyAnimation"));

  Press("btnBuy");
  Answer(true);
  EXPECT_TRUE(store->FindCar(eBike::Vespa)->IsBought());
  EXPECT_EQ(PopupText(), LanguageSettings::GetString("txtTutorialTitle") + " / " +
                             LanguageSettings::GetString("txtTutorialBuyCharacter"));
  EXPECT_TRUE(ShownOnScreen("btnCharacter")) << "the way on to the rider, at once";
  EXPECT_FALSE(ShownOnScreen("btnPlay"));
  EXPECT_FALSE(ShownOnScreen("btnBack"));
  // The same buttons are checked before and after this answer, since closing the message must not
  // bring play back while the tutorial runs.
  Answer(true);
  EXPECT_TRUE(ShownOnScreen("btnCharacter"));
  EXPECT_FALSE(ShownOnScreen("btnPlay"));
}

TEST_F(UiMotoSelectionTest, ARewardedVideoPaysItsCoinsOnce) {
  SetRemote("button_reward_menu", 0);
  ASSERT_NE(Open(), nullptr);
  EXPECT_FALSE(ShownOnScreen("buttonVideoReward")) << "switched off remotely";

  SetRemote("button_reward_menu", 1);
  SetRemote("PackRewardedCoins", 250);
  // The button is decided at opening, so the new remote values are followed by a second Open.
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(ShownOnScreen("buttonVideoReward"));
  EXPECT_EQ(Text("Canvas/UiMotoSelection/buttonVideoReward/quantity"), "250");
  Press("buttonVideoReward");
  Frames(5);
  // No coins were set in this test, so one payment gives 250 where a second would make it 500.
  EXPECT_EQ(Coins(), 250.0);
  EXPECT_EQ(Text("Canvas/UiMotoSelection/Coins/textCoins"), "250");
  EXPECT_EQ(PopupText(), LanguageSettings::GetString("txtPackRewarded") + " / " +
                             LanguageSettings::GetString("txtRewardedOK"));
  EXPECT_FALSE(ShownOnScreen("buttonVideoReward")) << "until the screen opens again";
}

}  // namespace
