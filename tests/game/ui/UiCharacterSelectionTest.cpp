// The rider screen from its real template and the game's catalogue: the
// two lists and the rider it opens on, what shows for owned, coin, ticket
// and real-money riders, the coin purchase and the ticket unlock, leaving,
// the tutorial's purchase and the size of riders on a wide screen.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/input/InputInjector.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/riding/CarDriver.h"
#include "game/ui/ButtonCharacter.h"
#include "game/ui/UiCharacterSelection.h"
#include "tests/game/ui/GarageFixture.h"

namespace {

using engine::InputInjector;
using engine::KeyCode;
using engine::PlayerPrefs;

// Opens the rider screen on a chosen rider and drives it by button taps, list paging and popup
// answers, then compares what is visible with the store, the coin balance and the preferences.
// Tests prepare ownership, coins, tickets, tutorial state or camera aspect first and then open the
// screen, which starts on the rider stored as last viewed. Nearly every step is followed by some
// frames, because scrolling and leaving take time. The fixture keeps a pointer to the screen
// opened last, and the helpers work on that one.
constexpr const char* kRoot = "Canvas/UiCharacterSelection/";

class UiCharacterSelectionTest : public garagetest::GarageFixture {
 protected:
  // The rider has to be stored before the screen is changed, since the screen picks its list and
  // page from it. Returns null when the screen or its component is missing, so callers assert on
  // the result. Opening again within a test replaces the pointer, and older ones must not be used.
  UiCharacterSelection* OpenRider(eDriver rider = eDriver::DriverMale1) {
    Configuration::Instance().setLastDriverViewed(rider);
    GameObject* go = gui->ChangeGui("UiCharacterSelection");
    riders = go ? go->GetComponent<UiCharacterSelection>() : nullptr;
    Frames(12);  // the delayed centring is 0.1 s after the start
    return riders;
  }
  // The wildcard lets a plain name match at any depth, and a partial path such as
  // "uiCoinPool/CoinBoost0/coin" works as well.
  static bool On(const std::string& name) { return Shown(std::string(kRoot) + "**/" + name); }
  // A failed ASSERT leaves only this helper: the failure is recorded, but the calling test carries
  // on with its next line.
  void Tap(const std::string& name) { ASSERT_TRUE(ui.Press(std::string(kRoot) + "**/" + name)) << name; }
  void OwnRider(eDriver rider) { store->GiveDriver(rider); }
  // The state info only answers whether a given name matches, so the known names are tried in
  // turn. "?" means none of them matched, and a state added to the animator has to be added here
  // too. Needs an opened screen.
  std::string AnimatorState() const {
    auto* animator = riders->GetComponent<engine::Animator>();
    for (const char* s : {"SelectMale", "SelectFemale", "exit", "BuyAnimation", "idle"})
      if (animator->GetCurrentAnimatorStateInfo(0).IsName(s)) return s;
    return "?";
  }

