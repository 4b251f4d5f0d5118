// The main menu from its real template over the garage: what a press of
// play reaches for each kind of player, the demo race, the news popup shown
// once, the exit question, and the guard of the leaving buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/Configuration.h"
#include "game/core/GameModeConfiguration.h"
#include "game/riding/CarController.h"
#include "game/ui/UiPlay.h"
#include "game/ui/UiPushNews.h"
#include "game/ui/localisation/LanguageSettings.h"
#include "tests/game/ui/GarageFixture.h"

namespace {

using engine::PlayerPrefs;

// Rebuilds a player's stored state, opens the menu, presses a button and looks at which screen or
// popup comes of it. OpenMenu sets menu, which the helpers and tests then share. A leaving button
// changes the screen only once the exit animation has run, so Settle comes between Tap and Front.
// Preferences, store and configuration outlive a single opening of the menu, so tests that go
// through several players clear or overwrite them in between.
class UiPlayTest : public garagetest::GarageFixture {
 protected:
  UiPlay* OpenMenu() {
    GameObject* go = gui->ChangeGui("UiPlay");
    // Reset on each opening, to null when no object came back, so no pointer to an earlier menu is
    // left behind.
    menu = go ? go->GetComponent<UiPlay>() : nullptr;
    Frames(2);
    return menu;
  }
  void Tap(const std::string& name) { ASSERT_TRUE(ui.Press("Canvas/UiPlay/**/" + name)) << name; }
  void Reply(const char* popupName, bool yes) {
    UIGenericPopUp* popup = Popup(popupName);
    // A failed assertion leaves only this helper; the calling test runs on with its own checks.
    ASSERT_NE(popup, nullptr) << popupName;
    if (yes) {
      popup->Accept();
    } else {
      popup->goBack();
    }
    Frames();
  }
  // Lets the menu's exit animation run out.
  void Settle() { Frames(60); }
  // Takes the first entry of Screens() as the one in front. An empty list gives "(none)", which
  // matches no screen name and reads well in a failure message.
  std::string Front() const {
    auto open = Screens();
    return open.empty() ? "(none)" : open.front();
  }

