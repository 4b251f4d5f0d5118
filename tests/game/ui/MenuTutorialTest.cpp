// The menu tutorial: its reaction to every screen report, row by row; the
// popup after the cover; the end on a mode screen; the skip with and
// without a bike and a rider; and leaving the manager inside a notice.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GameModeConfiguration.h"
#include "game/ui/MenuTutorial.h"
#include "tests/game/ui/GarageFixture.h"

namespace {

using engine::PlayerPrefs;
using State = MenuTutorial::eTutorialState;

// A listener that only counts what it hears.
struct Ear : IUiListener {
  // Holds the reports in order of arrival, marked "+" for a screen added and "-" for one removed.
  std::vector<std::string> heard;
  void onUiAdded(std::string name) override { heard.push_back("+" + name); }
  void onUiRemove(std::string name) override { heard.push_back("-" + name); }
};

// Drives a real MenuTutorial on top of the garage fixture, either by calling its listener methods
// directly or by opening screens and letting the gui report them.
class MenuTutorialTest : public garagetest::GarageFixture {
 protected:
  MenuTutorial* StartTutorial(int state) {
    // The step is stored before the component exists, so the tutorial starts out in it; with 3,
    // the finished step, it removes itself.
    Configuration::Instance().SetTutorialState(state);
    tutorial = GameObject::Create("MenuTutorial")->AddComponent<MenuTutorial>();
    Frames(2);
    return tutorial;
  }
  static bool Open(const std::string& name) { return Shown("Canvas/" + name); }