  UiCharacterSelection* riders = nullptr;
};

TEST_F(UiCharacterSelectionTest, OpensOnTheFemaleListForTheRiderLastViewed) {
  ASSERT_NE(OpenRider(eDriver::DriverFemaleSuvane), nullptr);
  EXPECT_FALSE(riders->SelectedIsMale());
  EXPECT_EQ(AnimatorState(), "SelectFemale");
  // The list not in use is hidden through its vertical scale, so the scale tells which of the two
  // is showing.
  EXPECT_EQ(riders->HspMale()->transform()->localScale().y, 0.0f) << "the male list is flattened";
  EXPECT_EQ(riders->HspFemale()->transform()->localScale().y, 1.0f);
  EXPECT_EQ(riders->StartIndexFemale(), 3);
  EXPECT_EQ(riders->HspFemale()->CurrentPage(), 3);
  EXPECT_EQ(riders->SelectedCharacterType(), eDriver::DriverFemaleSuvane);
  ASSERT_NE(riders->SelectedCharacter(), nullptr);
  EXPECT_EQ(riders->SelectedCharacter()->GetComponent<CarDriver>()->DriverType(), eDriver::DriverFemaleSuvane);

  // Every rider once: 17 men then 16 women, each list in the screen's order.
  ASSERT_EQ(riders->characterList().size(), static_cast<size_t>(kDriverCount));
  ASSERT_EQ(riders->HspMale()->pageCount(), 17);
  ASSERT_EQ(riders->HspFemale()->pageCount(), 16);
  // The joint order is split at 17 and the index starts again in the second list: entry 16 is the
  // last man with index 16, entry 17 the first woman with index 0, entry 20 a woman with index 3.
  for (int i = 0; i < kDriverCount; ++i) {
    const eDriver rider = UiCharacterSelection::kDriverOrder[static_cast<size_t>(i)];
    const std::string list = i < 17 ? "hspMale" : "hspFemale";
    GameObject* page = engine::GameObject::Find(std::string(kRoot) + list + "/Content/" + std::string(ToString(rider)));
    ASSERT_NE(page, nullptr) << ToString(rider);
    EXPECT_EQ(page->GetComponent<ButtonCharacter>()->Index(), i < 17 ? i : i - 17);
  }

  // The tab shows the male list on the page it opened on.
  Tap("btnMale");
  Frames(12);
  EXPECT_EQ(riders->HspMale()->transform()->localScale().y, 1.0f);
  EXPECT_EQ(riders->HspFemale()->transform()->localScale().y, 0.0f);
  // Changing the tab also changes the selection, and the rider now showing is stored as the last
  // one viewed.
  EXPECT_EQ(riders->SelectedCharacterType(), eDriver::DriverMale1);
  EXPECT_EQ(Configuration::Instance().LastDriverViewed(), eDriver::DriverMale1);
}

TEST_F(UiCharacterSelectionTest, PagesAreSilentUntilOneListChangedTwice) {
  ASSERT_NE(OpenRider(eDriver::DriverMale3), nullptr);  // male change 1: the centring
  EXPECT_EQ(sounds->playedCount(), 0);
  riders->HspFemale()->GoToScreen(2);  // female change 1
  Frames(12);
  EXPECT_EQ(sounds->playedCount(), 0) << "each list counts for itself";
  riders->HspMale()->GoToScreen(5);  // male change 2: the flag is set, silently
  Frames(12);
  EXPECT_EQ(sounds->playedCount(), 0);
  // This is the female list's own second change, which would be silent if each list had its own
  // flag. The one sound shows that the flag set by the male list holds for both.
  riders->HspFemale()->GoToScreen(4);
  Frames(12);
  EXPECT_EQ(sounds->playedCount(), 1) << "from then on every change on either list sounds";
  EXPECT_EQ(sounds->lastPlayed(), sounds->_scrollSound.get());
}

TEST_F(UiCharacterSelectionTest, WhatShowsForEachKindOfRider) {
  struct Case {
    const char* name;
    eDriver rider;
    bool owned;
    int tickets;
    bool play, moto, buy, get, price;
    const char* priceText;
  };
  // Owning a rider brings play and moto. For a coin rider a ticket replaces both the buy button
  // and the price, while a real-money rider keeps the buy button even with two tickets and shows
  // no coin price.
  const Case cases[] = {
      {"owned", eDriver::DriverMale2, true, 0, true, true, false, false, false, ""},
      {"coin rider, no ticket", eDriver::DriverMale11, false, 0, false, false, true, false, true, "10500"},
      {"coin rider, two tickets", eDriver::DriverMale2, false, 2, false, false, false, true, false, ""},
      {"real-money rider", eDriver::DriverMaleNightowl, false, 2, false, false, true, false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without the reset DriverMale2, owned in the first case, would still be owned in the third,
    // where the ticket button is expected.
    store->Reset();
    if (c.owned) OwnRider(c.rider);
    Configuration::Instance().Bike().SetFreeDrivers(c.tickets);
    ASSERT_NE(OpenRider(c.rider), nullptr);
    EXPECT_EQ(On("btnPlay"), c.play);
    EXPECT_EQ(On("btnMoto"), c.moto);
    EXPECT_EQ(On("btnBuy"), c.buy);
    EXPECT_EQ(On("btnGet"), c.get);
    EXPECT_EQ(On("priceCoins"), c.price);
    // The button shows the price without a thousands separator, unlike the popup, which writes
    // "1,500".
    if (c.price) EXPECT_EQ(Text(std::string(kRoot) + "btnBuy/priceCoins/textPrice"), c.priceText);
    if (c.get) EXPECT_EQ(Text(std::string(kRoot) + "btnGet/txtGetDriver"), "FREE RIDER (2)");
  }
}

TEST_F(UiCharacterSelectionTest, TooFewCoinsAsksFirstThenOffersTheStore) {
  // One coin short of the rider's price of 1500, the closest balance that must be refused.
  SetCoins(1499);
  ASSERT_NE(OpenRider(eDriver::DriverMale2), nullptr);
  Tap("btnBuy");
  // The extra space before the slash belongs to the title, as the popup's title and message are
  // otherwise joined by " / ".
  EXPECT_EQ(PopupText(), LanguageSettings::GetString("txtUnlock") + "  / " + LanguageSettings::GetString("txtPrice") +
                             " 1,500\n" + LanguageSettings::GetString("txtAreYouSure"))
      << "the question comes first whatever the balance";
  Answer(true);
  EXPECT_EQ(PopupText(), LanguageSettings::GetString("txtInsufficientCoins") + " / " +
                             LanguageSettings::GetString("txtNotEnought") + "\n" +
                             LanguageSettings::GetString("txtGoStore"));
  EXPECT_EQ(Coins(), 1499.0) << "nothing taken";
  EXPECT_FALSE(store->FindDriver(eDriver::DriverMale2)->IsBought());
  Answer(true);
  Frames(40);
  EXPECT_EQ(Screens(), std::vector<std::string>{"UiStore"});
}

TEST_F(UiCharacterSelectionTest, ATicketLeavesThePlayersRiderAndAPurchaseSetsIt) {
  // A rider different from both that are obtained below, so that any change of the player's rider
  // can be noticed.
  PlayerPrefs::SetInt("PlayerConductor", static_cast<int>(eDriver::DriverFemale1));
  Configuration::Instance().Bike().SetFreeDrivers(1);
  ASSERT_NE(OpenRider(eDriver::DriverMale3), nullptr);
  // Two questions asked before either is answered: two yeses, one ticket.
  riders->goGetFreeDriver();
  riders->goGetFreeDriver();
  Frames();
  Answer(true);
  Answer(true);
  // The second yes must do nothing: the stock stays at 1 instead of 2, and the tickets stop at 0
  // instead of going to -1.
  EXPECT_EQ(store->FindDriver(eDriver::DriverMale3)->stock(), 1.0);
  EXPECT_EQ(Configuration::Instance().Bike().GetFreeDrivers(), 0);
  EXPECT_EQ(Configuration::Instance().getDriverType(), eDriver::DriverFemale1) << "not until next is pressed";
  EXPECT_TRUE(On("btnPlay"));
  EXPECT_FALSE(On("btnGet"));

  SetCoins(2000);
  riders->HspMale()->GoToScreen(1);  // DriverMale2, 1500 coins
  Frames(12);
  Tap("btnBuy");
  Answer(true);
  // 2000 coins less the price of 1500.
  EXPECT_EQ(Coins(), 500.0);
  EXPECT_EQ(Configuration::Instance().getDriverType(), eDriver::DriverMale2) << "a purchase sets it at once";
  EXPECT_EQ(Text(std::string(kRoot) + "Coins/textCoins"), "500");
  EXPECT_TRUE(On("btnPlay"));
  EXPECT_FALSE(On("btnBuy"));

  Tap("btnPlay");
  // If this call took effect the test would end on another screen; the choice made by the play
  // button has to win.
  riders->goBack();  // a second tap while leaving
  Frames(40);
  EXPECT_EQ(PlayerPrefs::GetInt("CharacterSelected", 0), 1);
  EXPECT_EQ(Screens(), std::vector<std::string>{Configuration::Instance().GetUiModeSelectionName()});
}

TEST_F(UiCharacterSelectionTest, TheBackKeyLeavesOnlyOutsideTheTutorial) {
  struct Case {
    int tutorial;
    std::vector<std::string> after;
  };
  // In state 1 the key is ignored and the rider screen stays. In state 3 it leads to the menu, and
  // only there is the back button shown.
  for (const Case& c : {Case{1, {"UiCharacterSelection"}}, Case{3, {"UiPlay"}}}) {
    SCOPED_TRACE(c.tutorial);
    Configuration::Instance().SetTutorialState(c.tutorial);
    ASSERT_NE(OpenRider(), nullptr);
    EXPECT_EQ(On("btnBack"), c.tutorial == 3);
    InputInjector::KeyPress(KeyCode::Escape);
    Frames(40);
    EXPECT_EQ(Screens(), c.after);
  }
}

TEST_F(UiCharacterSelectionTest, TheTutorialsPurchaseLeadsToTheModeScreen) {
  Configuration::Instance().SetTutorialState(2);
  SetCoins(500);
  ASSERT_NE(OpenRider(eDriver::DriverMale1), nullptr);
  // The tutorial look is switched on after the screen has opened, so a frame has to pass before
  // the buttons and the animator state are checked.
  riders->setInTutorial();
  Frames();
  for (const char* hidden : {"btnMoto", "btnBack", "btnStore"}) EXPECT_FALSE(On(hidden)) << hidden;
  EXPECT_EQ(AnimatorState(), "BuyAnimation");
  Tap("btnBuy");
  Answer(true);
  EXPECT_TRUE(store->FindDriver(eDriver::DriverMale1)->IsBought());
  EXPECT_EQ(PopupText(), LanguageSettings::GetString("txtTutorialTitle") + " / " +
                             LanguageSettings::GetString("txtTutorialCanPlay"));
  EXPECT_FALSE(On("uiCoinPool/CoinBoost0/coin")) << "no coin fly-out in the tutorial";
  // The popup is answered with no, and the screen still goes on to the mode selection with the
  // rider marked as selected.
  Answer(false);
  Frames(40);
  EXPECT_EQ(PlayerPrefs::GetInt("CharacterSelected", 0), 1);
  EXPECT_EQ(Screens(), std::vector<std::string>{Configuration::Instance().GetUiModeSelectionName()});
}

TEST_F(UiCharacterSelectionTest, AWideScreenShowsSmallerRiders) {
  struct Case {
    float aspect, scale;
  };
  // Between the two cases 0.23 more aspect takes 0.023 off the scale, a tenth of the difference.
  // The aspect is set before the screen opens.
  for (const Case& c : {Case{2.0f, 0.975f}, Case{1.77f, 0.998f}}) {
    SCOPED_TRACE(c.aspect);
    camera->setAspect(c.aspect);
    ASSERT_NE(OpenRider(), nullptr);
    EXPECT_NEAR(riders->characterList()[0]->transform()->localScale().x, c.scale, 1e-3);
  }
}

}  // namespace