  UiPlay* menu = nullptr;
};

TEST_F(UiPlayTest, PlayLeadsEachKindOfPlayerWhereTheyBelong) {
  // Both welcome questions start with this text and a line break, followed by the sentence for
  // that kind of player.
  const std::string welcome = LanguageSettings::GetString("txtWelcomeDesc") + "\n";
  struct Case {
    // The fields up to fromLink describe the player; the last two are what the press must lead to.
    const char* name;
    int gamesPlayed;
    bool bikeOwned;
    int demoMode;  // remote "demo_race_mode"
    bool demoFinished;
    int tutorial;
    bool fromLink;
    std::string popup;   // the welcome question's text, or "" for none
    std::string screen;  // the front screen after the press
  };
  // The question is skipped for different reasons: demo mode 0, a link, or a bike already owned.
  // With a bike owned the tutorial state decides the way: 1 leads to the rider screen and 3 to the
  // bike screen.
  const Case cases[] = {
      {"new player", 0, false, 3, false, 0, false, welcome + LanguageSettings::GetString("txtFirstBike"),
       "UiTutorialPopUp"},
      {"demo done, tutorial not started", 2, false, 3, true, 0, false,
       welcome + LanguageSettings::GetString("txtTutorialInit"), "UiTutorialPopUp"},
      {"no demo mode", 0, false, 0, false, 3, false, "", "UiMotoSelection"},
      {"opened from a link", 0, false, 3, false, 3, true, "", "UiMotoSelection"},
      {"bike owned, tutorial under way", 3, true, 3, false, 1, false, "", "UiCharacterSelection"},
      {"bike owned, tutorial finished", 3, true, 3, false, 3, false, "", "UiMotoSelection"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The clearing has to come first, because after the lines below it would wipe the values of
    // the row.
    PlayerPrefs::DeleteAll();
    store->Reset();
    if (c.bikeOwned) Own(eBike::Vespa);
    SetRemote("demo_race_mode", c.demoMode);
    PlayerPrefs::SetInt(UiPlay::kGamesPlayedPref, c.gamesPlayed);
    // Marks the news as already shown. Otherwise the rows with games played could get the news
    // popup over the menu.
    PlayerPrefs::SetInt(UiPlay::kPopupNewMotoPref, 1);
    if (c.demoFinished) Configuration::Instance().GameMode().SetDemoRaceFinished();
    Configuration::Instance().SetTutorialState(c.tutorial);
    Configuration::Instance().setOpenFromDynamicLink(c.fromLink);
    ASSERT_NE(OpenMenu(), nullptr);
    Tap("btnPlay");
    Settle();
    EXPECT_EQ(Front(), c.screen);
    if (!c.popup.empty()) {
      UIGenericPopUp* popup = Popup("UiTutorialPopUp");
      ASSERT_NE(popup, nullptr);
      EXPECT_EQ(popup->title->text(), LanguageSettings::GetString("txtTutorialTitle"));
      EXPECT_EQ(popup->description->text(), c.popup);
    }
    // Past the demo offer, the demo race counts as done.
    if (c.popup.empty()) {
      EXPECT_TRUE(Configuration::Instance().GameMode().GetDemoRaceFinished());
    }
    // Takes away the popup or screen this row ended on, so the next row does not find it.
    gui->DestroyAllGui();
    Frames();
  }
  Configuration::Instance().setOpenFromDynamicLink(false);
}

TEST_F(UiPlayTest, TheDemoRaceAnswer) {
  // Yes: the demo's quick match on the demo bike's level, then the race loads.
  store->Reset();
  SetRemote("demo_race_mode", 1);
  Configuration::Instance().SetTutorialState(0);
  ASSERT_NE(OpenMenu(), nullptr);
  // The capture has to exist before the callbacks run, as their log lines are checked below.
  engine::LogCapture log;
  menu->PopupDemoRaceCallback(true);
  // The two answers arrive one after the other with no frame between them, so the guard must
  // already hold when the first call returns.
  menu->PopupDemoRaceCallback(false);  // acts once
  Frames();
  GameModeConfiguration& modes = Configuration::Instance().GameMode();
  EXPECT_EQ(modes.getGameMode(), eGameMode::Race);
  EXPECT_EQ(modes.getRaceMode(), eRaceMode::Quickmatch);
  // The expected level is read from the demo bike's prefab, so the test follows the catalogue if
  // that bike changes category.
  const eBikeCategory demoLevel =
      PrefabsList::Instance()->getBike(eBike::BmwR1200)->GetComponent<CarController>()->BikeCategory();
  EXPECT_EQ(modes.GetQuickmatchLevel(), demoLevel);
  EXPECT_TRUE(log.contains("PopupDemoRaceCallback: True"));
  // The refused answer is logged too, so a log line alone does not mean that an answer was acted
  // on.
  EXPECT_TRUE(log.contains("PopupDemoRaceCallback: False"));
  EXPECT_TRUE(log.contains("PopupDemoRaceCallback 16"));
  // The race loads; the player's very first one is preceded by the controls tutorial.
  const std::vector<std::string> open = Screens();
  EXPECT_NE(std::find(open.begin(), open.end(), "UiTutorialControls"), open.end()) << ::testing::PrintToString(open);
  EXPECT_FALSE(Shown("Canvas/UiMotoSelection")) << "the second answer did nothing";

  // No: the tutorial is skipped and the bike screen opens.
  gui->DestroyAllGui();
  // Makes the player new again. The yes above has left its marks, and the question is meant for
  // someone who has not been through the demo.
  PlayerPrefs::DeleteAll();
  ASSERT_NE(OpenMenu(), nullptr);
  Tap("btnPlay");
  ASSERT_NE(Popup("UiTutorialPopUp"), nullptr);
  Reply("UiTutorialPopUp", false);
  Settle();
  EXPECT_EQ(Front(), "UiMotoSelection");
  // Declining settles both matters: the demo counts as done and the tutorial as finished, so
  // neither is left pending.
  EXPECT_TRUE(modes.GetDemoRaceFinished());
  EXPECT_EQ(Configuration::Instance().GetTutorialState(), UiPlay::kTutorialFinished);
}

TEST_F(UiPlayTest, TheNewsPopupShowsOnceToAReturningPlayer) {
  PlayerPrefs::SetInt(UiPlay::kGamesPlayedPref, 0);
  ASSERT_NE(OpenMenu(), nullptr);
  EXPECT_FALSE(Shown("Canvas/UiPushNews")) << "a new player never sees it";
  // The mark is written although nothing was shown, so this news does not turn up later, once the
  // player has some games behind them.
  EXPECT_EQ(PlayerPrefs::GetInt(UiPlay::kPopupNewMotoPref, 0), 1);

  PlayerPrefs::SetInt(UiPlay::kGamesPlayedPref, 5);
  // Takes back the mark left by the first opening; five games played would not bring the popup up
  // while it stands.
  menu->ResetPopUpMoto();
  ASSERT_NE(OpenMenu(), nullptr);
  ASSERT_TRUE(Shown("Canvas/UiPushNews"));
  EXPECT_TRUE(engine::GameObject::Find("Canvas/UiPushNews")->GetComponent<UiPushNews>()->isNews());
  ASSERT_TRUE(ui.Press("Canvas/UiPushNews/**/ButtonClose"));
  Frames();
  EXPECT_FALSE(Shown("Canvas/UiPushNews"));
  ASSERT_NE(OpenMenu(), nullptr);
  EXPECT_FALSE(Shown("Canvas/UiPushNews")) << "once only";
}

TEST_F(UiPlayTest, TheExitQuestionNoRestoresTheMenuYesEndsTheRun) {
  ASSERT_NE(OpenMenu(), nullptr);
  Tap("btnExit");
  UIGenericPopUp* question = Popup("UiExit");
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->title->text(), LanguageSettings::GetString("txtExitGame"));
  EXPECT_EQ(question->description->text(), LanguageSettings::GetString("txtExitGameDescription"));
  EXPECT_FALSE(menu->active());
  // A second press while the menu is inactive must not stack another question on the first.
  Tap("btnExit");
  EXPECT_EQ(engine::FindObjectsOfType<UIGenericPopUp>().size(), 1u) << "the guard holds while the question is open";

  Reply("UiExit", false);
  EXPECT_TRUE(menu->active());
  EXPECT_FALSE(world().quitRequested());

  // Asking again after a no shows that the guard was released. This time the method is called
  // directly instead of through the button.
  menu->goExit();
  ASSERT_NE(Popup("UiExit"), nullptr);
  Reply("UiExit", true);
  Frames(3);
  EXPECT_TRUE(world().quitRequested());
}

TEST_F(UiPlayTest, GuardedButtonsActOnceAndTheOthersIgnoreTheGuard) {
  ASSERT_NE(OpenMenu(), nullptr);
  Tap("btnConfiguration");
  // This tap comes before Settle, while the first one's exit is still under way, so only the
  // options screen may end up in front.
  Tap("btnQuests");  // ignored: the menu is already leaving
  Settle();
  EXPECT_EQ(Front(), "UiGameOptions");
}

TEST_F(UiPlayTest, TheGamesLightFollowsTheSignIn) {
  ASSERT_NE(OpenMenu(), nullptr);
  // Looks for full green and no red; blue is not checked.
  const auto green = [&] { return menu->_gpgConected->color().g == 1.0f && menu->_gpgConected->color().r == 0.0f; };
  GooglePlayServicesHandler::Instance()->Init();
  // Signing out first gives a known start, so the green seen later must come from the press.
  GooglePlayServicesHandler::Instance()->SingOut();
  Frames(70);
  EXPECT_FALSE(green());
  Tap("btnConectGPS");
  // The light is read only after 70 frames, which gives it time to follow the sign-in.
  Frames(70);
  EXPECT_TRUE(green());
}

}  // namespace
