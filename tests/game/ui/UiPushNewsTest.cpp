// The news popup from its real template: "more" opens the bike screen on
// the newest bike, close and the back key remove it, and either acts once.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/InputInjector.h"
#include "engine/platform/AnalyticsLog.h"
#include "game/ui/UiPushNews.h"
#include "tests/game/ui/GarageFixture.h"

namespace {

// Puts the news popup over the main menu, leaves it in one of its ways and checks which screens
// remain. OpenNews builds the menu and the popup afresh on each call, so a test can use it again
// in a loop.
class UiPushNewsTest : public garagetest::GarageFixture {
 protected:
  UiPushNews* OpenNews() {
    gui->ChangeGui("UiPlay");
    Frames();
    // The menu can bring up this popup by itself when it opens, so any such one is removed before
    // the test adds its own.
    gui->DestroyGui("UiPushNews");
    GameObject* go = gui->AddGui("UiPushNews");
    news = go ? go->GetComponent<UiPushNews>() : nullptr;
    if (news) news->SetNews();
    Frames();
    return news;
  }
  UiPushNews* news = nullptr;
};

TEST_F(UiPushNewsTest, MoreInfoOpensTheBikeScreenOnTheNewestBike) {
  // Starts from another bike, so that JohammerJ1 below can only come from the press.
  Configuration::Instance().Bike().setLastViewedBike(eBike::Vespa);
  ASSERT_NE(OpenNews(), nullptr);
  ASSERT_TRUE(ui.Press("Canvas/UiPushNews/**/ButtonMore"));
  Frames(3);
  EXPECT_EQ(Screens(), std::vector<std::string>{"UiMotoSelection"});
  EXPECT_EQ(Configuration::Instance().Bike().LastViewedBike(), eBike::JohammerJ1);
  auto* bikes = engine::FindObjectOfType<UiMotoSelection>();
  ASSERT_NE(bikes, nullptr);
  EXPECT_EQ(bikes->SelectedCarType(), eBike::JohammerJ1);
  EXPECT_EQ(Events("backend", "popup_new_motos_pressed").size(), 1u);
}

TEST_F(UiPushNewsTest, CloseAndTheBackKeyLeaveTheMenuBehind) {
  // Both ways out must give the same result: the menu alone, and the scroll sound played last.
  for (bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "back key" : "close button");
    ASSERT_NE(OpenNews(), nullptr);
    if (byKey) {
      engine::InputInjector::KeyPress(engine::KeyCode::Escape);
    } else {
      ASSERT_TRUE(ui.Press("Canvas/UiPushNews/**/ButtonClose"));
    }
    Frames(2);
    EXPECT_EQ(Screens(), std::vector<std::string>{"UiPlay"});
    EXPECT_EQ(sounds->lastPlayed(), sounds->_scrollSound.get());
  }
}

}  // namespace
