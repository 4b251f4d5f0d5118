// The race HUD's quest notices: which quests they show, their texts each
// second, and the back key as the pause.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/InputInjector.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiTestDriver.h"
#include "game/quests/QzoQuestManager.h"
#include "game/ui/UiHudQuest.h"
#include "tests/game/quests/QuestFixture.h"
#include "tests/support/GameTestAccess.h"

namespace {

using engine::GameObject;
using engine::TimeSpan;

// Opens the race HUD's quest screen over an idle game and reads its notices back from the object
// tree. The constructor sets up the screens, the clock, the game and a quest manager; a test then
// fills the manager's list before OpenHud, so that the HUD has quests to choose from. The clock is
// fixed, so a time left only changes after At moves it and enough frames run for the next refresh.
class UiHudQuestTest : public questtest::QuestFixture {
 protected:
  UiHudQuestTest() {
    gui = MakeScreens();
    At("03/01/2027 10:00:00");
    game = GameTestAccess::MakeIdle();
    quests = GameObject::Create("Quests")->AddComponent<QzoQuestManager>();
  }

  // Two open quests with these shares of their goals done: "long" ends next
  // Monday, "short" on Thursday.
  void TwoQuests(int longPoints, int shortPoints) {
    // Goals default to 100 points, so the arguments are percentages; with 0 no report is made at
    // all.
    auto longer = MakeQuest("long", Quest::eDay::Monday, 168);
    auto shorter = MakeQuest("short", Quest::eDay::Monday, 72);
    longer->_iconSprite = engine::Resources::LoadSprite("Quests/drive_100_km");
    shorter->_iconSprite = engine::Resources::LoadSprite("Quests/make_50_overtakes");
    if (longPoints) longer->addPoints("drive", longPoints);
    if (shortPoints) shorter->addPoints("drive", shortPoints);
    // The longer quest stands first, which settles the choice when both are equally far.
    quests->_quests = {longer, shorter};
  }
  UiHudQuest* OpenHud() {
    GameObject* screen = gui->AddGui("UiHudQuest");
    world().RunFrames(2);
    return screen ? screen->GetComponent<UiHudQuest>() : nullptr;
  }
  static std::string Text(const std::string& path) {
    GameObject* go = engine::UiTestDriver::Find("Canvas/UiHudQuest/" + path + "/text");
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    // A notice that is not found reads as "(hidden)", so it can't be confused with an empty text.
    return text ? text->text() : "(hidden)";
  }

  GuiManager* gui = nullptr;
  Game* game = nullptr;
  QzoQuestManager* quests = nullptr;
};

TEST_F(UiHudQuestTest, TimeLeftReadsInItsLargestUnits) {
  struct Case {
    TimeSpan left;
    const char* text;
  };
  // Two units are shown, the larger first: 462 minutes are 7 H 42M. Past zero both parts carry the
  // sign, so 303 seconds late reads -5 M -3S.
  const std::vector<Case> cases = {
      {TimeSpan::FromHours(25), "1 D 1H"},
      {TimeSpan::FromHours(53), "2 D 5H"},
      {TimeSpan::FromHours(1), "1 H 0M"},
      {TimeSpan::FromMinutes(462), "7 H 42M"},
      {TimeSpan::FromSeconds(59 * 60 + 59), "59 M 59S"},
      {TimeSpan::FromSeconds(-(5 * 60 + 3)), "-5 M -3S"},
  };
  for (const Case& c : cases) EXPECT_EQ(UiHudQuest::TimeText(c.left), c.text);
}

TEST_F(UiHudQuestTest, ShowsTheMostAdvancedQuestAndTheOneEndingFirst) {
  TwoQuests(40, 75);
  UiHudQuest* hud = OpenHud();
  ASSERT_NE(hud, nullptr);
  ASSERT_NE(hud->mostAdvancedQuest(), nullptr);
  EXPECT_EQ(hud->mostAdvancedQuest()->Id(), "short");
  EXPECT_EQ(hud->lessTimeQuest()->Id(), "short");
  EXPECT_EQ(Text("completed"), "75% Completed");
  // From 03/01 10:00 to 03/04 00:00 is 62 hours, or two days and 14 hours.
  EXPECT_EQ(Text("endsIn"), "Ends in 2 D 14H");
  auto* icon = engine::UiTestDriver::Find("Canvas/UiHudQuest/endsIn/icon")->GetComponent<engine::Image>();
  EXPECT_EQ(icon->sprite(), hud->lessTimeQuest()->IconSprite());

  // Past the end, the notice counts on below zero.
  At("03/04/2027 00:05:03");
  // 61 frames are just over one second, enough for the texts' next refresh.
  world().RunFrames(61);
  EXPECT_EQ(Text("endsIn"), "Ends in -5 M -3S");
}

TEST_F(UiHudQuestTest, EqualProgressKeepsTheFirstQuestAndNoOpenQuestShowsNothing) {
  TwoQuests(50, 50);
  UiHudQuest* hud = OpenHud();
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(hud->mostAdvancedQuest()->Id(), "long");
  EXPECT_EQ(Text("completed"), "50% Completed");
  gui->DestroyGui("UiHudQuest");
  // The closed HUD gets a frame to go away before the next one is looked up under the same path.
  world().RunFrames(1);

  At("03/05/2027 10:00:00");  // a Friday, when a Tuesday quest is not open
  quests->_quests = {MakeQuest("tuesday", Quest::eDay::Tuesday, 12)};
  hud = OpenHud();
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(hud->mostAdvancedQuest(), nullptr);
  EXPECT_EQ(Text("completed"), "(hidden)");
  EXPECT_EQ(Text("endsIn"), "(hidden)");
}

TEST_F(UiHudQuestTest, TheBackKeyPausesOnlyARaceInPlay) {
  OpenHud();
  // Escape during the countdown or after the end must leave the state alone; of these three, only
  // play turns into pause.
  for (eGameState state : {eGameState::countdown, eGameState::end, eGameState::play}) {
    GameTestAccess::SetState(*game, state);
    engine::InputInjector::KeyPress(engine::KeyCode::Escape);
    world().RunFrames(2);
    EXPECT_EQ(game->getGameState(), state == eGameState::play ? eGameState::pause : state);
  }
}

}  // namespace