  MenuTutorial* tutorial = nullptr;
};

TEST_F(MenuTutorialTest, ReactsToEachReportAsItsTableSays) {
  enum Kind { Added, Removed };
  struct Case {
    const char* row;
    int state;
    bool profileShown, bike, rider;
    double coins;
    Kind kind;
    const char* screen;
    int stateAfter;
    double coinsAfter;
    bool block, profile;
  };
  // Coins follow two prices, 1000 for the first bike and 500 for the first rider, and a grant is
  // the whole price, not the difference. Closing the profile at step 0 turns 5000 into 6000, yet
  // the bike screen gives nothing to a player with 100000. On the rider screen at step 2, 100
  // coins become 600, while 500 are enough and stay.
  const Case cases[] = {
      {"bike screen, profile never shown", 0, false, false, false, 0, Added, "UiMotoSelection", 0, 0, false, true},
      {"bike screen, bike owned", 0, true, true, false, 0, Added, "UiMotoSelection", 2, 0, false, false},
      {"bike screen, step 1", 1, true, false, false, 0, Added, "UiMotoSelection", 1, 0, false, false},
      {"bike screen, step 0: coins and cover", 0, true, false, false, 0, Added, "UiMotoSelection", 1, 1000, true, false},
      {"bike screen, step 0, rich: no coins", 0, true, false, false, 100000, Added, "UiMotoSelection", 1, 100000, true,
       false},
      {"bike screen, step 2", 2, true, false, false, 0, Added, "UiMotoSelection", 2, 0, false, false},
      {"profile closed, step 0: the whole price", 0, false, false, false, 5000, Removed, "UiUserProfile", 1, 6000, true,
       false},
      {"profile closed, bike owned", 2, true, true, false, 0, Removed, "UiUserProfile", 1, 0, false, false},
      {"profile closed, step 1", 1, true, false, false, 0, Removed, "UiUserProfile", 1, 0, false, false},
      {"profile closed, step 2 without a bike", 2, true, false, false, 0, Removed, "UiUserProfile", 2, 0, false, false},
      {"rider screen, step 1", 1, true, true, false, 0, Added, "UiCharacterSelection", 2, 0, true, false},
      {"rider screen, rider owned", 1, true, true, true, 0, Added, "UiCharacterSelection", 2, 0, false, false},
      {"rider screen, step 2: topped up", 2, true, true, false, 100, Added, "UiCharacterSelection", 2, 600, false,
       false},
      {"rider screen, step 2, enough", 2, true, true, false, 500, Added, "UiCharacterSelection", 2, 500, false, false},
      {"rider screen, step 0", 0, true, false, false, 0, Added, "UiCharacterSelection", 0, 0, false, false},
      {"mode map", 1, true, false, false, 0, Added, "UiMenuMap", 3, 0, false, false},
      {"mode screen", 2, true, true, false, 0, Added, "UiModeSelectionAllModes", 3, 0, false, false},
      {"another screen", 1, true, false, false, 0, Added, "UiStore", 1, 0, false, false},
      {"another screen closed", 0, true, false, false, 0, Removed, "UiMotoSelection", 0, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    store->Reset();
    PlayerPrefs::DeleteKey("UiUserProfileShowed");
    if (c.profileShown) Configuration::Instance().SetUiUserProfileShowed();
    if (c.bike) store->GiveCar(eBike::YamahaXmax);
    if (c.rider) store->GiveDriver(eDriver::DriverFemale2);
    // Set after the store is reset and filled, so the row starts from exactly this balance.
    SetCoins(c.coins);
    ASSERT_NE(StartTutorial(c.state), nullptr);
    // The coin columns of the table are worked out from these two prices, so a changed price stops
    // the test here instead of failing row after row.
    ASSERT_EQ(tutorial->FirstBikeValue(), 1000);
    ASSERT_EQ(tutorial->FirstCharacterValue(), 500);
    // The report is made by hand and the named screen is not opened, so whatever appears
    // afterwards is the tutorial's own doing.
    if (c.kind == Added) {
      tutorial->onUiAdded(c.screen);
    } else {
      tutorial->onUiRemove(c.screen);
    }
    EXPECT_EQ(Configuration::Instance().GetTutorialState(), c.stateAfter);
    EXPECT_EQ(Coins(), c.coinsAfter);
    EXPECT_EQ(Open("UiBlockButtons"), c.block);
    EXPECT_EQ(Open("UiUserProfile"), c.profile);
    EXPECT_EQ(store->GetAnyBikeBought(), c.bike) << "nothing is granted";
    EXPECT_EQ(store->GetAnyDriverBought(), c.rider);
    // Fetched anew rather than through `tutorial`, since the mode screen rows end the tutorial and
    // there may be no instance left.
    if (MenuTutorial* t = MenuTutorial::Instance()) {
      gui->RemoveListener(t);  // closing the screens is no report to the next row
      engine::Destroy(t->gameObject());
    }
    gui->DestroyAllGui();
    // Lets the destroyed tutorial and screens go before the next row creates its own.
    Frames();
  }
}

TEST_F(MenuTutorialTest, ThePopupFollowsTheCoverAndItsAnswerLiftsIt) {
  // With the profile already marked as shown, the bike screen leads straight to the coins and the
  // cover instead of opening the profile.
  Configuration::Instance().SetUiUserProfileShowed();
  ASSERT_NE(StartTutorial(0), nullptr);
  ASSERT_NE(gui->ChangeGui("UiMotoSelection"), nullptr);
  Frames();
  EXPECT_TRUE(Open("UiBlockButtons"));
  EXPECT_EQ(Coins(), 1000.0);
  Frames(70);  // 1.18 s
  // Still absent here and present five frames later, which pins the popup's delay to a narrow
  // window; a change to that delay needs new frame counts.
  EXPECT_EQ(Popup(), nullptr);
  Frames(5);
  EXPECT_EQ(PopupText(), LanguageSettings::GetString("txtTutorialTitle") +
                             " / Here are 1000 coins for your first bike. Choose the one you like best!");
  Answer(true);
  EXPECT_FALSE(Open("UiBlockButtons"));
  // The step moved on with the report, not with the answer, so closing the popup only lifts the
  // cover.
  EXPECT_EQ(Configuration::Instance().GetTutorialState(), 1);
  EXPECT_TRUE(Open("UiMotoSelection"));
}

TEST_F(MenuTutorialTest, AModeScreenEndsItAndTheOthersStillHearThatNotice) {
  ASSERT_NE(StartTutorial(1), nullptr);
  Ear before, after;
  // Removing and adding again places the tutorial between the two ears, so it leaves the list
  // while a listener behind it is still waiting for the same notice.
  gui->RemoveListener(tutorial);
  gui->AddListener(&before);
  gui->AddListener(tutorial);
  gui->AddListener(&after);
  ASSERT_NE(gui->AddGui("UiMenuMap"), nullptr);
  EXPECT_EQ(Configuration::Instance().GetTutorialState(), 3);
  EXPECT_EQ(Events("backend", "EndTutorial").size(), 1u);
  EXPECT_EQ(after.heard, std::vector<std::string>{"+UiMenuMap"}) << "the listener after the tutorial hears it";
  // The object outlives the notice and goes with the next frame, so its own callback can return
  // first.
  Frames();
  EXPECT_EQ(MenuTutorial::Instance(), nullptr) << "the tutorial is gone";

  // It never reacts again, and a tutorial made in the finished step goes.
  ASSERT_NE(gui->AddGui("UiMotoSelection"), nullptr);
  // A living tutorial would open the profile for a bike screen when it was never shown, as the
  // first row of the table above has it.
  EXPECT_FALSE(Open("UiUserProfile"));
  ASSERT_NE(StartTutorial(3), nullptr);
  Frames();
  EXPECT_EQ(MenuTutorial::Instance(), nullptr);
  // Both ears are locals of this test and the gui holds pointers to them, so they must be taken
  // out before they go out of scope.
  gui->RemoveListener(&before);
  gui->RemoveListener(&after);
}

TEST_F(MenuTutorialTest, SkipGrantsAFirstBikeAndRiderOnlyWhereNoneIsOwned) {
  struct Case {
    const char* name;
    bool owned;
  };
  for (const Case& c : {Case{"new player", false}, Case{"bike and rider owned", true}}) {
    SCOPED_TRACE(c.name);
    store->Reset();
    // Events pile up over both rows, so the checks compare with the count from before the skip
    // rather than with 1.
    const size_t skips = Events("backend", "SkipTutorial").size();
    const size_t ends = Events("backend", "EndTutorial").size();
    // Clears what the previous row's skip left behind, so the flags read below come from this row.
    PlayerPrefs::DeleteKey("TutorialShow");
    PlayerPrefs::DeleteKey("popup_new_moto");
    // Selected in both rows but owned only in the second. Neither is something the skip can hand
    // out, so a changed selection proves a grant and an unchanged one proves there was none.
    Configuration::Instance().Bike().SetBike(eBike::KTMDakar);
    Configuration::Instance().setDriverType(eDriver::DriverFemale9);
    if (c.owned) {
      store->GiveCar(eBike::KTMDakar);
      store->GiveDriver(eDriver::DriverFemale9);
    }
    // A fixed seed makes the drawn rider the same on each run, though the check accepts any of the
    // six in the table.
    engine::Random::InitState(7);
    ASSERT_NE(StartTutorial(1), nullptr);
    tutorial->SkipTutorial();
    Frames();
    EXPECT_EQ(Configuration::Instance().GetTutorialState(), 3);
    // Skipping also marks the controls lesson and the demo race as done, whether or not anything
    // was owned.
    EXPECT_TRUE(Configuration::Instance().GetTutorialControlsShowed());
    EXPECT_TRUE(Configuration::Instance().GameMode().GetDemoRaceFinished());
    EXPECT_EQ(PlayerPrefs::GetInt("popup_new_moto", 0), 1);
    EXPECT_EQ(Events("backend", "SkipTutorial").size(), skips + 1);
    EXPECT_EQ(Events("backend", "EndTutorial").size(), ends + 1);
    EXPECT_EQ(MenuTutorial::Instance(), nullptr);
    if (c.owned) {
      // With a bike and a rider owned, the skip adds no Vespa and leaves both selections alone.
      EXPECT_FALSE(store->FindCar(eBike::Vespa)->IsBought());
      EXPECT_EQ(Configuration::Instance().Bike().GetBike(), eBike::KTMDakar);
      EXPECT_EQ(Configuration::Instance().getDriverType(), eDriver::DriverFemale9);
      continue;
    }
    EXPECT_TRUE(store->FindCar(eBike::Vespa)->IsBought());
    EXPECT_EQ(Configuration::Instance().Bike().GetBike(), eBike::Vespa);
    const eDriver rider = Configuration::Instance().getDriverType();
    const std::vector<eDriver> table = {eDriver::DriverFemale1, eDriver::DriverFemale3, eDriver::DriverFemale4,
                                        eDriver::DriverMale1,   eDriver::DriverMale5,   eDriver::DriverMale6};
    EXPECT_NE(std::find(table.begin(), table.end(), rider), table.end()) << ToString(rider);
    EXPECT_TRUE(store->FindDriver(rider)->IsBought());
    EXPECT_EQ(Configuration::Instance().LastDriverViewed(), rider) << "the selections follow";
  }
}

}  // namespace
